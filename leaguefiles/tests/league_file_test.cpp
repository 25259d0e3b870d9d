/*
 * Checks the league file in its two written forms, its defaults and cleaned names, its errors, a
 * read of the first seven fields only, the league name kept in league.id1, case-blind path lookup,
 * and the size table with the division and conference arithmetic built on it.
 */
#include "leaguefiles/league_file.h"

#include <gtest/gtest.h>

#include "leaguefiles/error.h"
#include "leaguefiles/league_dir.h"
#include "temp_dir.h"

namespace {

// Seven numbers and texts plus eight division names make the fifteen values; unused divisions get
// "no name", as the defaults do.
leaguefiles::League sixteenTeams() {
    leaguefiles::League l;
    l.state = 1;
    l.season = 3;
    l.title = "Big Sky Football League";
    l.teams = 16;
    l.weeks = 16;
    l.divisions = 4;
    l.teamsPerDivision = 4;
    // Names beyond the four divisions in use are still written and read back.
    l.divisionNames = {"North Rim", "South",   "East",    "West",
                       "no name",   "no name", "no name", "no name"};
    return l;
}

// Compares all fifteen values one by one, so a failure names the field that differs.
void expectSame(const leaguefiles::League& a, const leaguefiles::League& b) {
    EXPECT_EQ(a.state, b.state);
    EXPECT_EQ(a.season, b.season);
    EXPECT_EQ(a.title, b.title);
    EXPECT_EQ(a.teams, b.teams);
    EXPECT_EQ(a.weeks, b.weeks);
    EXPECT_EQ(a.divisions, b.divisions);
    EXPECT_EQ(a.teamsPerDivision, b.teamsPerDivision);
    EXPECT_EQ(a.divisionNames, b.divisionNames);
}

}  // namespace

TEST(LeagueFile, BothFormsReadBackTheSameFifteenValues) {
    TempDir dir;
    const leaguefiles::League league = sixteenTeams();
    leaguefiles::writeLeagueLineForm(dir.path / "A.lge", league);
    leaguefiles::writeLeagueCommaForm(dir.path / "B.lge", league);
    expectSame(leaguefiles::readLeague(dir.path / "A.lge"), league);
    expectSame(leaguefiles::readLeague(dir.path / "B.lge"), league);
    // The comma form puts the first seven values on one line, the title quoted; the 42 characters
    // end with the quote that opens the first division name.
    EXPECT_EQ(dir.read("B.lge").substr(0, 42), "1,3,\"Big Sky Football League\",16,16,4,4\r\n\"");
    // The line form gives each number its own CRLF line with a blank on each side.
    EXPECT_EQ(dir.read("A.lge").substr(0, 10), " 1 \r\n 3 \r\n");
}

TEST(LeagueFile, DefaultEightTeamLeague) {
    TempDir dir;
    // A default League is written and read back to show its values.
    leaguefiles::writeLeagueLineForm(dir.path / "NFL.lge", leaguefiles::League{});
    const leaguefiles::League l = leaguefiles::readLeague(dir.path / "NFL.lge");
    EXPECT_EQ(l.title, "New League");
    EXPECT_EQ(l.teams, 8);
    EXPECT_EQ(l.weeks, 14);
    EXPECT_EQ(l.divisions, 2);
    EXPECT_EQ(l.teamsPerDivision, 4);
    EXPECT_EQ(l.divisionNames[0], "Nebula");
    EXPECT_EQ(l.divisionNames[1], "Astral");
    // Divisions 3..8 are unused in a two-division league.
    for (int d = 2; d < 8; ++d) EXPECT_EQ(l.divisionNames[d], "no name");
}

TEST(LeagueFile, NamesThatWouldSplitOrEndAFieldAreCleanedOnWriting) {
    TempDir dir;
    leaguefiles::League league;
    // Leading and trailing blanks, quotes and commas in the title are all expected to go.
    league.title = "  The \"Big\", Bold League ";
    league.divisionNames[0] = "North, East";
    league.divisionNames[2] = "Two\r\nLines";
    // Each form gets the same input and must read back the same cleaned values.
    for (auto write : {leaguefiles::writeLeagueLineForm, leaguefiles::writeLeagueCommaForm}) {
        write(dir.path / "X.lge", league);
        const leaguefiles::League back = leaguefiles::readLeague(dir.path / "X.lge");
        EXPECT_EQ(back.title, "The Big Bold League");
        EXPECT_EQ(back.divisionNames[0], "North East");
        // Division 2 was left alone, so it keeps its default.
        EXPECT_EQ(back.divisionNames[1], "Astral");
        EXPECT_EQ(back.divisionNames[2], "TwoLines");
        EXPECT_EQ(back.divisionNames[7], "no name");
    }
}

TEST(LeagueFile, DamagedFilesAreClearErrors) {
    TempDir dir;
    const auto missing = dir.path / "NONE.lge";
    EXPECT_THROW(leaguefiles::readLeague(missing), leaguefiles::FileError);
    // The second field is "one", not a number; the error must name the file.
    const auto nonNumeric = dir.write("BAD.lge", " 0 \r\n one \r\nTitle\r\n 8 \r\n");
    try {
        leaguefiles::readLeague(nonNumeric);
        FAIL();
    } catch (const leaguefiles::FileError& e) {
        EXPECT_NE(std::string(e.what()).find("BAD.lge"), std::string::npos) << e.what();
    }
    // Only two of the eight division names follow the first line.
    const auto shortFile = dir.write("SHORT.lge", "0,1,\"T\",8,14,2,4\r\n\"a\",\"b\"\r\n");
    EXPECT_THROW(leaguefiles::readLeague(shortFile), leaguefiles::FileError);
    // Record files are sized from these numbers, so a size outside the table is refused.
    const auto oddSize = dir.write("ODD.lge", "0,1,\"T\",8,14,2,0\r\n1,2,3,4,5,6,7,8\r\n");
    EXPECT_THROW(leaguefiles::readLeague(oddSize), leaguefiles::FileError);
}

TEST(LeagueFile, FieldsOneToSevenServeAReaderThatNeedsOnlyThem) {
    TempDir dir;
    const auto head =
        dir.write("HEAD.lge", " 0 \r\n 3 \r\nShort League\r\n 16 \r\n 16 \r\n 4 \r\n 4 \r\n");
    // UpToSize reads fields one to seven and stops, so the missing names do not matter.
    const leaguefiles::League l =
        leaguefiles::readLeague(head, leaguefiles::LeagueFields::UpToSize);
    EXPECT_EQ(l.season, 3);
    EXPECT_EQ(l.title, "Short League");
    EXPECT_EQ(l.teams, 16);
    EXPECT_EQ(l.teamsPerDivision, 4);
    // A reader of all fifteen still finds the file too short.
    EXPECT_THROW(leaguefiles::readLeague(head), leaguefiles::FileError);
    // The size is checked whatever is read.
    EXPECT_THROW(leaguefiles::readLeague(dir.write("BAD.lge", "0,1,\"T\",8,16,2,4\r\n"),
                                         leaguefiles::LeagueFields::UpToSize),
                 leaguefiles::FileError);
}

TEST(LeagueFile, LeagueNameMustNotReachOtherFolders) {
    TempDir dir;
    // Names of up to eight characters, a blank inside included, are accepted.
    for (const char* good : {"A", "KRO1", "ABCDEFGH", "MY LG"}) {
        dir.write("league.id1", std::string(good) + "\r\n");
        EXPECT_EQ(leaguefiles::readLeagueName(dir.path), good);
    }
    const std::string huge(10'000'000, 'X');
    // Refused: folder parts, a separator of either kind, a dot, nine characters, quotes, a control
    // character and ten million characters.
    for (const std::string& bad :
         {std::string("../ROB"), std::string("/tmp/ROB"), std::string("A\\B"),
          std::string("ROB.LGE"), std::string("NINECHARS"), std::string("\"\""),
          std::string("A\x01"), huge}) {
        dir.write("league.id1", bad + "\r\n");
        try {
            leaguefiles::readLeagueName(dir.path);
            ADD_FAILURE() << bad.substr(0, 20);
        } catch (const leaguefiles::FileError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("Bad league name"), std::string::npos) << what;
            EXPECT_NE(what.find("league.id1"), std::string::npos) << what;
            // A huge name is quoted only in part.
            EXPECT_LT(what.size(), 300u);
        }
    }
}

TEST(LeagueFile, PointerAndPathsResolveWithoutCase) {
    TempDir dir;
    // The name is written with CRLF, as the read below shows.
    leaguefiles::writeLeagueName(dir.path, "KRO1");
    EXPECT_EQ(dir.read("league.id1"), "KRO1\r\n");
    EXPECT_EQ(leaguefiles::readLeagueName(dir.path), "KRO1");
    // An upper-case pointer file is found when the lower-case one is gone; blanks are trimmed and
    // text after a comma ignored.
    dir.write("LEAGUE.ID1", "  OTHER  ,ignored\r\n");
    std::filesystem::remove(dir.path / "league.id1");
    EXPECT_EQ(leaguefiles::readLeagueName(dir.path), "OTHER");

    dir.write("NAME.LGE", "");
    std::filesystem::create_directory(dir.path / "NAMEarchive");
    // An existing entry is matched whatever its case and returned as spelled on disk.
    EXPECT_EQ(leaguefiles::resolve(dir.path, "name.lge"), dir.path / "NAME.LGE");
    EXPECT_EQ(leaguefiles::leagueFilePath(dir.path, "name", "lge"), dir.path / "NAME.LGE");
    EXPECT_EQ(leaguefiles::archiveFolder(dir.path, "NAME"), dir.path / "NAMEarchive");
    // A file that does not exist yet keeps the spelling asked for.
    EXPECT_EQ(leaguefiles::leagueFilePath(dir.path, "NAME", "tms"), dir.path / "NAME.tms");
    // A folder that does not exist leaves the path as joined.
    EXPECT_EQ(leaguefiles::resolve(dir.path / "missing", "x"), dir.path / "missing" / "x");
}

TEST(LeagueFile, SizesDivisionsAndConferences) {
    // Twenty teams have no entry in the size table.
    EXPECT_FALSE(leaguefiles::leagueSize(20));
    const leaguefiles::LeagueSize s = *leaguefiles::leagueSize(30);
    EXPECT_EQ(s.weeks, 16);
    EXPECT_EQ(s.divisions, 6);
    EXPECT_EQ(s.teamsPerDivision, 5);
    leaguefiles::League l;
    l.teams = 30;
    l.weeks = 16;
    l.divisions = 6;
    l.teamsPerDivision = 5;
    // Teams count from 1 in runs of five, so team 5 ends division 1 and team 6 starts division 2.
    EXPECT_EQ(leaguefiles::divisionOf(l, 5), 1);
    EXPECT_EQ(leaguefiles::divisionOf(l, 6), 2);
    // Thirty teams split into conferences of 15: team 15 ends the first, team 16 starts the
    // second.
    EXPECT_EQ(leaguefiles::conferenceOf(l, 15), 1);
    EXPECT_EQ(leaguefiles::conferenceOf(l, 16), 2);
    // Division 6 holds the last five teams, 26 to 30.
    EXPECT_EQ(leaguefiles::teamsOfDivision(l, 6), (std::vector<int>{26, 27, 28, 29, 30}));
}
