/*
 * Plays one run of a projection in the thread's RunScratch. It copies the starting league and
 * sides, plays every unplayed regular-season game week by week, then sets up and plays each
 * postseason round through pendingRound. Finally it reads what each team reached from the first
 * postseason week and the championship week. Run holds one generator seeded from `seed` for the
 * whole run, and games are played in slot order, so a run depends on its seed alone. After each
 * game, the schedule record, the regular-season totals and the injuries are updated, so later
 * games and round set-ups see them.
 */
#include "tools/projections/season_run.h"

#include <bit>
#include <span>

#include "gameday/season/box_score.h"
#include "gameday/season/pending_round.h"
#include "gameday/season/save_game.h"
#include "gameday/season/week_display.h"
#include "leaguefiles/error.h"

namespace projections {

namespace {

// Each player's injury as the save writes it into his record (four characters) and the
// next game reads it back. Only the injuries the game wrote can have changed.
void carryInjuries(engine::Side& team, const engine::Side& played) {
    // Used only to pass the text through setInjuryText and injuryText, so the side holds the
    // injury in the form a saved record would give back.
    leaguefiles::PlayerRecord record;
    // Visits the set bits of injuriesWritten within kAllPlayers: countr_zero gives the slot, and w
    // &= w - 1 clears that bit. For w = 0b1010, slots 1 and then 3 are visited.
    for (uint64_t w = played.injuriesWritten & engine::kAllPlayers; w != 0; w &= w - 1) {
        const int slot = std::countr_zero(w);
        engine::Player& p = team.roster[slot];
        const std::string& text = played.roster[slot].injury;
        if (text == p.injury) continue;
        record.setInjuryText(text);
        engine::setInjuryText(p, record.injuryText());
    }
}

// One run's state. It ties the tables, the thread's scratch, the run's generator and the seam
// together, and counts the games played.
struct Run {
    const engine::Tables& tables;
    RunScratch& s;
    leaguefiles::Random random;
    engine::AutoSeam seam;
    int games = 0;

    // The game the record holds, played and applied to the league as its save would.
    void play(leaguefiles::ScheduleRecord& r, int week, int gameType) {
        // Indexed by the side constants, so team[side] is that side's team number.
        const int team[3] = {0, r.visitor(), r.home()};
        engine::GameSetup& setup = s.setup;
        for (int side = engine::kVisitor; side <= engine::kHome; ++side)
            setup.prepared[side] = &s.sides[static_cast<size_t>(team[side])];
        setup.gameType = gameType;
        setup.keepEvents = false;  // nobody reads a run's play-by-play
        setup.week = week;
        engine::GameState& g = s.game;
        engine::playGame(g, setup, tables, random, seam);
        ++games;
        season::setResultFlags(g);
        // Only regular-season games are added to the season totals, which keeps recordOf a
        // regular-season record.
        if (gameType == season::RegularSeasonGame)
            season::addToSeasonTotals(g, s.lg.teams[static_cast<size_t>(team[engine::kVisitor])],
                                      s.lg.teams[static_cast<size_t>(team[engine::kHome])]);
        season::setScheduleResult(r, g);
        for (int side = engine::kVisitor; side <= engine::kHome; ++side)
            carryInjuries(s.sides[static_cast<size_t>(team[side])], g.side[side]);
    }

    // Every game of the week left to play, in slot order as "Play Next Game" takes them.
    void playWeek(int week, int gameType) {
        const int teams = s.lg.league.teams;
        for (int slot = 1; slot <= teams / 2; ++slot) {
            // Record numbers count from 1 and the vector from 0, hence the minus one.
            leaguefiles::ScheduleRecord& r =
                s.lg.schedule[static_cast<size_t>(
                                  leaguefiles::scheduleRecordNumber(week, slot, teams)) -
                              1];
            // Games that already have a result keep it, so the run only plays what is left.
            if (leaguefiles::isUnplayedGame(r)) play(r, week, gameType);
        }
    }

    // The teams / 2 schedule records of week w, starting at its slot 1.
    std::span<const leaguefiles::ScheduleRecord> week(int w) const {
        const int teams = s.lg.league.teams;
        return std::span(s.lg.schedule)
            .subspan(static_cast<size_t>(leaguefiles::scheduleRecordNumber(w, 1, teams)) - 1,
                     static_cast<size_t>(teams / 2));
    }
};

}  // namespace

int playRun(const ProjectionLeague& start, const engine::Tables& tables, uint64_t seed,
            RunScratch& scratch, RunOutcome& outcome) {
    // Resets the scratch to the starting state on every run while reusing its storage.
    scratch.lg = start.lg;
    scratch.sides = start.sides;
    scratch.setup.leagueTitle = start.lg.league.title;
    Run run{tables, scratch, leaguefiles::Random(seed), {}};
    season::SeasonLeague& lg = scratch.lg;
    const int weeks = lg.league.weeks;
    const season::PostseasonShape& shape = start.shape;

    for (int w = 1; w <= weeks; ++w) run.playWeek(w, season::RegularSeasonGame);
    std::array<season::Group, 3> seeds = start.seeds;
    for (int w = weeks + 1; w <= weeks + shape.rounds; ++w) {
        // When the round is planned in this run, its slots are written into the schedule before
        // the week is played. A plan that is not ready throws, and runProjection then stops every
        // other worker.
        if (const auto plan = season::pendingRound(lg, w, run.random)) {
            if (!plan->ready)
                throw leaguefiles::FileError(
                    "Postseason week " + std::to_string(w) +
                    " cannot be set up: a game of the week before has no result");
            for (const auto& [slot, record] : plan->slots)
                lg.schedule[static_cast<size_t>(
                                leaguefiles::scheduleRecordNumber(w, slot, lg.league.teams)) -
                            1] = record;
            // Only the first round's plan replaces the seeds read at the start.
            if (w == weeks + 1) seeds = plan->seeds;
        }
        run.playWeek(w, season::postseasonGameType(lg, w));
    }

    outcome.assign(lg.teams.size(), TeamFinish{});
    for (size_t t = 1; t < lg.teams.size(); ++t) outcome[t].record = recordOf(lg.teams[t]);
    // Conferences 1 and 2 each give a division title to their first divisionsPerConference seeds.
    for (int c = 1; c <= 2; ++c)
        for (int i = 0; i < shape.divisionsPerConference && i < static_cast<int>(seeds[c].size());
             ++i)
            outcome[static_cast<size_t>(seeds[c][static_cast<size_t>(i)])].reached |= DivisionTitle;
    // In the first postseason week, a bye marks its home team as reaching both the postseason and
    // a bye. A played game marks both of its teams as reaching the postseason.
    for (const leaguefiles::ScheduleRecord& r : run.week(weeks + 1)) {
        if (leaguefiles::isBye(r))
            outcome[static_cast<size_t>(r.home())].reached |= Postseason | Bye;
        if (leaguefiles::isPlayedGame(r)) {
            outcome[static_cast<size_t>(r.visitor())].reached |= Postseason;
            outcome[static_cast<size_t>(r.home())].reached |= Postseason;
        }
    }
    // Both teams of a played championship game are marked, and its winner is marked as champion.
    for (const leaguefiles::ScheduleRecord& r : run.week(weeks + shape.championshipOffset)) {
        if (!leaguefiles::isPlayedGame(r)) continue;
        outcome[static_cast<size_t>(r.visitor())].reached |= Championship;
        outcome[static_cast<size_t>(r.home())].reached |= Championship;
        outcome[static_cast<size_t>(season::winnerOf(r))].reached |= Champion;
    }
    return run.games;
}

}  // namespace projections
