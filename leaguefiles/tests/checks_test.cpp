/*
 * Checks that isPlainFileName takes names that stay in one folder and refuses empty names, dot and
 * dot-dot, separators of either kind, control characters, an embedded NUL and 256 characters; and
 * that excerpt cuts text past 60 characters, or a given width, adding "...".
 */
#include "leaguefiles/checks.h"

#include <gtest/gtest.h>

TEST(Checks, PlainFileNamesStayInTheirFolder) {
    for (const char* good : {"season1", "roster.prn", "My Notes", "...", "a..b", "Box012.log"})
        EXPECT_TRUE(leaguefiles::isPlainFileName(good)) << good;
    // The length argument keeps the NUL in "a\0b", where a plain literal would end.
    for (const std::string& bad :
         {std::string(), std::string("."), std::string(".."), std::string("../../x"),
          std::string("/etc/passwd"), std::string("a\\b"), std::string("a\nb"),
          std::string("a\0b", 3), std::string(256, 'n')})
        EXPECT_FALSE(leaguefiles::isPlainFileName(bad)) << bad;
}

TEST(Checks, ExcerptCutsOnlyLongText) {
    EXPECT_EQ(leaguefiles::excerpt("short"), "short");
    EXPECT_EQ(leaguefiles::excerpt(std::string(60, 'a')), std::string(60, 'a'));
    EXPECT_EQ(leaguefiles::excerpt(std::string(61, 'a')), std::string(60, 'a') + "...");
    EXPECT_EQ(leaguefiles::excerpt("abcdef", 3), "abc...");
}
