/*
 * Builds the champion line and puts the season close (the champions file and league state 2) into
 * a league change. closeSeason runs this as a change of its own. putSeasonClose can also be added
 * to a change that is already open.
 */
#include "gameday/season/season_close.h"

#include <filesystem>

#include "gameday/season/week_view.h"
#include "leaguefiles/error.h"
#include "leaguefiles/league_change.h"
#include "leaguefiles/record_file.h"

namespace season {

std::string fullTeamName(const leaguefiles::TeamRecord& team) {
    return team.city() + " " + team.nickname();
}

std::string championText(const std::string& visitorName, const std::string& homeName,
                         const ChampionshipResult& r) {
    // A tied score lists the home team first.
    const bool visitorWon = r.visitorScore > r.homeScore;
    std::string text = (visitorWon ? visitorName : homeName) +
                       withSignPlace(visitorWon ? r.visitorScore : r.homeScore) + "   " +
                       (visitorWon ? homeName : visitorName) +
                       withSignPlace(visitorWon ? r.homeScore : r.visitorScore);
    if (r.overtime) {
        text += "  (OT";
        // Quarter 5 gives "  (OT) " and quarter 6 gives "  (OT2) ".
        if (r.quarter - 4 > 1) text += std::to_string(r.quarter - 4);
        text += ") ";
    }
    return text;
}

std::vector<leaguefiles::ChampionRecord> championsWith(
    std::vector<leaguefiles::ChampionRecord> champions, int season, const std::string& text) {
    if (season < 1)
        throw leaguefiles::FileError("Season " + std::to_string(season) +
                                     " cannot hold a champion");
    // For season 3 with one record, two "NO CHAMPION" records are added and the third is then set.
    // A record that already exists for the season is overwritten.
    while (static_cast<int>(champions.size()) < season) {
        leaguefiles::ChampionRecord none;
        none.setText("NO CHAMPION");
        champions.push_back(none);
    }
    champions[season - 1].setText(text);
    return champions;
}

void putSeasonClose(leaguefiles::LeagueChange& change, const SeasonLeague& lg,
                    const std::string& text) {
    const std::filesystem::path champions = lg.file(leaguefiles::ChampionsExt);
    std::vector<leaguefiles::ChampionRecord> records;
    // A missing champions file counts as empty.
    if (std::filesystem::exists(champions)) records = leaguefiles::readChampions(champions);
    change.putAll(champions, championsWith(std::move(records), lg.league.season, text));
    leaguefiles::League league = lg.league;
    league.state = 2;
    change.replace(lg.file("lge"), leaguefiles::leagueCommaForm(league));
}

void closeSeason(SeasonLeague& lg, const ChampionshipResult& result) {
    const int n = lg.league.teams;
    if (result.visitorTeam < 1 || result.visitorTeam > n || result.homeTeam < 1 ||
        result.homeTeam > n)
        throw leaguefiles::FileError(
            "The championship game names a team that is not in the league");
    const std::string text = championText(fullTeamName(lg.teams[result.visitorTeam]),
                                          fullTeamName(lg.teams[result.homeTeam]), result);
    // The league file is reread inside the change. lg is updated only after the change has landed,
    // so a throw leaves lg as it was.
    SeasonLeague now = lg;
    leaguefiles::changeLeague(lg.dir, [&](leaguefiles::LeagueChange& change) {
        now.league = leaguefiles::readLeague(lg.file("lge"));
        putSeasonClose(change, now, text);
    });
    lg.league = now.league;
    lg.league.state = 2;
}

}  // namespace season
