/*
 * Runs commissioner::createLeague in a temporary folder filled with fixture templates and checks
 * the league it writes: file sizes, reset statistics, player and schedule contents, the order of
 * random draws, the choice of template teams, and overwrite and failure handling. Each Creation
 * test gets a fresh folder in SetUp, has the templates written into it, and has it removed in
 * TearDown. Scripted Random sources fix every draw so that expected values can be traced, and
 * remaining() == 0 proves the exact number of draws was used. The failure tests compare the folder
 * listing before and after to show that no half-written league is left.
 */
#include "commissioner/league_creation.h"

#include <gtest/gtest.h>

#include <fstream>

#include "commissioner/tests/template_fixture.h"
#include "leaguefiles/error.h"
#include "leaguefiles/player_record.h"
#include "leaguefiles/record_file.h"
#include "leaguefiles/records_file.h"
#include "leaguefiles/schedule_record.h"
#include "leaguefiles/stat_index.h"
#include "leaguefiles/team_record.h"

namespace fs = std::filesystem;

namespace {

// Builds a creation request with only the team count and league name set; tests change the other
// NewLeague fields (rename, resetYears, overwrite, placement) themselves.
commissioner::NewLeague request(int teams, const std::string& name = "NEW") {
    commissioner::NewLeague r;
    r.league.teams = teams;  // weeks and divisions follow from the size table
    r.name = name;
    return r;
}

class Creation : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is unique to this process and call, so tests never see each other's files;
        // writeTemplates then installs 32 teams, 1600 players, both name lists and every schedule
        // template.
        dir = fixture::freshFolder("create");
        fixture::writeTemplates(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Reads every player record of the named league's .pla file in place order, 50 records per
    // place, so index 50 is the first player of place 2.
    std::vector<leaguefiles::PlayerRecord> players(const std::string& name = "NEW") {
        return leaguefiles::readAll<leaguefiles::PlayerRecord>(dir / (name + ".pla"));
    }
    // Every entry of the league directory that is not an installation file.
    std::vector<std::string> leagueEntries() {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir)) {
            const std::string n = e.path().filename().string();
            // Skips the fixture's templates and name lists (names starting with "name", and any
            // .sea schedule), leaving only what creation made plus league.id1.
            if (n != "teams.tmx" && n != "players.plx" && n.rfind("name", 0) != 0 &&
                n.find(".sea") == std::string::npos)
                out.push_back(n);
        }
        // Sorted so that listings compare equal whatever order the directory gives.
        std::sort(out.begin(), out.end());
        return out;
    }

    fs::path dir;
};

TEST_F(Creation, EightTeamLeagueWritesEveryFileWithItsSize) {
    leaguefiles::Random rng(5);
    commissioner::createLeague(dir, request(8), rng);

    EXPECT_EQ(leaguefiles::readLeagueName(dir), "NEW");
    const leaguefiles::League league = leaguefiles::readLeague(dir / "NEW.lge");
    EXPECT_EQ(league.state, 0);
    EXPECT_EQ(league.season, 1);
    EXPECT_EQ(league.title, "New League");
    EXPECT_EQ(league.teams, 8);
    EXPECT_EQ(league.weeks, 14);
    EXPECT_EQ(league.divisions, 2);
    EXPECT_EQ(league.teamsPerDivision, 4);
    EXPECT_EQ(league.divisionNames[0], "Nebula");
    EXPECT_EQ(league.divisionNames[1], "Astral");

    // Expected byte sizes: 8 teams of 628 bytes; 8 × 50 = 400 players of 220 bytes; 18 weeks (14
    // plus 4 more) of 4 games at 11 bytes; one 80-byte champion record; and 100 or 120 entries in
    // each record file.
    const std::pair<const char*, uintmax_t> sizes[] = {
        {"tms", 8 * 628},  {"pla", 400 * 220}, {"sch", (14 + 4) * 4 * 11}, {"chm", 80},
        {"irg", 100 * 60}, {"irp", 100 * 60},  {"irc", 100 * 60},          {"irs", 100 * 60},
        {"trg", 120 * 40}, {"trp", 120 * 40},  {"trc", 120 * 40},          {"trs", 120 * 40}};
    for (const auto& [ext, bytes] : sizes)
        EXPECT_EQ(fs::file_size(dir / (std::string("NEW.") + ext)), bytes) << ext;
    EXPECT_TRUE(fs::is_directory(dir / "NEWArchive"));
    // The last entry of each record file (100 and 120) is read, so the whole file must have been
    // filled with its placeholder holder.
    EXPECT_EQ(leaguefiles::readAll<leaguefiles::ChampionRecord>(dir / "NEW.chm")[0].text(),
              "NO CHAMPION");
    EXPECT_EQ(
        leaguefiles::readRecord<leaguefiles::IndividualRecord>(dir / "NEW.irs", 100).playerName(),
        "Nobody");
    EXPECT_EQ(leaguefiles::readRecord<leaguefiles::TeamBestRecord>(dir / "NEW.trc", 120).opponent(),
              "No Team");

    // Template teams 1..8 at places 1..8, statistics reset with -999 at the longest plays.
    const auto teams = leaguefiles::readAll<leaguefiles::TeamRecord>(dir / "NEW.tms");
    // Under the default placement, templates 1..8 land at places 1..8; own(1) drops from the
    // fixture's 77 to 0, and the longest-rush slot holds stat::None.
    for (int j = 1; j <= 8; ++j) {
        EXPECT_EQ(teams[j - 1].city(), "City" + std::to_string(j));
        EXPECT_EQ(teams[j - 1].settings().substr(0, 6), "123321");
        EXPECT_EQ(teams[j - 1].own(1), 0);
        EXPECT_EQ(teams[j - 1].own(leaguefiles::stat::LongestRush), leaguefiles::stat::None);
    }
    const auto all = players();
    EXPECT_EQ(all[0].number(), 99);  // template number 0
    EXPECT_EQ(all[1].number(), 99);  // template number 120
    EXPECT_EQ(all[2].number(), 3);
    EXPECT_EQ(all[50].firstName(), "F2");  // record 51: team 2, slot 1
    // Every player's years fall in 0..15 although the template says 30, injuries and stat 2 are
    // reset, and ratings stay as written because rename is off.
    for (const auto& p : all) {
        ASSERT_GE(p.years(), 0);
        ASSERT_LE(p.years(), 15);
        ASSERT_EQ(p.injuryText(), "0   ");
        ASSERT_EQ(p.stat(2), 0);
        ASSERT_EQ(p.ratingsText(), fixture::TemplateRatings);  // no renaming asked for
    }
    const auto schedule = leaguefiles::readAll<leaguefiles::ScheduleRecord>(dir / "NEW.sch");
    // Only the first 14 × 4 = 56 records hold games; later records keep visitor 0, and every
    // record starts unplayed with status '-'.
    for (size_t k = 0; k < schedule.size(); ++k) {
        const bool regular = k < 14 * 4;
        EXPECT_EQ(schedule[k].visitor() != 0, regular) << k;
        EXPECT_EQ(schedule[k].status(), '-');
    }
    // Thirteen league files, the archive folder and the rewritten league.id1, and nothing else.
    EXPECT_EQ(leagueEntries(), (std::vector<std::string>{"NEW.chm", "NEW.irc", "NEW.irg", "NEW.irp",
                                                         "NEW.irs", "NEW.lge", "NEW.pla", "NEW.sch",
                                                         "NEW.tms", "NEW.trc", "NEW.trg", "NEW.trp",
                                                         "NEW.trs", "NEWArchive", "league.id1"}));
}

TEST_F(Creation, DrawsYearsThenNamesAndRatingsThenTheSchedule) {
    // The script lists every draw createLeague makes, in order: three year draws for each of the
    // 400 players; then, per player, a first name, a last name and one draw per rating character;
    // then eight schedule draws.
    std::vector<leaguefiles::PlannedDraw> script;
    for (int r = 0; r < 400; ++r)
        for (int i = 0; i < 3; ++i) script.push_back({6, r == 0 ? 6.0 : 1.0});
    for (int r = 0; r < 400; ++r) {
        script.push_back({fixture::FirstNames, 2});
        script.push_back({fixture::LastNames, 4});
        // Ratings "123450123450123 ": 1 and 5 draw 1..2, 2..4 draw 1..3, 0 and blank none.
        for (char c : std::string(fixture::TemplateRatings)) {
            if (c == '1' || c == '5') script.push_back({2, 2});
            if (c >= '2' && c <= '4') script.push_back({3, 3});
        }
    }
    // One draw per team for the schedule; all draws of 1 give the division orders traced at the
    // end.
    for (int i = 0; i < 8; ++i) script.push_back({4, 1});
    auto rng = leaguefiles::Random::scripted(script);
    commissioner::NewLeague r = request(8);
    r.rename = true;
    commissioner::createLeague(dir, r, rng);
    // Nothing left over proves that the count and order matched; one extra or missing draw would
    // shift every later value.
    EXPECT_EQ(rng.remaining(), 0u);

    const auto all = players();
    EXPECT_EQ(all[0].years(), 15);
    EXPECT_EQ(all[1].years(), 0);
    EXPECT_EQ(all[0].firstName(), "First2");
    EXPECT_EQ(all[399].lastName(), "Last4");
    // 1 -> 2, 2 -> 3, 3 -> 4, 4 -> 5, 5 -> 4, 0 stays, the sixteenth character becomes "0".
    EXPECT_EQ(all[399].ratingsText(), "2345402345402340");
    // Every draw 1: division places [4 1 2 3] and [8 5 6 7]; the template opens with 1a8.
    const auto first = leaguefiles::readRecord<leaguefiles::ScheduleRecord>(dir / "NEW.sch", 1);
    // After the shuffle, place 1 holds team 4 and place 8 holds team 7, so the template's opening
    // 1a8 becomes 4 at 7.
    EXPECT_EQ(first.visitor(), 4);
    EXPECT_EQ(first.home(), 7);
}

// Over 300 seeded calls, each digit 1..5 moves by at most one step and stays within 1..5, 0 and
// non-digits come out as '0', and the length is kept.
TEST(VaryRatings, StaysWithinOneStepAndTheRatingRange) {
    leaguefiles::Random rng(11);
    for (int i = 0; i < 300; ++i) {
        const std::string out = commissioner::varyRatings("0123450 x", rng);
        ASSERT_EQ(out.size(), 9u);
        EXPECT_EQ(out[0], '0');
        EXPECT_TRUE(out[1] == '1' || out[1] == '2') << out;
        EXPECT_TRUE(out[2] >= '1' && out[2] <= '3') << out;
        EXPECT_TRUE(out[4] >= '3' && out[4] <= '5') << out;
        EXPECT_TRUE(out[5] == '4' || out[5] == '5') << out;
        EXPECT_EQ(out.substr(6), "000");  // non-digits count as 0
    }
}

TEST_F(Creation, ResetYearsDrawsNothingForPlayers) {
    // Only the eight schedule draws are scripted; with resetYears no years are drawn, so the
    // script is used up exactly and every player has 0 years.
    std::vector<leaguefiles::PlannedDraw> script(8, leaguefiles::PlannedDraw{4, 2});
    auto rng = leaguefiles::Random::scripted(script);
    commissioner::NewLeague r = request(8);
    r.resetYears = true;
    commissioner::createLeague(dir, r, rng);
    EXPECT_EQ(rng.remaining(), 0u);
    for (const auto& p : players()) ASSERT_EQ(p.years(), 0);
}

TEST_F(Creation, PlacementChoosesTheTemplateTeams) {
    commissioner::NewLeague r = request(8);
    // Swaps the template at place 2 with template 32, so place 2 takes team 32 and its 50 players
    // while place 3 keeps template 3.
    commissioner::exchangePlaces(r.placement, 2, 32);
    leaguefiles::Random rng(3);
    commissioner::createLeague(dir, r, rng);
    const auto teams = leaguefiles::readAll<leaguefiles::TeamRecord>(dir / "NEW.tms");
    EXPECT_EQ(teams[1].city(), "City32");
    EXPECT_EQ(players()[50].firstName(), "F32");
    EXPECT_EQ(players()[100].firstName(), "F3");
}

TEST_F(Creation, TemplatesWithBytesAfterTheirLastRecordAreReadByRecord) {
    // Appends three bytes past the last record of both templates; creation reads records by index,
    // so these bytes do not shift team 2 or its players.
    for (const char* file : {"teams.tmx", "players.plx"})
        std::ofstream(dir / file, std::ios::binary | std::ios::app) << "\r\n\x1a";
    leaguefiles::Random rng(3);
    commissioner::createLeague(dir, request(8), rng);
    EXPECT_EQ(leaguefiles::readAll<leaguefiles::TeamRecord>(dir / "NEW.tms")[1].city(), "City2");
    EXPECT_EQ(players()[50].firstName(), "F2");
}

TEST_F(Creation, OverwriteReplacesTheOldLeagueAndEmptiesItsArchive) {
    // Files of an earlier league OLD in mixed case, a lowercase archive folder with a log, and an
    // id naming another league.
    for (const char* f : {"old.TMS", "OLD.pla", "Old.sch", "OLD.CHM", "old.lge", "OLD.irg"})
        fixture::writeText(dir / f, "stale");
    fs::create_directory(dir / "OLDarchive");
    fixture::writeText(dir / "OLDarchive" / "Box001.log", "old season");
    fixture::writeText(dir / "league.id1", "OTHER\r\n");

    commissioner::NewLeague r = request(16, "OLD");
    r.overwrite = true;
    leaguefiles::Random rng(9);
    commissioner::createLeague(dir, r, rng);

    // The differently cased old files and the lowercase archive are removed rather than left
    // beside the new ones; OLD.pla and OLD.irg already have the new names and are replaced.
    for (const char* gone : {"old.TMS", "Old.sch", "OLD.CHM", "old.lge", "OLDarchive"})
        EXPECT_FALSE(fs::exists(dir / gone)) << gone;
    // 16 teams of 628 bytes shows that OLD.tms comes from the new 16-team league.
    EXPECT_EQ(fs::file_size(dir / "OLD.tms"), 16u * 628u);
    EXPECT_EQ(fs::file_size(dir / "OLD.irg"), 100u * 60u);
    EXPECT_TRUE(fs::is_directory(dir / "OLDArchive"));
    EXPECT_TRUE(fs::is_empty(dir / "OLDArchive"));
    EXPECT_EQ(leaguefiles::readLeagueName(dir), "OLD");
    // Thirteen files, OLDArchive and league.id1.
    EXPECT_EQ(leagueEntries().size(), 15u);  // no staging folder, no old file left over
}

TEST_F(Creation, AnExistingArchiveIsKeptWithoutOverwrite) {
    // Without overwrite, an existing archive folder and its contents survive creation.
    fs::create_directory(dir / "NEWArchive");
    fixture::writeText(dir / "NEWArchive" / "keep.txt", "x");
    leaguefiles::Random rng(2);
    commissioner::createLeague(dir, request(8), rng);
    EXPECT_TRUE(fs::exists(dir / "NEWArchive" / "keep.txt"));
}

TEST_F(Creation, AFailureLeavesThePreviousLeagueActiveAndNothingHalfMade) {
    // league.id1 names another league, so the test can show creation never made the new one
    // active.
    fixture::writeText(dir / "league.id1", "OTHER\r\n");
    const auto before = leagueEntries();

    // A missing schedule template, a missing name list, a short player template.
    fs::remove(dir / "s1t24.sea");
    leaguefiles::Random rng(4);
    // There is no schedule template for 24 teams.
    EXPECT_THROW(commissioner::createLeague(dir, request(24), rng), leaguefiles::FileError);
    commissioner::NewLeague renamed = request(8);
    renamed.rename = true;
    // With rename on, the last-name list is required.
    fs::remove(dir / "name2.rdm");
    EXPECT_THROW(commissioner::createLeague(dir, renamed, rng), leaguefiles::FileError);
    // The player template is cut to 31 teams of 50 records where the fixture wrote 32; even an
    // 8-team league refuses it.
    fs::resize_file(dir / "players.plx", 220 * 50 * 31);
    EXPECT_THROW(commissioner::createLeague(dir, request(8), rng), leaguefiles::FileError);

    // After all three failures the folder listing and the active league are unchanged.
    EXPECT_EQ(leagueEntries(), before);
    EXPECT_EQ(leaguefiles::readLeagueName(dir), "OTHER");
}

TEST_F(Creation, AFailureWhileInstallingPutsTheOldLeagueBack) {
    leaguefiles::Random rng(6);
    // Makes a first 8-team NEW league, then marks another league as active.
    commissioner::createLeague(dir, request(8, "NEW"), rng);
    fixture::writeText(dir / "league.id1", "OTHER\r\n");
    const std::string oldTeams = fixture::readText(dir / "NEW.tms");
    // A file where the archive folder belongs makes the last step fail.
    fs::remove_all(dir / "NEWArchive");
    // A plain file sits where NEWArchive must be created, so the archive step of the 16-team
    // overwrite fails.
    fixture::writeText(dir / "NEWArchive", "in the way");

    commissioner::NewLeague again = request(16, "NEW");
    again.overwrite = true;
    EXPECT_THROW(commissioner::createLeague(dir, again, rng), leaguefiles::FileError);
    // The old 8-team files are back byte for byte, league.id1 still names OTHER, and no extra
    // entries remain.
    EXPECT_EQ(fixture::readText(dir / "NEW.tms"), oldTeams);
    EXPECT_EQ(leaguefiles::readLeague(dir / "NEW.lge").teams, 8);
    EXPECT_EQ(leaguefiles::readLeagueName(dir), "OTHER");
    EXPECT_EQ(leagueEntries().size(), 15u);
}

}  // namespace
