/*
 * Checks report text output: numbers get a place for the sign, and titles join the name, the
 * season and optionally the week. writeReport writes a blank line, the title and each line, all
 * ending in CR LF, and either appends to the file or replaces it. Bad targets fail without
 * creating anything, and box log names carry three digits of the season.
 */
#include "leaguefiles/report_output.h"

#include <gtest/gtest.h>

#include "leaguefiles/box_log.h"
#include "leaguefiles/error.h"
#include "temp_dir.h"

TEST(ReportOutput, TitleAndSignPlace) {
    EXPECT_EQ(leaguefiles::withSignPlace(3), " 3");
    EXPECT_EQ(leaguefiles::withSignPlace(-2), "-2");
    EXPECT_EQ(leaguefiles::reportTitle("Rushing", 3), "Rushing  Season  3");
    EXPECT_EQ(leaguefiles::reportTitle("Game Statistics", 12, 5),
              "Game Statistics  Season  12  Week  5");
}

TEST(ReportOutput, AppendTwiceThenReplace) {
    TempDir dir;
    const auto file = dir.path / "Box003.log";
    leaguefiles::writeReport(file, leaguefiles::WriteMode::Append, "G1", {"a\tb", "c"});
    leaguefiles::writeReport(file, leaguefiles::WriteMode::Append, "G2", {"d"});
    // Each appended block starts with its own blank line, so consecutive games stay apart.
    EXPECT_EQ(dir.read("Box003.log"), "\r\nG1\r\na\tb\r\nc\r\n\r\nG2\r\nd\r\n");
    leaguefiles::writeReport(file, leaguefiles::WriteMode::Replace, "G3", {});
    EXPECT_EQ(dir.read("Box003.log"), "\r\nG3\r\n");
    leaguefiles::writeReport(dir.path / "new.txt", leaguefiles::WriteMode::Replace, "T", {"x"});
    EXPECT_EQ(dir.read("new.txt"), "\r\nT\r\nx\r\n");
}

TEST(ReportOutput, BadTargetsFailAndWriteNothing) {
    TempDir dir;
    for (const auto& target :
         {std::filesystem::path(), dir.path / "NFLArchive" / "Box001.log", dir.path}) {
        for (auto mode : {leaguefiles::WriteMode::Append, leaguefiles::WriteMode::Replace})
            EXPECT_THROW(leaguefiles::writeReport(target, mode, "T", {"x"}), leaguefiles::FileError)
                << target;
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.path));
}

TEST(BoxLog, Names) {
    EXPECT_EQ(leaguefiles::boxLogName(12), "Box012.log");
    EXPECT_EQ(leaguefiles::boxEventsName(12), "Box012_events.txt");
    // Seasons above 999 keep only the last three digits: 1234 gives Box234.log.
    EXPECT_EQ(leaguefiles::boxLogName(1234), "Box234.log");
}
