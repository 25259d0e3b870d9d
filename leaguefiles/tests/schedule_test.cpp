/*
 * Checks schedule records, files and templates. An 11-byte record holds a status character, then
 * visitor, home and the two scores as 16-bit numbers, then two reserved bytes. Predicates classify
 * a record by its status and team numbers. A schedule holds (weeks + 4) * teams / 2 records, and
 * readSchedule reads exactly that many. It refuses a short file and rejects team numbers outside
 * the league or a team playing itself, with a message naming the record and the file. Templates
 * are text files of visitor-'a'-home pairs.
 */
#include <gtest/gtest.h>

#include <functional>

#include "golden.h"
#include "leaguefiles/error.h"
#include "leaguefiles/record_file.h"
#include "leaguefiles/schedule_file.h"
#include "leaguefiles/schedule_record.h"
#include "leaguefiles/schedule_template.h"
#include "temp_dir.h"

TEST(Schedule, RecordBytesAndReservedBytesKept) {
    leaguefiles::ScheduleRecord r = leaguefiles::ScheduleRecord::make('-', 3, 7, 0, 0);
    // Status '-' is at 0, the visitor at 1 and the home team at 3; the scores at 5 and 7 and bytes
    // 9 and 10 stay zero.
    EXPECT_EQ(r.bytes, (Golden<11>{}.text(0, 1, "-").i16(1, 3).i16(3, 7).bytes));
    // Bytes 9 and 10 are reserved; the setters below must leave them alone.
    r.bytes[9] = 'x';
    r.bytes[10] = 'y';
    // periodsStatus turns a period count into the status character, '5' for five periods.
    r.setStatus(leaguefiles::periodsStatus(5));
    r.setVisitorScore(24);
    r.setHomeScore(24);
    EXPECT_EQ(r.bytes, (Golden<11>{}
                            .text(0, 1, "5")
                            .i16(1, 3)
                            .i16(3, 7)
                            .i16(5, 24)
                            .i16(7, 24)
                            .text(9, 2, "xy")
                            .bytes));
}

TEST(Schedule, ReadingsOfARecord) {
    struct Case {
        char status;
        int visitor, home;
        bool unplayed, empty, marker, bye, played;
        int periods;
    };
    // '-' with both teams set is a game to play and with either team 0 an empty slot; 'P' with
    // both 0 is a marker and with only the home team a bye; any other status is a played game,
    // whose periods come from a digit status and are 0 for a non-digit such as 'x'.
    const Case cases[] = {
        {'-', 3, 7, true, false, false, false, false, 0},
        {'-', 0, 0, false, true, false, false, false, 0},
        {'-', 4, 0, false, true, false, false, false, 0},
        {'P', 0, 0, false, false, true, false, false, 0},
        {'P', 0, 5, false, false, false, true, false, 0},
        {'6', 2, 8, false, false, false, false, true, 6},
        {'x', 2, 8, false, false, false, false, true, 0},
    };
    for (const Case& c : cases) {
        const auto r = leaguefiles::ScheduleRecord::make(c.status, c.visitor, c.home, 0, 1);
        SCOPED_TRACE(testing::Message() << c.status << c.visitor << "/" << c.home);
        EXPECT_EQ(leaguefiles::isUnplayedGame(r), c.unplayed);
        EXPECT_EQ(leaguefiles::isEmptySlot(r), c.empty);
        EXPECT_EQ(leaguefiles::isMarker(r), c.marker);
        EXPECT_EQ(leaguefiles::isBye(r), c.bye);
        EXPECT_EQ(leaguefiles::isPlayedGame(r), c.played);
        EXPECT_EQ(leaguefiles::periods(r), c.periods);
    }
    EXPECT_EQ(leaguefiles::periodsStatus(12), '1');
    // Zero periods has no status character and throws.
    EXPECT_THROW(leaguefiles::periodsStatus(0), std::out_of_range);
}

TEST(Schedule, Layout) {
    // The count is (weeks + 4) * teams / 2: 18 * 4 = 72 and 20 * 15 = 300.
    EXPECT_EQ(leaguefiles::scheduleRecordCount(14, 8), 72);
    EXPECT_EQ(leaguefiles::scheduleRecordCount(16, 30), 300);
    // Week w's game g is record (w - 1) * teams / 2 + g: week 2, game 1 with 30 teams is 15 + 1 =
    // 16, and week 18, game 4 with 8 teams is 68 + 4 = 72, the last record.
    EXPECT_EQ(leaguefiles::scheduleRecordNumber(2, 1, 30), 16);
    EXPECT_EQ(leaguefiles::scheduleRecordNumber(18, 4, 8), 72);
}

TEST(ScheduleTemplate, NamesAndFields) {
    EXPECT_EQ(leaguefiles::scheduleTemplateName(1, 8), "s1t8.sea");
    EXPECT_EQ(leaguefiles::scheduleTemplateName(12, 32), "s2t32.sea");

    TempDir dir;
    // Fields are separated by commas across lines, with blanks around them ignored. Asking for 2
    // weeks of 8 teams reads 8 pairs, so the fourth line is never parsed.
    const auto file = dir.write("s1t8.sea", "1a2,3a4\r\n 5a6, 7a8\r\n2a1,4a3,6a5,8a7\r\n9a9 extra");
    const auto p = leaguefiles::readScheduleTemplate(file, 2, 8);
    ASSERT_EQ(p.size(), 8u);
    EXPECT_EQ(p[2].visitor, 5);
    EXPECT_EQ(p[2].home, 6);
    EXPECT_EQ(p[7].visitor, 8);
    EXPECT_EQ(p[7].home, 7);
}

TEST(ScheduleTemplate, ErrorsNameTheFile) {
    TempDir dir;
    // Each file breaks one rule: too few pairs for week 1, a separator other than 'a', a team
    // above 8, a team against itself, or no file at all; every read asks for week 1 of 8 teams.
    const auto shortFile = dir.write("s2t8.sea", "1a2,3a4\r\n");
    const auto badField = dir.write("s1t16.sea", "1a2,3-4,5a6,7a8\r\n");
    const auto outside = dir.write("s1t24.sea", "1a9,3a4,5a6,7a8\r\n");
    const auto itself = dir.write("s1t30.sea", "1a2,3a3,5a6,7a8\r\n");
    for (const auto& [file, teams] :
         {std::pair{shortFile, 8}, std::pair{badField, 8}, std::pair{outside, 8},
          std::pair{itself, 8}, std::pair{dir.path / "none.sea", 8}}) {
        try {
            leaguefiles::readScheduleTemplate(file, 1, teams);
            ADD_FAILURE() << file;
        } catch (const leaguefiles::FileError& e) {
            // The message must name the file so the broken template can be found.
            EXPECT_NE(std::string(e.what()).find(file.filename().string()), std::string::npos)
                << e.what();
        }
    }
}

TEST(ScheduleFile, EveryReadingTheFormatAllowsIsRead) {
    TempDir dir;
    // An 8-team league of 14 weeks: 72 records. Week 1 holds a game to play, an empty slot,
    // a played game and a slot with one team only; week 15 a marker and a bye.
    std::vector<leaguefiles::ScheduleRecord> records(
        72, leaguefiles::ScheduleRecord::make('-', 0, 0, 0, 0));
    records[0] = leaguefiles::ScheduleRecord::make('-', 1, 2, 0, 0);
    records[1] = leaguefiles::ScheduleRecord::make('-', 3, 0, 0, 0);
    records[2] = leaguefiles::ScheduleRecord::make('5', 8, 7, 20, 17);
    records[3] = leaguefiles::ScheduleRecord::make('4', 6, 0, 0, 0);
    records[56] = leaguefiles::ScheduleRecord::make('P', 0, 0, 0, 1);
    records[57] = leaguefiles::ScheduleRecord::make('P', 0, 4, 0, 1);
    // Record 73 lies past the 72 records of the season; readSchedule neither returns nor checks
    // it, despite its impossible team numbers.
    records.push_back(leaguefiles::ScheduleRecord::make('-', 99, 99, 0, 0));  // beyond the season
    const auto file = dir.path / "KRO.sch";
    leaguefiles::writeAll(file, records);
    const auto read = leaguefiles::readSchedule(file, 14, 8);
    ASSERT_EQ(read.size(), 72u);
    EXPECT_EQ(read[2].visitorScore(), 20);
    // Record 58 is week 15, game 2, the bye with home team 4.
    EXPECT_EQ(leaguefiles::readScheduleRecord(file, 58, 8).home(), 4);
    // One record short of the season is refused.
    records.resize(71);
    leaguefiles::writeAll(file, records);
    EXPECT_THROW(leaguefiles::readSchedule(file, 14, 8), leaguefiles::FileError);
}

TEST(ScheduleFile, TeamNumbersOutsideTheLeagueOrATeamPlayingItselfAreRefused) {
    struct Case {
        leaguefiles::ScheduleRecord record;
        const char* message;
    };
    const Case cases[] = {
        {leaguefiles::ScheduleRecord::make('-', 40, 2, 0, 0),
         "record 9 names team 40 in a league of 8 teams"},
        {leaguefiles::ScheduleRecord::make('4', 1, 9, 7, 3),
         "record 9 names team 9 in a league of 8 teams"},
        {leaguefiles::ScheduleRecord::make('-', -1, 0, 0, 0), "record 9 names team -1"},
        {leaguefiles::ScheduleRecord::make('P', 0, 32767, 0, 1), "record 9 names team 32767"},
        {leaguefiles::ScheduleRecord::make('-', 3, 3, 0, 0), "record 9 has team 3 playing itself"},
        {leaguefiles::ScheduleRecord::make('4', 5, 5, 10, 10),
         "record 9 has team 5 playing itself"},
    };
    TempDir dir;
    const auto file = dir.path / "KRO.sch";
    for (const Case& c : cases) {
        std::vector<leaguefiles::ScheduleRecord> records(
            72, leaguefiles::ScheduleRecord::make('-', 1, 2, 0, 0));
        // Record 9 is week 3, game 1; all the other records are valid games of team 1 against team
        // 2, so any error comes from record 9.
        records[8] = c.record;
        leaguefiles::writeAll(file, records);
        // The whole-file read and the single-record read must apply the same team checks and give
        // the same message.
        for (const auto& read :
             {std::function<void()>([&] { leaguefiles::readSchedule(file, 14, 8); }),
              std::function<void()>([&] { leaguefiles::readScheduleRecord(file, 9, 8); })}) {
            try {
                read();
                ADD_FAILURE() << c.message;
            } catch (const leaguefiles::FileError& e) {
                const std::string what = e.what();
                EXPECT_NE(what.find(std::string("Damaged schedule: ") + c.message),
                          std::string::npos)
                    << what;
                EXPECT_NE(what.find("KRO.sch"), std::string::npos) << what;
            }
        }
    }
}
