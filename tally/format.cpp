/*
 * Formats fields for fixed-width statistics reports. It rounds to whole numbers or to tenths with
 * halves going to even, writes a sign place before non-negative numbers, and pads or cuts text to
 * a column width. It also sorts an index list in descending order by exchange. The tenths
 * formatters all round value times ten through roundHalfEven and then place the point in the
 * tenths.
 */
#include "tally/format.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace tally {

// 2.5 gives 2 and 3.5 gives 4; a rest within hair of .5 counts as exactly half.
long long roundHalfEven(double value) {
    double down = std::floor(value);
    double rest = value - down;
    // The tolerance grows with the value: 1e-9 for magnitudes up to 1, and 1e-6 at 1000.
    const double hair = 1e-9 * std::max(1.0, std::fabs(value));
    if (std::fabs(rest - 0.5) <= hair) {
        // floor makes down the lower neighbour even for negatives: -2.5 has down -3, which is odd,
        // so the result is -2.
        auto even = static_cast<long long>(down);
        return even % 2 == 0 ? even : even + 1;
    }
    return static_cast<long long>(rest < 0.5 ? down : down + 1);
}

std::string signPlace(long long value) {
    std::string out(value < 0 ? "" : " ");
    out += std::to_string(value);
    return out;
}

std::string rightmost(const std::string& text, std::size_t width) {
    return text.size() <= width ? text : text.substr(text.size() - width);
}

std::string padLeft(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string padRight(const std::string& text, std::size_t width) {
    std::string out = text.substr(0, std::min(text.size(), width));
    out.resize(width, ' ');
    return out;
}

std::string intField(long long value, int width) {
    std::string text = std::to_string(value);
    // A negative width counts as zero and gives an empty text.
    auto w = static_cast<std::size_t>(std::max(width, 0));
    // A number that is too long keeps its leftmost digits: 12345 in width 3 gives "123".
    return text.size() > w ? text.substr(0, w) : padLeft(text, w);
}

// -5 gives " -5" and 7 gives "  7".
std::string threeChar(long long value) { return rightmost("   " + signPlace(value), 3); }

std::string oneDecimal(double value, int width) {
    // 0.45 times ten rounds half to even to 4, the sign place gives " 4", and the point goes
    // before the last digit: " .4".
    std::string text = signPlace(roundHalfEven(value * 10.0));
    text.insert(text.end() - 1, '.');
    auto w = static_cast<std::size_t>(std::max(width, 0));
    return rightmost(std::string(w, ' ') + text, w);
}

std::string fixedOneDecimal(double value) {
    // Works on the absolute tenths so a negative gets one leading minus: -1.25 rounds to -12
    // tenths and gives "-1.2".
    long long tenths = roundHalfEven(value * 10.0);
    long long whole = std::llabs(tenths) / 10;
    long long tenth = std::llabs(tenths) % 10;
    std::string out(tenths < 0 ? "-" : "");
    out += std::to_string(whole);
    out += '.';
    out += std::to_string(tenth);
    return out;
}

std::string optionalOneDecimal(double value) {
    long long tenths = roundHalfEven(value * 10.0);
    long long whole = std::llabs(tenths) / 10;
    long long tenth = std::llabs(tenths) % 10;
    std::string out(tenths < 0 ? "-" : "");
    // 2.0 gives "2." and 0.3 gives ".3".
    if (whole != 0) out += std::to_string(whole);
    out += '.';
    if (tenth != 0) out += std::to_string(tenth);
    return out;
}

std::string nameField(const std::string& text) { return padRight(text, 14); }

long long longest(long long value) { return value == -999 ? 0 : value; }

// Denominators below 1, not only zero, give 0: ratio(3, 0.5) is 0.
double ratio(double numerator, double denominator) {
    return denominator < 1 ? 0.0 : numerator / denominator;
}

void exchangeSort(std::vector<int>& order, std::size_t from, std::size_t to,
                  const std::function<long long(int)>& key) {
    // Each entry's key is worked out once and travels with it.
    std::vector<long long> keys;
    for (std::size_t i = from; i < to; ++i) keys.push_back(key(order[i]));
    // Position i takes any strictly larger later key, so after pass i it holds the largest key
    // left; keys is offset by from because it starts at order[from].
    for (std::size_t i = from; i + 1 < to; ++i)
        for (std::size_t j = i + 1; j < to; ++j)
            if (keys[i - from] < keys[j - from]) {
                std::swap(order[i], order[j]);
                std::swap(keys[i - from], keys[j - from]);
            }
}

std::string clockTime(long long seconds) {
    // 545 seconds gives 9 minutes and 5 seconds, shown as " 9:05"; minutes over 99 keep only their
    // last two characters.
    long long minutes = seconds / 60, rest = seconds - 60 * minutes;
    std::string secs = std::to_string(rest);
    if (secs.size() < 2) secs = "0" + secs;
    return rightmost("  " + signPlace(minutes), 2) + ":" + secs;
}

// Only the last three characters are kept, so 1234 gives "234".
std::string seasonTag(int season) { return rightmost("00" + std::to_string(season), 3); }

// Only blanks are trimmed; an all-blank or empty text gives an empty string.
std::string trim(const std::string& text) {
    auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace tally
