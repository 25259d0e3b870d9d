// The ten schedule templates read as the schedule writer reads them.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "leaguefiles/schedule_template.h"
#include "shipped.h"

namespace {

struct Size {
    int teams, weeks, perDivision;
};
// Each league size with its season length in weeks and teams per division; the 30-team league uses
// divisions of five, so it has 30 / 5 = 6 divisions.
const Size Sizes[] = {{8, 14, 4}, {16, 16, 4}, {24, 16, 4}, {30, 16, 5}, {32, 16, 4}};

using Weeks = std::vector<std::vector<leaguefiles::Pairing>>;

// Parity 1 reads the odd-season template and 2 the even one. Pairings arrive as one flat list in
// file order and are cut into weeks of teams / 2 games, so with 16 teams pairings 0–7 form week 1
// and 8–15 week 2.
Weeks read(int parity, const Size& s) {
    const auto all = leaguefiles::readScheduleTemplate(
        shipped::file(leaguefiles::scheduleTemplateName(parity, s.teams)), s.weeks, s.teams);
    Weeks w(s.weeks);
    for (size_t k = 0; k < all.size(); ++k) w[k / (s.teams / 2)].push_back(all[k]);
    return w;
}

TEST(ScheduleTemplates, EveryTemplateIsAFairSeason) {
    for (const Size& s : Sizes)
        for (int parity = 1; parity <= 2; ++parity) {
            SCOPED_TRACE(leaguefiles::scheduleTemplateName(parity, s.teams));
            const int divisions = s.teams / s.perDivision;
            // Positions count from 1, so with four per division positions 1–4 are division 0 and
            // 5–8 division 1.
            auto division = [&](int p) { return (p - 1) / s.perDivision; };
            // The first half of the divisions is conference 0 and the rest conference 1; with 30
            // teams, divisions 0–2 against 3–5.
            auto conference = [&](int p) { return division(p) < divisions / 2 ? 0 : 1; };
            std::map<int, int> homes, conferenceGames, otherConference;
            // The pair is ordered, so the two homes of a rivalry are counted apart.
            std::map<std::pair<int, int>, int> meetings;  // (visitor, home) -> games
            for (const auto& week : read(parity, s)) {
                std::set<int> playing;
                for (const leaguefiles::Pairing& g : week) {
                    ASSERT_TRUE(g.visitor >= 1 && g.visitor <= s.teams && g.home >= 1 &&
                                g.home <= s.teams);
                    EXPECT_NE(g.visitor, g.home);
                    EXPECT_TRUE(playing.insert(g.visitor).second)
                        << "position " << g.visitor << " twice";
                    EXPECT_TRUE(playing.insert(g.home).second) << "position " << g.home << " twice";
                    ++homes[g.home];
                    ++meetings[{g.visitor, g.home}];
                    // Division games still count toward home games and meetings, but never toward
                    // the two conference tallies below.
                    if (division(g.visitor) == division(g.home)) continue;
                    auto& tally = conference(g.visitor) == conference(g.home) ? conferenceGames
                                                                              : otherConference;
                    ++tally[g.visitor];
                    ++tally[g.home];
                }
                // Every position plays in every week, so no template gives a bye.
                EXPECT_EQ(static_cast<int>(playing.size()), s.teams);
            }
            for (int p = 1; p <= s.teams; ++p) {
                SCOPED_TRACE("position " + std::to_string(p));
                // Home games stay within one of half the season: 7, 8 or 9 of 16 weeks, 6, 7 or 8
                // of 14.
                EXPECT_LE(std::abs(homes[p] - s.weeks / 2), 1);
                // Division rivals meet once at each home.
                for (int q = 1; q <= s.teams; ++q) {
                    if (q != p && division(q) == division(p)) {
                        // The pair is (visitor p, home q); since p runs over every position, both
                        // homes of each rival pair are checked.
                        const std::pair<int, int> atQ{p, q};
                        EXPECT_EQ(meetings[atQ], 1) << "at " << q;
                    }
                }
                EXPECT_GT(otherConference[p], 0);
                // With only two divisions, as in the 8-team league (8 / 4 = 2), each conference is
                // a single division, so no conference game outside the division can exist.
                if (divisions > 2) {
                    EXPECT_GT(conferenceGames[p], 0);
                }
            }
        }
}

TEST(ScheduleTemplates, EvenSeasonsSwapHomesAndRotateOpponents) {
    for (const Size& s : Sizes) {
        SCOPED_TRACE(std::to_string(s.teams) + " teams");
        const Weeks odd = read(1, s), even = read(2, s);
        // The first division meeting of each pair is at the other home in even seasons.
        std::map<std::pair<int, int>, int> firstOdd, firstEven;  // pair -> its home
        // try_emplace keeps only the first division meeting found for each unordered pair, keyed
        // by (smaller, larger) position, and stores its home team.
        auto record = [&](const Weeks& weeks, auto& first) {
            for (const auto& week : weeks)
                for (const leaguefiles::Pairing& g : week)
                    if ((g.visitor - 1) / s.perDivision == (g.home - 1) / s.perDivision)
                        first.try_emplace(
                            {std::min(g.visitor, g.home), std::max(g.visitor, g.home)}, g.home);
        };
        record(odd, firstOdd);
        record(even, firstEven);
        // at throws when a pair that met in the odd season's divisions has no division meeting in
        // the even season, which fails the test.
        for (const auto& [pair, home] : firstOdd) EXPECT_NE(firstEven.at(pair), home);
        // Outside the divisions the opponents are not the same list of games again.
        std::multiset<std::pair<int, int>> oddGames, evenGames;
        // Games are stored as unordered pairs, so a season that only swaps homes would still
        // compare equal.
        for (const auto* weeks : {&odd, &even})
            for (const auto& week : *weeks)
                for (const leaguefiles::Pairing& g : week)
                    (weeks == &odd ? oddGames : evenGames)
                        .insert({std::min(g.visitor, g.home), std::max(g.visitor, g.home)});
        // With 8 teams a team has only four opponents outside its division, so the rotation check
        // is kept to the larger leagues.
        if (s.teams > 8) {
            EXPECT_NE(oddGames, evenGames);
        }
    }
}

}  // namespace
