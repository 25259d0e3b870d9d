#pragma once
// Fields inside a raw record image: fixed-width single-byte text (left-aligned, padded with
// blanks, cut to the width) and 16-bit signed little-endian integers.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace leaguefiles {

// The field's characters as stored, padding included.
std::string rawText(const uint8_t* image, size_t offset, size_t width);
// The field's text with leading and trailing blanks (and NUL bytes) removed.
std::string trimmedText(const uint8_t* image, size_t offset, size_t width);
// Stores text left-aligned, cut to width or padded with blanks.
void putText(uint8_t* image, size_t offset, size_t width, std::string_view text);

// Inline: a game's totals read and write some 800 of them.
inline int getInt16(const uint8_t* image, size_t offset) {
    return static_cast<int16_t>(static_cast<uint16_t>(image[offset] | (image[offset + 1] << 8)));
}
[[noreturn]] void throwInt16Overflow(int value);
// FileError when value lies outside -32768..32767: a value is never wrapped.
inline void putInt16(uint8_t* image, size_t offset, int value) {
    if (value < -32768 || value > 32767) throwInt16Overflow(value);
    const auto u = static_cast<uint16_t>(value);
    image[offset] = static_cast<uint8_t>(u & 0xFF);
    image[offset + 1] = static_cast<uint8_t>(u >> 8);
}

// Where the text of a field of Width characters (at most 31) starts and how long it is,
// trimmed as trimmedView trims, found without a branch per character: a game reads three
// such fields of every player.
struct TextSpan {
    size_t start = 0, size = 0;
};
template <size_t Width>
inline TextSpan trimmedSpan(const uint8_t* field) {
    static_assert(Width <= 31);
    uint32_t text = 0;  // bit i set: character i is not padding (a blank or a NUL)
    for (size_t i = 0; i < Width; ++i)
        text |= static_cast<uint32_t>((field[i] | 0x20) != 0x20) << i;
    const auto start = static_cast<size_t>(std::countr_zero(text | (1u << Width)));
    const auto end = static_cast<size_t>(std::bit_width(text));
    return {start, end > start ? end - start : 0};
}

// Leading and trailing blanks and NUL bytes removed.
std::string trim(std::string_view text);
// The same, without a copy: a view into text.
std::string_view trimmedView(std::string_view text);

}  // namespace leaguefiles
