/*
 * Checks leagueNameFrom: typed text becomes an upper-case name of at most eight characters, taken
 * before any dot and trimmed of blanks. Text that leaves nothing, or holds separators, quotes,
 * asterisks, control characters or bytes above ASCII within those characters, gives nullopt.
 */
#include "commissioner/league_name.h"

#include <gtest/gtest.h>

namespace {

TEST(LeagueName, UpperCasedCutAndTrimmed) {
    const std::pair<const char*, const char*> cases[] = {
        {"my.league", "MY"},       {"verylongname", "VERYLONG"},
        {"Kro2", "KRO2"},          {"abcdefgh.lge", "ABCDEFGH"},
        {"  ab ", "AB"},           {"new one", "NEW ONE"},
        {"abcdefghé", "ABCDEFGH"},  // what lies past the eighth character never counts
    };
    for (const auto& [typed, name] : cases)
        EXPECT_EQ(commissioner::leagueNameFrom(typed), name) << typed;
}

TEST(LeagueName, UnsafeOrEmptyNamesAreIllegal) {
    for (const char* typed : {"", ".lge", "   ", " .x", "a/b", "a\\b", "tab\tx", "a,b", "a\"b",
                              "a*", "caf\xc3\xa9", "..", "line\r"})
        EXPECT_EQ(commissioner::leagueNameFrom(typed), std::nullopt) << typed;
}

}  // namespace
