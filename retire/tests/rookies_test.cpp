/*
 * Tests the rookie generator and the name lists with scripted random draws, where each PlannedDraw
 * gives a draw's range and the value it returns. Every case also checks that the script was used
 * up, which pins down the exact number and order of draws. The rating cases cover the base pattern
 * of each position and the rule that an improvement draw must beat the team value. The draft case
 * marks one quarterback retired and checks which fields draftRookies replaces and which it keeps.
 * The last case checks that bad name lists throw FileError.
 */
#include <gtest/gtest.h>

#include "leaguefiles/depth_chart.h"
#include "leaguefiles/error.h"
#include "leaguefiles/file_io.h"
#include "retire/retirement.h"
#include "retire/rookies.h"
#include "retire/team_values.h"
#include "retire/tests/fixture_season.h"

namespace retire {
namespace {

using Ratings = std::array<int, leaguefiles::rating::Count>;
constexpr leaguefiles::PlannedDraw Keep{1500, 1};  // an improvement draw that fails for any team

TEST(RookieRatings, BasePatternsByPosition) {
    const struct {
        const char* position;
        std::vector<leaguefiles::PlannedDraw> draws;
        Ratings expected;
    } cases[] = {
        {"QB", {{5, 5}, Keep, Keep, Keep, Keep}, {5, 2, 2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // Passing is a draw 1..2 minus 1: a 0 takes no improvement draw.
        {"FB",
         {{5, 2}, Keep, Keep, Keep, Keep, {2, 1}, Keep, Keep, Keep},
         {2, 2, 1, 2, 0, 1, 2, 2, 0, 0, 0, 0, 0, 0, 0}},
        // Returns: a draw 1..6 of 1 brings a draw 1..3, anything else 0.
        {"HB",
         {{5, 5}, Keep, Keep, Keep, Keep, Keep, Keep, Keep, {6, 1}, {3, 3}, Keep, {6, 2}},
         {5, 1, 2, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 3, 0}},
        {"OT",
         {{5, 1}, Keep, Keep, Keep, Keep, Keep},
         {1, 2, 2, 0, 0, 0, 2, 2, 0, 0, 0, 0, 0, 0, 0}},
        {"SA",
         {{5, 3}, Keep, Keep, Keep, Keep, Keep, Keep, {6, 6}},
         {3, 2, 2, 0, 0, 0, 0, 0, 2, 2, 2, 0, 0, 0, 0}},
        {"PU", {{5, 5}, Keep, Keep, Keep}, {5, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0}},
        {"XX", {}, {}},
    };
    // Each case gets a fresh scripted generator. remaining() of zero proves that rookieRatings
    // took exactly the planned draws, so the unknown position XX takes none and returns all zeros.
    for (const auto& c : cases) {
        auto rng = leaguefiles::Random::scripted(c.draws);
        EXPECT_EQ(rookieRatings(c.position, 1250, rng), c.expected) << c.position;
        EXPECT_EQ(rng.remaining(), 0u) << c.position;
    }
}

TEST(RookieRatings, ImprovementDrawsMustBeatTheTeamValue) {
    // A kicker: DUR 4 rises once to 5 (the second draw is still taken), PWR stays on a draw
    // equal to the value, SPD rises once, KIK twice.
    const struct {
        int value;
        std::vector<leaguefiles::PlannedDraw> draws;
    } cases[] = {
        {250,
         {{5, 4},
          {1500, 251},
          {1500, 1500},
          {1500, 250},
          {1500, 1500},
          {1500, 250},
          {1500, 251},
          {1500, 251}}},
        {1250,
         {{5, 4},
          {1500, 1251},
          {1500, 1500},
          {1500, 1250},
          {1500, 1500},
          {1500, 1250},
          {1500, 1251},
          {1500, 1251}}},
    };
    // The outcome is the same at values 250 and 1250 with every draw shifted by the same amount.
    // So each draw is compared only with the team value: 251 against 250 raises a rating, while
    // 250 against 250 does not.
    for (const auto& c : cases) {
        auto rng = leaguefiles::Random::scripted(c.draws);
        EXPECT_EQ(rookieRatings("KI", c.value, rng),
                  (Ratings{5, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0}))
            << c.value;
        EXPECT_EQ(rng.remaining(), 0u);
    }
}

TEST(Rookies, RetiredRecordsGetDrawnNamesAndKeepTheRest) {
    testing::Folder folder;
    Season season = testing::fixtureSeason(8);
    testing::writeSeason(folder.path, season);
    // Only the in-memory record of team 2, slot 3 is changed; the name lists are read from the
    // season written to the folder just before.
    leaguefiles::PlayerRecord& qb = season.players[leaguefiles::playerRecordNumber(2, 3) - 1];
    // A stat and the retired mark are set, and the record is copied, so the checks below can tell
    // what the draft replaced from what it left alone.
    qb.setStat(2, 812);
    qb.setRatingsText(RetiredMark);
    const leaguefiles::PlayerRecord before = qb;
    std::vector<std::string> report;
    // The first two draws pick a name from each list. {5,5} and four Keeps then give the
    // quarterback pattern 5,2,2,2,2, as in the BasePatternsByPosition case.
    auto rng = leaguefiles::Random::scripted({{3, 2}, {2, 2}, {5, 5}, Keep, Keep, Keep, Keep});
    draftRookies(season.players, 8, teamNames(season.teams, 8), teamValues(season.teams, 8),
                 nameLists(folder.path), rng, report);

    EXPECT_EQ(rng.remaining(), 0u);
    EXPECT_EQ(report, (std::vector<std::string>{"QB Bea Eck to Team2"}));
    EXPECT_EQ(qb.firstName(), "Bea");
    EXPECT_EQ(qb.lastName(), "Eck");
    // ratingsText holds the fifteen ratings as digits followed by a space.
    EXPECT_EQ(qb.ratingsText(), "522220000000000 ");
    EXPECT_EQ(qb.years(), 0);
    EXPECT_EQ(qb.position(), "QB");
    EXPECT_EQ(qb.number(), before.number());
    EXPECT_EQ(qb.spareText(), before.spareText());
    EXPECT_EQ(qb.injuryText(), before.injuryText());
    EXPECT_EQ(qb.stat(2), 812);
}

// Each step alters only name2.rdm. An empty file throws, a file holding only Doe throws, and a
// removed file throws.
TEST(Rookies, NameListsMustHoldANameEach) {
    testing::Folder folder;
    testing::writeSeason(folder.path, testing::fixtureSeason(8));
    EXPECT_NO_THROW(nameLists(folder.path));
    leaguefiles::replaceFile(folder.path / "name2.rdm", "");
    EXPECT_THROW(nameLists(folder.path), leaguefiles::FileError);
    leaguefiles::replaceFile(folder.path / "name2.rdm", "Doe");
    EXPECT_THROW(nameLists(folder.path), leaguefiles::FileError);
    std::filesystem::remove(folder.path / "name2.rdm");
    // try/catch is used instead of EXPECT_THROW so the message can be checked to name the missing
    // list.
    try {
        nameLists(folder.path);
        ADD_FAILURE() << "a missing name list was accepted";
    } catch (const leaguefiles::FileError& e) {
        EXPECT_NE(std::string(e.what()).find("name2.rdm"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace retire
