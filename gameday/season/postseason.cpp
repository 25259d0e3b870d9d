#include "gameday/season/postseason.h"

#include "gameday/season/pending_round.h"
#include "gameday/season/postseason_shape.h"
#include "leaguefiles/error.h"
#include "leaguefiles/league_change.h"
#include "leaguefiles/record_file.h"

namespace season {

namespace {

// Season state 1 when the league enters the postseason and the records of a round, as one
// change: a failure leaves neither. What another program did since the league was read
// (entered the postseason, set up the round) is not done again.
void writeRound(SeasonLeague& lg, int week, const RoundPlan* plan) {
    const int teams = lg.league.teams;
    const std::filesystem::path schedule = lg.file("sch");
    if (plan && static_cast<int>(lg.schedule.size()) <
                    leaguefiles::scheduleRecordNumber(week, teams / 2, teams))
        throw leaguefiles::FileError("The schedule ends before week " + std::to_string(week),
                                     schedule);
    leaguefiles::League league;
    bool roundWritten = false;
    leaguefiles::changeLeague(lg.dir, [&](leaguefiles::LeagueChange& change) {
        league = leaguefiles::readLeague(lg.file("lge"));
        if (league.state == 0) {
            league.state = 1;
            change.replace(lg.file("lge"), leaguefiles::leagueCommaForm(league));
        }
        const int first = leaguefiles::scheduleRecordNumber(week, 1, teams);
        if (!plan ||
            leaguefiles::readRecord<leaguefiles::ScheduleRecord>(schedule, first).status() != '-')
            return;
        for (const auto& [slot, record] : plan->slots)
            change.putRecord(schedule, leaguefiles::scheduleRecordNumber(week, slot, teams),
                             record);
        roundWritten = true;
    });
    lg.league = league;
    if (roundWritten)
        for (const auto& [slot, record] : plan->slots)
            lg.schedule.at(
                static_cast<size_t>(leaguefiles::scheduleRecordNumber(week, slot, teams)) - 1) =
                record;
}

}  // namespace

bool postseasonStep(SeasonLeague& lg, WeekDisplay& display, const ShowMessage& show,
                    leaguefiles::Random& random) {
    const int w = display.week;
    const int offset = w - lg.league.weeks;
    if (offset > leaguefiles::PostseasonWeeks) {
        show(SeasonCompleteText, "KRO");
        return false;
    }
    const bool entering = lg.league.state == 0;
    display.gameType = postseasonGameType(lg, w);
    const std::optional<RoundPlan> pending = pendingRound(lg, w, random);
    if (!pending) {
        if (entering) writeRound(lg, w, nullptr);
        return true;  // no round this week, or set up on an earlier run
    }
    const RoundPlan& plan = *pending;
    if (!plan.ready) {
        if (entering) writeRound(lg, w, nullptr);
        show(RoundNotReadyText, "KRO");
        return false;
    }
    if (plan.announce) show(SettingUpText, "KRO");
    writeRound(lg, w, &plan);
    return true;
}

}  // namespace season
