// The keystroke notation and the title patterns that clients hand to the automation.
#include <gtest/gtest.h>

#include "ui/keystrokes.h"
#include "ui/title_pattern.h"

namespace {

using ui::Keystroke;
using ui::SpecialKey;

// A plain character keystroke; key below gives a named key with no character.
Keystroke ch(char32_t c) { return {SpecialKey::None, c}; }
Keystroke key(SpecialKey k) { return {k, 0}; }

TEST(Keystrokes, NotationTable) {
    struct Case {
        const char* notation;
        std::vector<Keystroke> keys;
    };
    // Names in braces ignore case, a lone "~" is Enter, a special character inside braces is typed
    // as itself, a space is an ordinary character, UTF-8 bytes decode to one character, and empty
    // notation is valid with no keystrokes.
    const Case cases[] = {
        {"1221{ENTER}", {ch('1'), ch('2'), ch('2'), ch('1'), key(SpecialKey::Enter)}},
        {"12~", {ch('1'), ch('2'), key(SpecialKey::Enter)}},
        {"{enter}{TAB}{BS}{DEL}{ESC}",
         {key(SpecialKey::Enter), key(SpecialKey::Tab), key(SpecialKey::Backspace),
          key(SpecialKey::Delete), key(SpecialKey::Escape)}},
        {"{{}{}}{~}{+}{^}{%}", {ch('{'), ch('}'), ch('~'), ch('+'), ch('^'), ch('%')}},
        {"a b", {ch('a'), ch(' '), ch('b')}},
        {"\xC3\xA9", {ch(U'\u00E9')}},
        {"", {}},
    };
    for (const Case& c : cases) {
        const auto parsed = ui::parseKeystrokes(c.notation);
        ASSERT_TRUE(parsed) << c.notation;
        EXPECT_EQ(*parsed, c.keys) << c.notation;
    }
}

TEST(Keystrokes, RejectsUnknownNamesAndOpenBraces) {
    // A misspelled name, a brace left open, a lone brace and empty braces are all refused.
    for (const char* bad : {"{ENTR}", "12{ENTER", "{", "{}"})
        EXPECT_FALSE(ui::parseKeystrokes(bad)) << bad;
}

TEST(TitlePattern, WildcardsTable) {
    struct Case {
        const char* pattern;
        const char* title;
        bool matches;
    };
    // Matching ignores case and covers the whole title: "*" takes any run, including none, "#" one
    // digit and "?" exactly one character. So "KRO" does not match "KRO Splash", and "KRO
    // Scoreboard - *" needs the " - ".
    const Case cases[] = {
        {"Veltran Football League", "veltran football league", true},
        {"KRO Scoreboard - *", "KRO Scoreboard - Lakeport at Brandon", true},
        {"KRO Scoreboard - *", "KRO Scoreboard", false},
        {"Week ##", "Week 12", true},
        {"Week ##", "Week 1a", false},
        {"Pr?nt", "Print", true},
        {"Pr?nt", "Prnt", false},
        {"*", "", true},
        {"KRO", "KRO Splash", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::titleMatches(c.pattern, c.title), c.matches) << c.pattern << " / " << c.title;
}

TEST(TitlePattern, CaptionsIgnoreCaseAndMnemonics) {
    EXPECT_TRUE(ui::captionMatches("append", "&Append"));
    EXPECT_TRUE(ui::captionMatches("E&xit", "exit"));
    // A single & marks a mnemonic and is dropped, while && stands for one literal &; the whole
    // caption must match.
    EXPECT_TRUE(ui::captionMatches("Save && Quit", "save & quit"));
    EXPECT_FALSE(ui::captionMatches("Exit", "Exit Game"));
}

}  // namespace
