/*
 * Checks the standings calculations against small fixture leagues: the winning percentage, where
 * each division's header and team lines sit in the two-column layout, the printed lines and print
 * file name, and how teams with equal percentages are ordered.
 */
#include "tally/standings_report.h"

#include <gtest/gtest.h>

#include "tally/tests/fixture_league.h"

namespace tally {
namespace {

using testing::FixtureLeague;

TEST(StandingsReport, WinningPercentage) {
    // A tie counts as half a win: (3 + 0.5) / 6 is 58.3, which rounds to 58, and a single tie
    // alone gives 50.
    EXPECT_EQ(winningPct(3, 2, 1), 58);
    EXPECT_EQ(winningPct(1, 1, 0), 50);
    // No games at all yields 0 rather than a division by zero.
    EXPECT_EQ(winningPct(0, 0, 0), 0);
    EXPECT_EQ(winningPct(1, 7, 0), 12);  // 12.5 rounds to the even 12
    EXPECT_EQ(winningPct(0, 0, 1), 50);
}

TEST(StandingsReport, EightTeamsGoldenLines) {
    FixtureLeague fx(8);
    fx.record(1, 1, 1, 0, 30, 28);
    // PF is printed three wide with no gap before it, so Rockets' one tie and 1000 points fuse
    // into "11000" in the expected line.
    fx.record(2, 3, 2, 1, 1000, 99);
    fx.record(3, 0, 0, 0, 0, 0);
    fx.record(4, 0, 0, 1, 7, 7);
    fx.record(5, 2, 0, 0, 45, 3);
    fx.write();
    LeagueView view = openLeague(fx.dir, "MYLG", false);
    StandingsTable table = readStandings(view);

    ASSERT_EQ(table.headers.size(), 2u);
    // Division 2 starts a second column at 46 on the same line as division 1, and team lines begin
    // on the line below their header.
    EXPECT_EQ(table.headers[0].column, 1);
    EXPECT_EQ(table.headers[0].line, 6);
    EXPECT_EQ(table.headers[1].column, 46);
    EXPECT_EQ(table.headers[1].line, 6);
    EXPECT_EQ(table.teamLines[0].line, 7);
    EXPECT_EQ(table.teamLines[3].line, 10);
    EXPECT_EQ(table.teamLines[4].column, 46);

    // Within a division teams run by percentage: Rockets at 58, then Comets and Quasars at 50,
    // then Meteors at 0. Each division ends with a one-space line.
    std::vector<std::string> expected = {
        "Division 1       W  L  T  PF  PA", "Rockets          3  2  11000  99",
        "Comets           1  1  0  30  28", "Quasars          0  0  1   7   7",
        "Meteors          0  0  0   0   0", " ",
        "Division 2       W  L  T  PF  PA", "Pulsars          2  0  0  45   3",
        "Novas            0  0  0   0   0", "Orbiters         0  0  0   0   0",
        "Zeniths          0  0  0   0   0", " ",
    };
    EXPECT_EQ(standingsPrintLines(table, 4), expected);
    // The file goes in the league's archive folder, with the season as 004 in its name.
    EXPECT_EQ(standingsPrintFile(view), (fx.dir / "MYLGArchive" / "WLT-004.log").string());
}

TEST(StandingsReport, DivisionBlocksByDivisionCount) {
    struct Case {
        int teams;
        std::vector<std::pair<int, int>> places;
    } cases[] = {
        {16, {{1, 3}, {1, 11}, {46, 3}, {46, 11}}},
        {24, {{1, 1}, {1, 8}, {1, 15}, {46, 1}, {46, 8}, {46, 15}}},
        {30, {{1, 1}, {1, 8}, {1, 15}, {46, 1}, {46, 8}, {46, 15}}},
        {32, {{1, 1}, {1, 7}, {1, 13}, {1, 19}, {46, 1}, {46, 7}, {46, 13}, {46, 19}}},
    };
    // Divisions fill the left column before the right, and header lines pack closer as divisions
    // are added: 8 lines apart for four divisions, 7 for six, 6 for eight.
    for (const Case& c : cases) {
        FixtureLeague fx(c.teams);
        fx.write();
        LeagueView view = openLeague(fx.dir, "MYLG", false);
        StandingsTable table = readStandings(view);
        std::vector<std::pair<int, int>> places;
        for (const auto& h : table.headers) places.emplace_back(h.column, h.line);
        EXPECT_EQ(places, c.places) << c.teams;
        // Team lines follow their header one line apart, and teams stay in their division.
        const int per = view.header.teamsPerDivision;
        for (int i = 0; i < c.teams; ++i) {
            const auto& header = table.headers[static_cast<std::size_t>(i / per)];
            EXPECT_EQ(table.teamLines[static_cast<std::size_t>(i)].line, header.line + i % per + 1);
            // order holds 1-based team numbers, so team n belongs to division (n - 1) / per, and
            // the sort never moves a team out of its division.
            EXPECT_EQ((table.order[static_cast<std::size_t>(i)] - 1) / per, i / per);
        }
    }
}

TEST(StandingsReport, EqualPercentagesKeepTheExchangeSortOrder) {
    FixtureLeague fx(8);
    // Teams 1 and 2 share 50, team 3 leads: the exchanges leave 2 ahead of 1.
    fx.record(1, 1, 1, 0, 0, 0);
    fx.record(2, 1, 1, 0, 0, 0);
    fx.record(3, 2, 0, 0, 0, 0);
    fx.write();
    LeagueView view = openLeague(fx.dir, "MYLG", false);
    StandingsTable table = readStandings(view);
    // A stable sort would keep team 1 before team 2 and give 3, 1, 2, 4, so this pins the exchange
    // order instead.
    EXPECT_EQ(std::vector<int>(table.order.begin(), table.order.begin() + 4),
              (std::vector<int>{3, 2, 1, 4}));
}

}  // namespace
}  // namespace tally
