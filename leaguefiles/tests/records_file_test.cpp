/*
 * Checks the record tables. newRecordValue decides whether a value sets a new record, and the
 * initial individual, team-best and champion contents hold placeholder names. set writes fixed
 * text and 16-bit fields and changes nothing when a number does not fit. Each table has its own
 * file extensions, and label and champion files are read with their edge cases.
 */
#include "leaguefiles/records_file.h"

#include <gtest/gtest.h>

#include "golden.h"
#include "leaguefiles/error.h"
#include "leaguefiles/stat_index.h"
#include "temp_dir.h"

TEST(RecordsFile, RecordRule) {
    struct Case {
        int index, value, stored;
        std::optional<int> result;
    };
    const Case cases[] = {
        {leaguefiles::stat::RushYards, 0, 0, std::nullopt},  // 0 is never a record
        {leaguefiles::stat::RushYards, -5, -10, std::nullopt},
        {leaguefiles::stat::RushYards, 120, 0, 120},
        {leaguefiles::stat::RushYards, 120, 120, 120},  // a later equal value takes over
        {leaguefiles::stat::RushYards, 119, 120, std::nullopt},
        {leaguefiles::stat::SackYardsLost, -38, 30, 38},  // stored negative, compared negated
        {leaguefiles::stat::SackYardsLost, -20, 30, std::nullopt},
        {leaguefiles::stat::SackYardsLost, 5, 0, std::nullopt},
    };
    // Each case gives the stat index, the new value and the stored value; the result is what to
    // store, e.g. a sack loss of -38 against a stored 30 returns 38, while -20 (20) does not beat
    // 30.
    for (const Case& c : cases)
        EXPECT_EQ(leaguefiles::newRecordValue(c.index, c.value, c.stored), c.result)
            << c.index << " " << c.value << " vs " << c.stored;
}

TEST(RecordsFile, InitialContentsAndImages) {
    const auto ind = leaguefiles::initialIndividualRecords();
    const auto team = leaguefiles::initialTeamBestRecords();
    const auto champ = leaguefiles::initialChampions();
    // 100 individual records, 120 team-best records and one champion line.
    ASSERT_EQ(ind.size(), 100u);
    ASSERT_EQ(team.size(), 120u);
    ASSERT_EQ(champ.size(), 1u);
    // An individual record is 60 bytes: a 20-byte player name, two 15-byte team names, three
    // 16-bit numbers at 50, 52 and 54, and 4 trailing text bytes; the initial numbers are zero.
    EXPECT_EQ(ind[79].bytes, (Golden<60>{}
                                  .text(0, 20, "Nobody")
                                  .text(20, 15, "No Team")
                                  .text(35, 15, "No Team")
                                  .text(56, 4, "")
                                  .bytes));
    // A team-best record is 40 bytes: two 15-byte team names, bytes 30 to 35 zero at first, and 4
    // trailing text bytes.
    EXPECT_EQ(team[0].bytes,
              (Golden<40>{}.text(0, 15, "No Team").text(15, 15, "No Team").text(36, 4, "").bytes));
    EXPECT_EQ(champ[0].text(), "NO CHAMPION");

    leaguefiles::IndividualRecord r = ind[0];
    r.set("Aurelio Vandermeulen", "Breakers", "----", 4321, 2, 16);
    EXPECT_EQ(r.bytes, (Golden<60>{}
                            .text(0, 20, "Aurelio Vandermeulen")
                            .text(20, 15, "Breakers")
                            .text(35, 15, "----")
                            .i16(50, 4321)
                            .i16(52, 2)
                            .i16(54, 16)
                            .text(56, 4, "")
                            .bytes));
    // 40000 does not fit a signed 16-bit field, so set throws before any field is written.
    EXPECT_THROW(r.set("X", "Y", "Z", 1, 1, 40000), leaguefiles::FileError);
    EXPECT_EQ(r.playerName(), "Aurelio Vandermeulen");  // unchanged by the failed set
}

TEST(RecordsFile, ExtensionsByTable) {
    EXPECT_EQ(leaguefiles::individualRecordsExt(leaguefiles::PlayoffGame), "irp");
    EXPECT_EQ(leaguefiles::individualRecordsExt(leaguefiles::WholeSeason), "irs");
    EXPECT_EQ(leaguefiles::teamRecordsExt(leaguefiles::ChampionshipGame), "trc");
    EXPECT_EQ(leaguefiles::teamRecordsExt(leaguefiles::RegularSeasonGame), "trg");
}

TEST(RecordsFile, Labels) {
    TempDir dir;
    std::string text;
    for (int k = 1; k <= 100; ++k)
        text += (k == 72 ? "--unused" : "Label, " + std::to_string(k)) + "\r\n";
    const auto labels = leaguefiles::readRecordLabels(dir.write("nrecords.dat", text));
    // Labels are indexed from 1 like the records, so element 0 is unused and the size is 101.
    ASSERT_EQ(labels.size(), 101u);
    EXPECT_EQ(labels[1], "Label, 1");
    EXPECT_EQ(labels[100], "Label, 100");
    EXPECT_TRUE(leaguefiles::isHiddenLabel(labels[72]));
    EXPECT_FALSE(leaguefiles::isHiddenLabel(labels[71]));
    // A file with fewer than 100 lines is refused.
    EXPECT_THROW(leaguefiles::readRecordLabels(dir.write("short.dat", "a\r\nb\r\n")),
                 leaguefiles::FileError);
}

TEST(RecordsFile, ChampionsAreCountedByWholeRecords) {
    TempDir dir;
    // Each champion record is 80 bytes of text padded with blanks.
    std::string bytes = std::string("NO CHAMPION") + std::string(69, ' ');
    bytes += std::string("Season two champion") + std::string(61, ' ');
    const auto exact = dir.write("KRO.chm", bytes);
    ASSERT_EQ(leaguefiles::readChampions(exact).size(), 2u);
    // An editor's end-of-file mark or a line end after the last record is no record.
    const auto trailing = dir.write("OLD.chm", bytes + "\r\n\x1a");
    const auto champions = leaguefiles::readChampions(trailing);
    ASSERT_EQ(champions.size(), 2u);
    EXPECT_EQ(champions[1].text(), "Season two champion");
    // A file shorter than one record gives no champions rather than an error, while a missing file
    // is an error.
    EXPECT_TRUE(leaguefiles::readChampions(dir.write("NEW.chm", "short")).empty());
    EXPECT_THROW(leaguefiles::readChampions(dir.path / "NONE.chm"), leaguefiles::FileError);
}
