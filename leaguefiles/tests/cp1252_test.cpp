/*
 * Checks conversion between code-page bytes and UTF-8 both ways, the replacement of what has no
 * counterpart, and upper-casing within the code page.
 */
#include "leaguefiles/cp1252.h"

#include <gtest/gtest.h>

TEST(Cp1252, ConvertsBothWays) {
    const std::string bytes = "Caf\xE9 \x80 \x93Q\x94 \x9F";
    const std::string utf8 = "Caf\u00e9 \u20ac \u201cQ\u201d \u0178";
    EXPECT_EQ(leaguefiles::cp1252ToUtf8(bytes), utf8);
    EXPECT_EQ(leaguefiles::utf8ToCp1252(utf8), bytes);
}

TEST(Cp1252, CharactersWithoutASingleByteFormBecomeQuestionMarks) {
    // Ł and ź have no code-page byte and become ?, ó becomes 0xF3, the four-byte emoji one ?; the
    // literal is split so \xF3 does not swallow the d.
    EXPECT_EQ(leaguefiles::utf8ToCp1252("\u0141\u00f3d\u017a \U0001F3C8"),
              "?\xF3"
              "d? ?");
    // A lead byte with nothing after it gives one ?.
    EXPECT_EQ(leaguefiles::utf8ToCp1252("bad \xC3"), "bad ?");
    // A cut three-byte sequence gives a ? per byte, and the x after it survives.
    EXPECT_EQ(leaguefiles::utf8ToCp1252("\xE2\x82"
                                        "x"),
              "??x");
    // 0x81 has no character in the code page and comes back as U+FFFD.
    EXPECT_EQ(leaguefiles::cp1252ToUtf8("\x81"), "\ufffd");
}

TEST(Cp1252, CapitalsCoverTheCodePagesLetters) {
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"Jos\xE9 Pe\xF1"
         "a",
         "JOS\xC9 PE\xD1"
         "A"},                                             // é ñ
        {"\xE0\xE7\xF6\xF8\xFE", "\xC0\xC7\xD6\xD8\xDE"},  // à ç ö ø þ
        {"\x9A\x9C\x9E\xFF", "\x8A\x8C\x8E\x9F"},          // š œ ž ÿ
        {"\xDF\xB5\xF7 09-", "\xDF\xB5\xF7 09-"},          // ß µ ÷ have no capital
        {"ALREADY \xC9", "ALREADY \xC9"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(leaguefiles::upperCp1252(c.in), c.out) << leaguefiles::cp1252ToUtf8(c.in);
}
