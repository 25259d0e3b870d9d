/*
 * Checks the fixed-size record file. Records are numbered from 1, and writeRecord replaces one in
 * place or appends exactly one past the end. readAll, readRecord, recordCount and writeRecord
 * refuse a file whose length is not a whole number of records. writeAll goes through a temporary
 * file, which is removed again when the final rename fails, so a failed write leaves no file
 * behind.
 */
#include "leaguefiles/record_file.h"

#include <gtest/gtest.h>

#include "leaguefiles/error.h"
#include "leaguefiles/schedule_record.h"
#include "temp_dir.h"

TEST(RecordFile, WriteAllThenReadAndUpdateInPlace) {
    TempDir dir;
    const auto file = dir.path / "X.sch";
    std::vector<leaguefiles::ScheduleRecord> all;
    for (int k = 1; k <= 5; ++k)
        all.push_back(leaguefiles::ScheduleRecord::make('-', k, k + 1, 0, 0));
    leaguefiles::writeAll(file, all);
    // A ScheduleRecord is 11 bytes, so five records make a 55-byte file.
    EXPECT_EQ(leaguefiles::recordCount(file, leaguefiles::ScheduleRecord::Size), 5);

    leaguefiles::writeRecord(file, 3, leaguefiles::ScheduleRecord::make('4', 3, 4, 21, 17));
    EXPECT_EQ(leaguefiles::readRecord<leaguefiles::ScheduleRecord>(file, 3).homeScore(), 17);
    EXPECT_EQ(leaguefiles::readRecord<leaguefiles::ScheduleRecord>(file, 4).visitor(), 4);
    // Record 6 is one past the last of five, so it is appended; a record further out is refused,
    // as the two-record file below shows.
    leaguefiles::writeRecord(file, 6,
                             leaguefiles::ScheduleRecord::make('-', 9, 8, 0, 0));  // appends
    const auto back = leaguefiles::readAll<leaguefiles::ScheduleRecord>(file);
    ASSERT_EQ(back.size(), 6u);
    EXPECT_EQ(back[0].bytes, all[0].bytes);
    EXPECT_EQ(back[5].home(), 8);
}

TEST(RecordFile, BadFilesAreErrorsAndNothingIsWritten) {
    TempDir dir;
    const auto missing = dir.path / "NONE.tms";
    EXPECT_THROW(leaguefiles::readRecord<leaguefiles::ScheduleRecord>(missing, 1),
                 leaguefiles::FileError);
    EXPECT_THROW(leaguefiles::readAll<leaguefiles::ScheduleRecord>(missing),
                 leaguefiles::FileError);

    // 27 bytes hold two 11-byte records and 5 bytes left over, so counting refuses the file while
    // whole records 1 and 2 stay readable.
    const std::string truncated(11 * 2 + 5, '-');  // two records and a short one
    const auto file = dir.write("T.sch", truncated);
    EXPECT_THROW(leaguefiles::recordCount(file, 11), leaguefiles::FileError);
    EXPECT_THROW(leaguefiles::readAll<leaguefiles::ScheduleRecord>(file), leaguefiles::FileError);
    EXPECT_THROW(leaguefiles::readRecord<leaguefiles::ScheduleRecord>(file, 3),
                 leaguefiles::FileError);
    EXPECT_NO_THROW(leaguefiles::readRecord<leaguefiles::ScheduleRecord>(file, 2));
    // Writing is refused even to record 1 of a file with a partial record, and the file keeps its
    // bytes.
    EXPECT_THROW(leaguefiles::writeRecord(file, 1, leaguefiles::ScheduleRecord{}),
                 leaguefiles::FileError);
    EXPECT_EQ(dir.read("T.sch"), truncated);

    const auto good = dir.write("G.sch", std::string(22, '-'));
    // Record 0 is refused because numbering starts at 1; record 4 of a two-record file would leave
    // a gap at record 3.
    EXPECT_THROW(leaguefiles::readRecord<leaguefiles::ScheduleRecord>(good, 0),
                 leaguefiles::FileError);
    EXPECT_THROW(leaguefiles::writeRecord(good, 4, leaguefiles::ScheduleRecord{}),
                 leaguefiles::FileError);
    EXPECT_EQ(dir.read("G.sch"), std::string(22, '-'));
}

TEST(RecordFile, FailedReplaceLeavesNoTrace) {
    TempDir dir;
    // The parent folder does not exist, so the temporary file cannot be created.
    EXPECT_THROW(leaguefiles::writeAll(dir.path / "gone" / "K.sch",
                                       std::vector<leaguefiles::ScheduleRecord>(2)),
                 leaguefiles::FileError);
    // The target is a folder: the rename fails and the temporary file is removed again.
    std::filesystem::create_directories(dir.path / "D.sch" / "inside");
    EXPECT_THROW(
        leaguefiles::writeAll(dir.path / "D.sch", std::vector<leaguefiles::ScheduleRecord>(2)),
        leaguefiles::FileError);
    std::vector<std::string> entries;
    for (const auto& e : std::filesystem::directory_iterator(dir.path))
        entries.push_back(e.path().filename().string());
    // Only the folder made above remains, so neither failed writeAll left a temporary file.
    EXPECT_EQ(entries, std::vector<std::string>{"D.sch"});
}
