#pragma once
// Fields inside a raw record image: fixed-width single-byte text (left-aligned, padded with
// blanks, cut to the width) and 16-bit signed little-endian integers.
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

// Leading and trailing blanks and NUL bytes removed.
std::string trim(std::string_view text);
// The same, without a copy: a view into text.
std::string_view trimmedView(std::string_view text);

}  // namespace leaguefiles
