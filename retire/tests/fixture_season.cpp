/*
 * Builds and writes test seasons. fixtureSeason makes an in-memory league of the requested team
 * count with numbered cities, nicknames, names and shirt numbers. Every player is given the
 * position of his slot and the same ratings text, years and injury text. writeSeason stores such a
 * season under the league's file names, together with the two name lists. Folder gives each test
 * its own emptied temporary directory and removes it afterwards.
 */
#include "retire/tests/fixture_season.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "leaguefiles/depth_chart.h"
#include "leaguefiles/file_io.h"
#include "leaguefiles/record_file.h"

namespace retire::testing {
namespace {

// stem and number, appended (g++ 12 warns falsely on literal + std::string here).
std::string numbered(const char* stem, int n) {
    return std::string(stem).append(std::to_string(n));
}

}  // namespace

Season fixtureSeason(int teams, const std::string& ratings, int years) {
    Season s;
    s.name = "TEST";
    s.league.teams = teams;
    // The team count must be one that leagueSize knows, which fixes the weeks and divisions.
    const auto size = leaguefiles::leagueSize(teams);
    s.league.weeks = size->weeks;
    s.league.divisions = size->divisions;
    s.league.teamsPerDivision = size->teamsPerDivision;
    s.league.state = 2;
    s.teams.resize(teams);
    for (int t = 1; t <= teams; ++t) {
        s.teams[t - 1].setCity(numbered("City", t));
        s.teams[t - 1].setNickname(numbered("Team", t));
        s.teams[t - 1].setSettings("322222");
    }
    s.players.resize(teams * leaguefiles::SlotsPerTeam);
    for (int r = 1; r <= teams * leaguefiles::SlotsPerTeam; ++r) {
        leaguefiles::PlayerRecord& p = s.players[r - 1];
        // Each record takes the group code of its slot, so positions match the depth chart from
        // the start.
        p.setPosition(leaguefiles::groupOfSlot(leaguefiles::teamSlotOfRecord(r).slot).code);
        // Names F<record> and L<record> make every record traceable, as the depth order test does
        // with first names such as F52.
        p.setFirstName(numbered("F", r));
        p.setLastName(numbered("L", r));
        // The shirt number is the slot number.
        p.setNumber(leaguefiles::teamSlotOfRecord(r).slot);
        p.setYears(years);
        p.setRatingsText(ratings);
        p.setInjuryText("2   ");
    }
    return s;
}

void writeSeason(const std::filesystem::path& dir, const Season& season) {
    leaguefiles::writeLeagueName(dir, season.name);
    leaguefiles::writeLeagueLineForm(leaguefiles::leagueFilePath(dir, season.name, "lge"),
                                     season.league);
    leaguefiles::writeAll(leaguefiles::leagueFilePath(dir, season.name, "tms"), season.teams);
    leaguefiles::writeAll(leaguefiles::leagueFilePath(dir, season.name, "pla"), season.players);
    // Fixed fields of ten characters: three first names and two last names, whose initials A..C
    // and D..E the rookie report pattern relies on.
    leaguefiles::replaceFile(dir / "name1.rdm", "Ann       Bea       Cid       ");
    leaguefiles::replaceFile(dir / "name2.rdm", "Doe       Eck       ");
}

Folder::Folder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the test name keep parallel runs and tests from sharing a folder.
    path = std::filesystem::temp_directory_path() /
           ("retire_" + std::to_string(::getpid()) + "_" + info->name());
    // Clears anything already at that path before the test writes there.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
}

Folder::~Folder() {
    // The error_code overload keeps the destructor from throwing.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

}  // namespace retire::testing
