/*
 * Searches one desktop listing for windows by title and class pattern or by exact title, and one
 * window for an enabled button or for labels. findLike and findExact walk the vector in order, so
 * the earliest window wins, and the pointers returned point into the caller's vector.
 */
#include "batchplay/find_window.h"

#include <algorithm>
#include <cctype>

#include "ui/title_pattern.h"

namespace batchplay {
namespace {

// Equal only when both lengths match and each byte pair agrees after tolower. Bytes go through
// unsigned char so tolower never gets a negative value.
bool sameText(const std::string& a, const std::string& b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

std::vector<const Window*> findLike(const std::vector<Window>& windows,
                                    const std::string& titlePattern,
                                    const std::string& classPattern) {
    std::vector<const Window*> found;
    for (const Window& w : windows)
        if (ui::titleMatches(titlePattern, w.title) &&
            ui::titleMatches(classPattern, w.windowClass))
            found.push_back(&w);
    return found;
}

const Window* findExact(const std::vector<Window>& windows, const std::string& title,
                        const std::string& classPattern) {
    for (const Window& w : windows)
        if (sameText(title, w.title) && ui::titleMatches(classPattern, w.windowClass)) return &w;
    return nullptr;
}

const Control* findButton(const Window& window, const std::string& caption) {
    for (const Control& c : window.controls)
        if (c.type == "button" && c.enabled && ui::captionMatches(caption, c.text)) return &c;
    return nullptr;
}

int labelsLike(const Window& window, const std::string& pattern) {
    int count = 0;
    for (const Control& c : window.controls)
        if (c.type == "label" && ui::titleMatches(pattern, c.text)) ++count;
    return count;
}

}  // namespace batchplay
