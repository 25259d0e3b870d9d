/*
 * Reads and writes fixed-width text fields inside raw record images, and builds the error for
 * values that overflow a 16-bit field. Callers keep offset plus width inside the image; nothing
 * here checks it.
 */
#include "leaguefiles/fixed_field.h"

#include "leaguefiles/error.h"

namespace leaguefiles {

std::string rawText(const uint8_t* image, size_t offset, size_t width) {
    return std::string(reinterpret_cast<const char*>(image + offset), width);
}

std::string_view trimmedView(std::string_view text) {
    // A NUL counts as padding: a record image nobody filled in reads as empty text.
    const auto padding = [](char c) { return c == ' ' || c == '\0'; };
    // The two scans stop where they meet, so all-padding text gives an empty view.
    size_t first = 0, end = text.size();
    while (first < end && padding(text[first])) ++first;
    while (end > first && padding(text[end - 1])) --end;
    return text.substr(first, end - first);
}

std::string trim(std::string_view text) { return std::string(trimmedView(text)); }

std::string trimmedText(const uint8_t* image, size_t offset, size_t width) {
    return trim(std::string_view(reinterpret_cast<const char*>(image + offset), width));
}

void putText(uint8_t* image, size_t offset, size_t width, std::string_view text) {
    // With width 4, "Joe" is stored as "Joe " and "Johnson" as "John".
    for (size_t i = 0; i < width; ++i)
        image[offset + i] = i < text.size() ? static_cast<uint8_t>(text[i]) : ' ';
}

void throwInt16Overflow(int value) {
    throw FileError("Overflow: " + std::to_string(value) + " does not fit a 16-bit field");
}

}  // namespace leaguefiles
