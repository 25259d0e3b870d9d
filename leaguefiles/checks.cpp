/*
 * Checks names and shortens quoted text read from league files. The name tests reject empty names,
 * path separators and control characters.
 */
#include "leaguefiles/checks.h"

#include <algorithm>

namespace leaguefiles {
namespace {

// The unsigned cast stops bytes 0x80 and above from passing as negative values below 0x20.
bool isControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

}  // namespace

std::string excerpt(std::string_view text, size_t limit) {
    if (text.size() <= limit) return std::string(text);
    return std::string(text.substr(0, limit)) + "...";
}

bool isLeagueName(std::string_view name) {
    return !name.empty() && name.size() <= 8 && std::none_of(name.begin(), name.end(), [](char c) {
        return c == '/' || c == '\\' || c == '.' || isControl(c);
    });
}

bool isPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.size() <= 255 &&
           std::none_of(name.begin(), name.end(),
                        [](char c) { return c == '/' || c == '\\' || isControl(c); });
}

}  // namespace leaguefiles
