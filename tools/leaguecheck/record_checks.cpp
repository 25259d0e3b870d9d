// The record books and the champions against the seasons and games they cite.
#include "gameday/season/postseason_shape.h"
#include "gameday/season/season_close.h"
#include "leaguefiles/stat_index.h"
#include "tools/leaguecheck/checks.h"

namespace leaguecheck {
namespace {

// The two values an empty book entry holds. citationFault accepts a value at or below 0 only when
// the team is NoTeam and the player is empty or Nobody.
constexpr std::string_view NoTeam = "No Team";
constexpr std::string_view Nobody = "Nobody";

// What one entry of a record book cites.
struct Citation {
    std::string player;  // empty in a team book
    std::string team;
    std::string opponent;
    // The recorded figure. At or below 0 the entry counts as empty, and only its holder is
    // checked.
    int value;
    // Season and week of the cited game. The week must fall within the range weeksOf gives for the
    // book's table.
    int season;
    int week;
};

// The weeks a game of this book can lie in.
std::pair<int, int> weeksOf(const LoadedLeague& lg, leaguefiles::RecordTable table) {
    // Regular games lie in weeks 1..w and playoff games in the PostseasonWeeks weeks after them.
    // The championship sits in one week fixed by the postseason shape, and a whole-season entry is
    // dated to the last regular week. With w = 14, a whole-season record must cite week 14.
    const int w = lg.league->weeks;
    switch (table) {
        case leaguefiles::RegularSeasonGame:
            return {1, w};
        case leaguefiles::PlayoffGame:
            return {w + 1, w + leaguefiles::PostseasonWeeks};
        case leaguefiles::ChampionshipGame: {
            const int c = w + season::postseasonShape(lg.league->teams).championshipOffset;
            return {c, c};
        }
        case leaguefiles::WholeSeason:
            return {w, w};
    }
    // Reached only for a value outside the four tables. The range 0..0 rejects every week above 0.
    return {0, 0};
}

// True when week `week` of the schedule holds a played game between the two nicknames.
bool playedBetween(const LoadedLeague& lg, int week, const std::string& a, const std::string& b) {
    // Matches by nickname because book entries store names, in either visitor/home order. Unplayed
    // games and empty slots are skipped, and lg.teams is indexed by the slot's team numbers, so
    // the teams must be loaded.
    for (int g = 1; g <= lg.slotsPerWeek(); ++g) {
        const leaguefiles::ScheduleRecord& r = lg.game(week, g);
        if (!leaguefiles::isPlayedGame(r)) continue;
        const std::string v = lg.teams[static_cast<size_t>(r.visitor())].nickname();
        const std::string h = lg.teams[static_cast<size_t>(r.home())].nickname();
        if ((v == a && h == b) || (v == b && h == a)) return true;
    }
    return false;
}

// What is wrong with one entry, or nothing.
std::string citationFault(const LoadedLeague& lg, leaguefiles::RecordTable table,
                          const Citation& c) {
    // The tests run in a fixed order and only the first fault is returned, so one entry gives at
    // most one finding.
    if (c.value <= 0) {
        // Nothing at or below 0 becomes a record: the entry must still be empty.
        if ((!c.player.empty() && c.player != Nobody) || c.team != NoTeam)
            return "value " + std::to_string(c.value) + " held by " + c.team;
        return {};
    }
    // The season must lie in 1..current. For example, season 4 is rejected in a league still in
    // season 1.
    if (c.season < 1 || c.season > lg.league->season)
        return "cites season " + std::to_string(c.season) + "; the league is in season " +
               std::to_string(lg.league->season);
    // For example, with 14 regular weeks a regular-season entry citing week 15 is reported here.
    const auto [first, last] = weeksOf(lg, table);
    if (c.week < first || c.week > last)
        return "cites week " + std::to_string(c.week) + " outside weeks " + std::to_string(first) +
               ".." + std::to_string(last);
    // A whole-season entry cites no single game, so after requiring the SeasonOpponent marker it
    // ends here without consulting the schedule.
    if (table == leaguefiles::WholeSeason) {
        if (c.opponent != leaguefiles::SeasonOpponent)
            return "a season record against " + c.opponent;
        return {};
    }
    // A game of this season must be in the schedule as played.
    if (c.season == lg.league->season && !lg.schedule.empty() && !lg.teams.empty() &&
        !lg.awaitingSchedule() && !playedBetween(lg, c.week, c.team, c.opponent))
        return "cites " + c.team + " against " + c.opponent + " in week " + std::to_string(c.week) +
               ", a game the schedule does not show played";
    return {};
}

// For each of the four tables, checks individual entries 1..PlayerLast and team entries
// 1..TeamLast. Each loop is also bounded by what was loaded, so an empty (unreadable) book adds
// nothing here.
void checkBooks(const LoadedLeague& lg, Findings& findings) {
    for (int t = 0; t < 4; ++t) {
        // The loop index doubles as the RecordTable value, tables being numbered 0..3.
        const auto table = static_cast<leaguefiles::RecordTable>(t);
        const auto& individual = lg.individual[t];
        for (int k = 1;
             k <= leaguefiles::stat::PlayerLast && k < static_cast<int>(individual.size()); ++k) {
            const leaguefiles::IndividualRecord& r = individual[static_cast<size_t>(k)];
            const std::string fault = citationFault(
                lg, table,
                {r.playerName(), r.team(), r.opponent(), r.value(), r.season(), r.week()});
            if (!fault.empty())
                findings.add(lg.fileName(leaguefiles::individualRecordsExt(table)),
                             "record " + std::to_string(k) + " (" + r.playerName() + "): " + fault);
        }
        const auto& teamBest = lg.teamBest[t];
        for (int k = 1; k <= leaguefiles::stat::TeamLast && k < static_cast<int>(teamBest.size());
             ++k) {
            const leaguefiles::TeamBestRecord& r = teamBest[static_cast<size_t>(k)];
            const std::string fault = citationFault(
                lg, table, {"", r.team(), r.opponent(), r.value(), r.season(), r.week()});
            if (!fault.empty())
                findings.add(lg.fileName(leaguefiles::teamRecordsExt(table)),
                             "record " + std::to_string(k) + ": " + fault);
        }
    }
}

// The championship game of the season, or nothing when it has not been played.
std::optional<season::ChampionshipResult> championship(const LoadedLeague& lg) {
    // Takes the first played slot of the championship week. It passes periods > 4 as the flag
    // beside the period count, so a game of 5 periods sets it.
    const int week =
        lg.league->weeks + season::postseasonShape(lg.league->teams).championshipOffset;
    for (int g = 1; g <= lg.slotsPerWeek(); ++g) {
        const leaguefiles::ScheduleRecord& r = lg.game(week, g);
        if (!leaguefiles::isPlayedGame(r)) continue;
        const int periods = leaguefiles::periods(r);
        return season::ChampionshipResult{r.visitor(),   r.home(),    r.visitorScore(),
                                          r.homeScore(), periods > 4, periods};
    }
    return std::nullopt;
}

// Element 0 is unused, so the entries number size - 1. In an unfinished season (state not 2) the
// current season's entry must be empty or NO CHAMPION. Once state is 2, it must equal the text
// championText builds from the played championship game.
void checkChampions(const LoadedLeague& lg, Findings& findings) {
    const std::string file = lg.fileName(leaguefiles::ChampionsExt);
    const int season = lg.league->season;
    const int count = static_cast<int>(lg.champions.size()) - 1;
    // max(season, 1) lets a league in season 0 still hold one entry. For example, 3 entries in
    // season 2 are reported, and nothing else about champions is checked.
    if (count > std::max(season, 1)) {
        findings.add(file, "holds " + std::to_string(count) + " champions in season " +
                               std::to_string(season));
        return;
    }
    const std::string stored =
        count >= season ? lg.champions[static_cast<size_t>(season)].text() : "";
    if (lg.league->state != 2) {
        if (!stored.empty() && stored != "NO CHAMPION")
            findings.add(file, "names the champion of season " + std::to_string(season) +
                                   ", which is not finished");
        return;
    }
    // Without schedule or teams no expected text can be built, and their loss is already a
    // finding.
    if (lg.schedule.empty() || lg.teams.empty()) return;
    const auto result = championship(lg);
    if (!result) return;  // the schedule check reports the state
    const std::string expected = season::championText(
        season::fullTeamName(lg.teams[static_cast<size_t>(result->visitorTeam)]),
        season::fullTeamName(lg.teams[static_cast<size_t>(result->homeTeam)]), *result);
    leaguefiles::ChampionRecord want;
    // Passing the expected text through a ChampionRecord compares it in the form the record
    // stores, as stored was read.
    want.setText(expected);
    if (stored != want.text())
        findings.add(file, "season " + std::to_string(season) + " champion \"" + stored +
                               "\", the championship game gives \"" + want.text() + "\"");
}

}  // namespace

void checkRecords(const LoadedLeague& lg, Findings& findings) {
    // Weeks, team count and season all come from the league file, so nothing here runs without it.
    // Champions are checked only when their file loaded.
    if (!lg.league) return;
    checkBooks(lg, findings);
    if (!lg.champions.empty()) checkChampions(lg, findings);
}

}  // namespace leaguecheck
