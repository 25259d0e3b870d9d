/*
 * Works on the state of the league settings form. chooseSize sets the team count and division
 * count from a known size and enables that many division boxes. boxColour colours a box by whether
 * it is enabled and by its half. settingsForEdit fills a form from an existing league, and
 * saveSettings turns a form back into a League. saveLeagueEdit writes only the title and division
 * names back to the league file.
 */
#include "commissioner/league_settings.h"

#include "leaguefiles/league_change.h"

namespace commissioner {

void chooseSize(LeagueSettings& form, int teams) {
    const auto size = leaguefiles::leagueSize(teams);
    // A team count with no known size leaves the form unchanged.
    if (!size) return;
    form.teams = teams;
    form.divisions = size->divisions;
    for (int i = 0; i < 8; ++i) {
        // With 4 divisions, boxes 0 to 3 are enabled and the names of boxes 4 to 7 are reset to
        // NoName.
        form.enabled[i] = i < form.divisions;
        if (!form.enabled[i]) form.divisionNames[i] = NoName;
    }
}

BoxColour boxColour(const LeagueSettings& form, int box) {
    if (box < 1 || box > 8 || !form.enabled[box - 1]) return BoxColour::Grey;
    // Boxes are numbered from 1; with 4 divisions, boxes 1 and 2 are blue and 3 and 4 are red.
    return box <= form.divisions / 2 ? BoxColour::Blue : BoxColour::Red;
}

std::optional<LeagueSettings> settingsForEdit(const leaguefiles::League& league) {
    if (!leaguefiles::leagueSize(league.teams)) return std::nullopt;
    LeagueSettings form;
    form.title = league.title;
    form.divisionNames = league.divisionNames;
    chooseSize(form, league.teams);
    form.sizeLocked = true;
    return form;
}

std::optional<leaguefiles::League> saveSettings(const LeagueSettings& form,
                                                const leaguefiles::League& base) {
    const auto size = leaguefiles::leagueSize(form.teams);
    if (!size) return std::nullopt;
    leaguefiles::League league = base;
    league.title = form.title;
    league.teams = size->teams;
    league.weeks = size->weeks;
    league.divisions = size->divisions;
    league.teamsPerDivision = size->teamsPerDivision;
    for (int i = 0; i < 8; ++i)
        league.divisionNames[i] = form.enabled[i] ? form.divisionNames[i] : std::string(NoName);
    return league;
}

void saveLeagueEdit(const std::filesystem::path& dir, const std::filesystem::path& file,
                    const leaguefiles::League& edited) {
    leaguefiles::changeLeague(dir, [&](leaguefiles::LeagueChange& change) {
        // The file is read again inside the change, so only the edited title and division names
        // replace what is on disk; every other field keeps its current value.
        leaguefiles::League league = leaguefiles::readLeague(file);
        league.title = edited.title;
        league.divisionNames = edited.divisionNames;
        change.replace(file, leaguefiles::leagueLineForm(league));
    });
}

}  // namespace commissioner
