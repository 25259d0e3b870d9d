/*
 * Tests agePlayer with scripted draws. Each case builds a player from a position, a ratings text
 * and years, and feeds it exactly the draws it should take. It then checks that years rise by one,
 * that ratings move as the odds say, and that no planned draw is left over. The cases cover the
 * rise and fall limits of each years band, the automatic losses of veterans, the top value of 5
 * and the per-position caps.
 */
#include <gtest/gtest.h>

#include "retire/aging.h"

namespace retire {
namespace {

// The ratings are set as text, one digit per rating followed by a sixteenth character.
leaguefiles::PlayerRecord player(const std::string& position, const std::string& ratings,
                                 int years) {
    leaguefiles::PlayerRecord p;
    p.setPosition(position);
    p.setRatingsText(ratings);
    p.setYears(years);
    return p;
}

// One rating of 3 (the others 0, which take no draw) aged with one draw.
struct OddsCase {
    int yearsBefore;
    int draw;
    int expected;
};

TEST(Aging, OddsFollowTheYearsAfterTheIncrease) {
    // Example: a player of 1 year ages to 2, so a draw of 20 lifts the 3 to 4, a draw of 21..70
    // keeps it at 3, and 71 drops it to 2.
    const OddsCase cases[] = {
        {1, 20, 4},  {1, 21, 3},  {1, 70, 3},  {1, 71, 2},  // 2 years: up <= 20, down > 70
        {2, 30, 4},  {2, 80, 3},  {2, 81, 2},               // 3 years: 30 / 80
        {4, 15, 4},  {4, 16, 3},  {4, 85, 3},  {4, 86, 2},  // 5 years: 15 / 85
        {8, 20, 4},  {8, 71, 2},                            // 9 years: 20 / 70
        {10, 10, 4}, {10, 11, 3}, {10, 51, 2},              // 11 years: 10 / 50
        {13, 1, 3},  {13, 25, 3}, {13, 26, 2},              // 14 years: never up, 75 % down
        {15, 26, 2}, {16, 1, 2},  {40, 1, 2},               // 16 and 17+: always down
    };
    for (const OddsCase& c : cases) {
        leaguefiles::PlayerRecord p = player("LB", "300000000000000 ", c.yearsBefore);
        // One planned draw of range 100 returning the case's value.
        auto rng = leaguefiles::Random::scripted({{100, static_cast<double>(c.draw)}});
        agePlayer(p, rng);
        EXPECT_EQ(p.years(), c.yearsBefore + 1);
        EXPECT_EQ(p.rating(1), c.expected) << c.yearsBefore << " years, draw " << c.draw;
        // No draws left over shows that only the nonzero rating took a draw.
        EXPECT_EQ(rng.remaining(), 0u);
    }
}

TEST(Aging, VeteransLoseEveryRatingAboveOneAndOnesOnlyFromTwentyYears) {
    // The ratings text below has twelve nonzero digits, so twelve draws are planned.
    std::vector<leaguefiles::PlannedDraw> draws(12, {100, 100});  // twelve ratings above 0
    leaguefiles::PlayerRecord p = player("LB", "502345012345012 ", 16);
    auto rng = leaguefiles::Random::scripted(draws);
    agePlayer(p, rng);
    // At 17 years every rating above 1 falls by one whatever the draw, as 5 to 4 and 2 to 1, while
    // 1s and 0s stay.
    EXPECT_EQ(p.ratingsText(), "401234011234011 ");
    EXPECT_EQ(rng.remaining(), 0u);

    leaguefiles::PlayerRecord nineteen = player("LB", "110000000000000 ", 18);
    auto twoDraws = leaguefiles::Random::scripted({{100, 50}, {100, 50}});
    agePlayer(nineteen, twoDraws);
    // At 19 years the 1s still hold.
    EXPECT_EQ(nineteen.ratingsText(), "110000000000000 ");

    leaguefiles::PlayerRecord twenty = player("LB", "110000000000000 ", 19);
    twoDraws = leaguefiles::Random::scripted({{100, 50}, {100, 50}});
    agePlayer(twenty, twoDraws);
    // From 20 years the 1s drop to 0.
    EXPECT_EQ(twenty.ratingsText(), "000000000000000 ");
}

TEST(Aging, FiveStaysFiveAndPositionCapsCutBack) {
    // A 5 that draws a rise stays 5; a halfback whose passing rises to 4 holds 3.
    leaguefiles::PlayerRecord hb = player("HB", "500030000000000 ", 2);
    // Both draws of 1 are rises at 3 years: DUR is already 5 and stays, while PAS would reach 4
    // but a halfback holds 3.
    auto rng = leaguefiles::Random::scripted({{100, 1}, {100, 1}});
    agePlayer(hb, rng);
    EXPECT_EQ(hb.ratingsText(), "500030000000000 ");

    struct Cap {
        const char* position;
        const char* ratings;
        const char* expected;
    };
    // Each input ends in X and each result in a space, so aging also rewrites the sixteenth
    // character.
    const Cap caps[] = {
        {"FB", "000040000000000X", "000030000000000 "},
        {"WR", "000000400000000X", "000000200000000 "},
        {"CB", "000000004040000X", "000000002020000 "},
        {"SA", "000000005050000X", "000000003030000 "},
        {"QB", "000040000000000X", "000040000000000 "},
    };
    for (const Cap& c : caps) {
        leaguefiles::PlayerRecord p = player(c.position, c.ratings, 5);
        // One draw of 50 for each nonzero rating; the expected results show the caps cutting
        // ratings back even though the draws change nothing else, while a quarterback's 4 is kept.
        std::vector<leaguefiles::PlannedDraw> middle;
        for (char ch : std::string(c.ratings).substr(0, 15))
            if (ch != '0') middle.push_back({100, 50});
        auto noChange = leaguefiles::Random::scripted(middle);
        agePlayer(p, noChange);
        EXPECT_EQ(p.ratingsText(), c.expected) << c.position;
    }
}

}  // namespace
}  // namespace retire
