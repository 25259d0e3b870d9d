/*
 * Converts between Windows-1252 bytes and UTF-8, and upper-cases Windows-1252 text. Decoding maps
 * each byte to a code point, taking 0x80..0x9F from High, and appends its UTF-8 form. Encoding
 * decodes each UTF-8 sequence to a code point and maps it back through the same table, writing "?"
 * where it cannot. Capitals is a 256-entry table built at compile time.
 */
#include "leaguefiles/cp1252.h"

#include <array>
#include <cstdint>

namespace leaguefiles {
namespace {

// Code points of bytes 0x80..0x9F; 0 marks the five unassigned bytes.
constexpr std::array<char32_t, 32> High{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Three bytes are enough: every code point this gets is a byte value, a High entry or U+FFFD, all
// below 0x10000.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char toByte(char32_t c) {
    // These code points equal their bytes; U+00E9 (é) becomes byte 0xE9.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (size_t i = 0; i < High.size(); ++i)
        if (High[i] == c && c != 0) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char b : bytes) {
        char32_t c = b;
        if (b >= 0x80 && b < 0xA0) c = High[b - 0x80] ? High[b - 0x80] : 0xFFFD;
        appendUtf8(out, c);
    }
    return out;
}

std::string utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the number of continuation bytes. A stray continuation byte or a
        // byte from 0xF8 up gives -1.
        int extra = b < 0x80             ? 0
                    : (b & 0xE0) == 0xC0 ? 1
                    : (b & 0xF0) == 0xE0 ? 2
                    : (b & 0xF8) == 0xF0 ? 3
                                         : -1;
        // The sequence would run past the end of the input, so only the lead byte is replaced and
        // skipped.
        if (extra < 0 || i + extra >= utf8.size()) {
            out += '?';
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead byte: 0x1F for two-byte, 0x0F for three-byte and 0x07
        // for four-byte sequences.
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto cont = static_cast<unsigned char>(utf8[i + k]);
            if ((cont & 0xC0) != 0x80) ok = false;
            c = (c << 6) | (cont & 0x3F);
        }
        // Only the lead byte is skipped. The bytes after it are read again as sequences of their
        // own.
        if (!ok) {
            out += '?';
            ++i;
            continue;
        }
        // Four-byte sequences decode above U+FFFF, and toByte turns those into "?".
        out += toByte(c);
        i += extra + 1;
    }
    return out;
}

namespace {

constexpr std::array<uint8_t, 256> Capitals = [] {
    std::array<uint8_t, 256> t{};
    for (int b = 0; b < 256; ++b) {
        // a..z, and 0xE0..0xFE except 0xF7, take the byte 0x20 lower: é 0xE9 becomes É 0xC9.
        const bool small = (b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7);
        t[b] = static_cast<uint8_t>(small ? b - 0x20 : b);
    }
    // These pairs have capitals in 0x80..0x9F. 0xFF lies outside the loop's range, so it is set
    // only here.
    t[0x9A] = 0x8A;  // š Š
    t[0x9C] = 0x8C;  // œ Œ
    t[0x9E] = 0x8E;  // ž Ž
    t[0xFF] = 0x9F;  // ÿ Ÿ
    return t;
}();

}  // namespace

std::string upperCp1252(std::string_view bytes) {
    std::string out(bytes);
    // The cast to uint8_t lets bytes from 0x80 up index the table instead of going negative.
    for (char& c : out) c = static_cast<char>(Capitals[static_cast<uint8_t>(c)]);
    return out;
}

}  // namespace leaguefiles
