/*
 * Checks how league files are found and chosen: leagueFiles lists regular files ending in .lge in
 * any case, sorted by name, and leagueExists matches a stem in any case. chosenLeague gives the
 * upper-cased stem only when the pick is a .lge file of a different league.
 */
#include "commissioner/league_selection.h"

#include <gtest/gtest.h>

#include "commissioner/tests/template_fixture.h"

namespace {

TEST(LeagueSelection, ListsLeagueFilesOfAnyCase) {
    const auto dir = fixture::freshFolder("select");
    for (const char* f : {"b.lge", "A.LGE", "c.Lge", "d.txt", "lge", "e.lge.bak"})
        fixture::writeText(dir / f, "");
    // A folder named like a league file is not listed, and neither is "lge" without a dot or a
    // name ending in .bak.
    std::filesystem::create_directory(dir / "F.LGE");
    EXPECT_EQ(commissioner::leagueFiles(dir),
              (std::vector<std::string>{"A.LGE", "b.lge", "c.Lge"}));
    EXPECT_TRUE(commissioner::leagueExists(dir, "B"));
    EXPECT_FALSE(commissioner::leagueExists(dir, "D"));
    std::filesystem::remove_all(dir);
}

TEST(LeagueSelection, WritesOnlyWhenAnotherLeagueIsChosen) {
    EXPECT_EQ(commissioner::chosenLeague("b.lge", "KRO"), "B");
    EXPECT_EQ(commissioner::chosenLeague("kro.LGE", "KRO"), std::nullopt);
    EXPECT_EQ(commissioner::chosenLeague("KRO.lge", "kro"), std::nullopt);
    EXPECT_EQ(commissioner::chosenLeague("KRO", "OTHER"), std::nullopt);  // nothing was chosen
}

}  // namespace
