/*
 * Works out which schedule record goes into each slot of a postseason week, from the standings for
 * the first round and from the previous week's results after that. conferenceSeeds ranks each
 * conference's division winners ahead of its wild cards. planRound picks a round builder by week
 * offset, and the builder fills the plan's slot map: conference 1 uses slots 1..4, conference 2
 * uses slots 5..8, and the final goes in slot 2. Later rounds read the week before through
 * PreviousWeek. If any game they need has no result, planRound hands back a plan with no slots.
 */
#include "gameday/season/round_setup.h"

#include <algorithm>

namespace season {

leaguefiles::ScheduleRecord markerRecord() {
    return leaguefiles::ScheduleRecord::make('P', 0, 0, 0, 1);
}
leaguefiles::ScheduleRecord byeRecord(int team) {
    return leaguefiles::ScheduleRecord::make('P', 0, team, 0, 1);
}
leaguefiles::ScheduleRecord gameRecord(int visitor, int home) {
    return leaguefiles::ScheduleRecord::make('-', visitor, home, 0, 0);
}

// The comparison is strict, so a tied score goes to the home team: 17-17 gives home(). A marker
// record has home 0, so it yields winner 0.
int winnerOf(const leaguefiles::ScheduleRecord& r) {
    return r.homeScore() < r.visitorScore() ? r.visitor() : r.home();
}

// Division d holds teams (d-1)*T+1..d*T, so with T = 4 division 3 is teams 9..12. Each winner is
// filed under its conference. Wild cards come from that conference's half of the teams: with N =
// 24, conference 2 is teams 13..24, minus its division winners.
std::array<Group, 3> conferenceSeeds(const Standings& st, leaguefiles::Random& random) {
    const PostseasonShape& shape = st.shape;
    std::array<Group, 3> winners;
    for (int d = 1; d <= shape.divisions; ++d) {
        Group division;
        for (int i = 1; i <= shape.perDivision; ++i)
            division.push_back((d - 1) * shape.perDivision + i);
        const int winner = breakTie(division, kDivisionChain, st, random);
        winners[conferenceOf(shape, winner)].push_back(winner);
    }
    std::array<Group, 3> seeds;
    const int half = shape.teams / 2;
    for (int c = 1; c <= 2; ++c) {
        seeds[c] = rankTeams(winners[c], shape.divisionsPerConference, st, random);
        // With no wild cards, a conference's seeds are its ranked division winners only.
        if (shape.wildCards == 0) continue;
        Group others;
        for (int t = (c - 1) * half + 1; t <= c * half; ++t)
            if (std::find(winners[c].begin(), winners[c].end(), t) == winners[c].end())
                others.push_back(t);
        const Group wild = rankTeams(others, shape.wildCards, st, random);
        seeds[c].insert(seeds[c].end(), wild.begin(), wild.end());
    }
    return seeds;
}

namespace {

// Slot offset of conference c in a postseason week: slots 1..4 and 5..8.
int base(int c) { return 4 * (c - 1); }

// Reads the previous week's results the round is built from, refusing any that has none.
struct PreviousWeek {
    std::span<const leaguefiles::ScheduleRecord> records;
    // Starts true, and each lookup can only clear it. A builder therefore reads every slot it
    // needs first and checks the flag once.
    bool complete = true;

    // A slot outside the week gives nullptr. A record that is still unplayed ('-'), or that has no
    // winner such as a marker, is still returned but clears complete.
    const leaguefiles::ScheduleRecord* at(int slot) {
        if (slot < 1 || slot > static_cast<int>(records.size())) {
            complete = false;
            return nullptr;
        }
        const leaguefiles::ScheduleRecord& r = records[slot - 1];
        if (r.status() == '-' || winnerOf(r) == 0) complete = false;
        return &r;
    }
    int winner(int slot) {
        const leaguefiles::ScheduleRecord* r = at(slot);
        return r ? winnerOf(*r) : 0;
    }
    int home(int slot) {
        const leaguefiles::ScheduleRecord* r = at(slot);
        return r ? r->home() : 0;
    }
};

// The championship pairing: the final chain picks the home team of the two.
void writeFinal(RoundPlan& plan, int first, int second, const Standings& st,
                leaguefiles::Random& random) {
    // The team breakTie returns is home, and the other team visits.
    const int home = breakTie({first, second}, kFinalChain, st, random);
    plan.slots[2] = gameRecord(home == first ? second : first, home);
}

// With 8 teams, the first round is already the final, between the two top seeds. With 16 teams,
// seed 2 visits seed 1 in slot 2 of each conference. With 24 teams, seeds 1-3 get byes and seed 5
// visits seed 4. Larger leagues give byes to seeds 1-2 and have seed 6 at 3 and seed 5 at 4 (s is
// 0-based).
void firstRound(RoundPlan& plan, const Standings& st, leaguefiles::Random& random) {
    plan.announce = true;
    plan.seeds = conferenceSeeds(st, random);
    const std::array<Group, 3>& seeds = plan.seeds;
    const int teams = st.shape.teams;
    if (teams == 8) {
        writeFinal(plan, seeds[1][0], seeds[2][0], st, random);
        return;
    }
    for (int c = 1; c <= 2; ++c) {
        const Group& s = seeds[c];
        const int b = base(c);
        if (teams == 16) {
            plan.slots[2 + b] = gameRecord(s[1], s[0]);
            continue;
        }
        plan.slots[1 + b] = byeRecord(s[0]);
        plan.slots[2 + b] = byeRecord(s[1]);
        plan.slots[3 + b] = teams == 24 ? byeRecord(s[2]) : gameRecord(s[5], s[2]);
        plan.slots[4 + b] = gameRecord(s[4], s[3]);
    }
}

void secondRound(RoundPlan& plan, PreviousWeek& prev, const Standings& st,
                 leaguefiles::Random& random) {
    for (int c = 1; c <= 2; ++c) {
        const int b = base(c);
        // Seeds 1 and 2 are read back as the home teams of their first-round bye records.
        const int seed1 = prev.home(1 + b);
        const int seed2 = prev.home(2 + b);
        const int won3 = prev.winner(3 + b);
        const int won4 = prev.winner(4 + b);
        if (!prev.complete) return;
        // With 24 teams, slot 3 was seed 3's bye, so won3 is seed 3 and the winner of 5-at-4
        // visits seed 1. Otherwise the two winners are ranked, and the lower-ranked one visits
        // seed 1.
        if (st.shape.teams == 24) {
            plan.slots[2 + b] = gameRecord(won4, seed1);
            plan.slots[3 + b] = gameRecord(won3, seed2);
        } else {
            const Group ranked = rankTeams({won3, won4}, 2, st, random);
            plan.slots[2 + b] = gameRecord(ranked[1], seed1);
            plan.slots[3 + b] = gameRecord(ranked[0], seed2);
        }
    }
}

void conferenceFinals(RoundPlan& plan, PreviousWeek& prev, const Standings& st,
                      leaguefiles::Random& random) {
    for (int c = 1; c <= 2; ++c) {
        const int b = base(c);
        const int first = prev.winner(2 + b);
        const int second = prev.winner(3 + b);
        if (!prev.complete) return;
        // The higher-ranked of the two second-round winners hosts the conference final.
        const Group ranked = rankTeams({first, second}, 2, st, random);
        plan.slots[2 + b] = gameRecord(ranked[1], ranked[0]);
    }
}

void championship(RoundPlan& plan, PreviousWeek& prev, const Standings& st,
                  leaguefiles::Random& random) {
    // Slots 2 and 6 hold the two conference finals.
    const int first = prev.winner(2);
    const int second = prev.winner(6);
    if (!prev.complete) return;
    writeFinal(plan, first, second, st, random);
}

}  // namespace

RoundPlan planRound(const Standings& st, int offset,
                    std::span<const leaguefiles::ScheduleRecord> previousWeek,
                    leaguefiles::Random& random) {
    RoundPlan plan;
    // In leagues where the first round has byes, the first round overwrites this marker with the
    // top seed's bye.
    plan.slots[1] = markerRecord();
    PreviousWeek prev{previousWeek};
    const int teams = st.shape.teams;
    if (offset == 1) {
        firstRound(plan, st, random);
    } else if (offset == st.shape.championshipOffset) {
        championship(plan, prev, st, random);
    } else if (offset == 2 && teams >= 24) {
        secondRound(plan, prev, st, random);
    } else if (offset == 3 && teams >= 24) {
        conferenceFinals(plan, prev, st, random);
    }
    // An incomplete previous week drops every slot, the marker included, even those a builder
    // wrote for conference 1 before returning.
    if (!prev.complete) {
        plan.ready = false;
        plan.slots.clear();
    }
    return plan;
}

}  // namespace season
