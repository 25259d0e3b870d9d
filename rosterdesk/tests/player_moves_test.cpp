/*
 * Tests the editor's logic without windows: depth-chart drops, which slots are first string,
 * mapping a record to and from the ratings form, the trade boxes, and how `LeagueStore` reads and
 * writes players and teams. The store tests use the small league's files. `meanwhile` commits
 * another change to the player file between the editor's read and write, so each write must merge
 * with what is on disk rather than overwrite it.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>

#include "leaguefiles/depth_chart.h"
#include "leaguefiles/fixed_field.h"
#include "leaguefiles/league_change.h"
#include "leaguefiles/stat_index.h"
#include "rosterdesk/depth_moves.h"
#include "rosterdesk/league_store.h"
#include "rosterdesk/player_merge.h"
#include "rosterdesk/ratings_form.h"
#include "rosterdesk/tests/small_league.h"
#include "rosterdesk/trade.h"

namespace fs = std::filesystem;
using namespace rosterdesk;
using testsupport::samplePlayer;

namespace {

// Builds a team's 50 sample players in slot order, so index i holds slot i + 1.
std::vector<leaguefiles::PlayerRecord> team(int t) {
    std::vector<leaguefiles::PlayerRecord> players;
    for (int s = 1; s <= leaguefiles::SlotsPerTeam; ++s) players.push_back(samplePlayer(t, s));
    return players;
}

TEST(DepthChartDrops, DropExchangesOnlyPlayersOfOnePosition) {
    std::vector<leaguefiles::PlayerRecord> players = team(2);
    // `dropPlayer` takes 1-based slots and returns true only when it exchanges the two records.
    EXPECT_TRUE(dropPlayer(players, 8, 6));  // HB3 onto HB1
    EXPECT_EQ(players[5].bytes, samplePlayer(2, 8).bytes);
    EXPECT_EQ(players[7].bytes, samplePlayer(2, 6).bytes);

    const std::vector<leaguefiles::PlayerRecord> before = players;
    // A drop across positions, onto the same slot, or from slot 0 is refused and changes nothing.
    EXPECT_FALSE(dropPlayer(players, 1, 4));  // a quarterback onto a fullback
    EXPECT_FALSE(dropPlayer(players, 3, 3));
    EXPECT_FALSE(dropPlayer(players, 0, 2));
    for (size_t i = 0; i < players.size(); ++i) EXPECT_EQ(players[i].bytes, before[i].bytes);
}

TEST(DepthChartDrops, FirstStringSlots) {
    std::string marks;
    // Marks each of the 50 slots in order, position by position as the comment below lists them.
    for (int s = 1; s <= leaguefiles::SlotsPerTeam; ++s) marks += isFirstString(s) ? 'X' : '.';
    // QB FB HB WR TE CE OG OT DE DT LB CB SA KI PU
    EXPECT_EQ(marks,
              "X.."
              "X."
              "XX.."
              "XXXX.."
              "XX."
              "X."
              "XX."
              "XX."
              "XX.."
              "XX."
              "XXXX..."
              "XXX."
              "XXX."
              "X"
              "X");
}

TEST(RatingsForm, StoresEditsAndKeepsWhatTheFormDoesNotShow) {
    leaguefiles::PlayerRecord player = samplePlayer(1, 2);
    player.setInjuryText("    ");
    player.setRatingsText("1234501234501234");
    // Byte 45 is not shown on the form and must survive the round trip.
    player.bytes[45] = 'Q';  // spare text
    const RatingsForm opened = ratingsFormOf(player);
    EXPECT_EQ(opened.injury, 0);
    EXPECT_EQ(opened.position, "QB");
    RatingsForm form = opened;
    form.firstName = "Bartholomew";
    form.lastName = "Li";
    form.years = 30;
    form.ratings = {5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 0, 1, 2, 3};
    leaguefiles::PlayerRecord edited = player;
    applyRatingsForm(edited, opened, form);
    // Both names are cut to ten characters and padded, starting at byte 2.
    EXPECT_EQ(leaguefiles::rawText(edited.bytes.data(), 2, 20), "BartholomeLi        ");
    EXPECT_EQ(edited.years(), 30);
    EXPECT_EQ(edited.ratingsText(), "543210123450123 ");
    // The form's injury still equals the opened value, so the stored blank text is kept.
    EXPECT_EQ(edited.injuryText(), "    ");  // slider not moved
    // These bytes lie outside the fields the form edits and must match the original record.
    for (size_t b : {0, 1, 22, 23, 42, 45, 53, 58, 61, 219})
        EXPECT_EQ(edited.bytes[b], player.bytes[b]) << b;

    form.injury = 12;
    applyRatingsForm(edited, opened, form);
    // An edited injury of 12 is stored as " 12 ".
    EXPECT_EQ(edited.injuryText(), " 12 ");
    EXPECT_EQ(edited.injury(), 12);
}

TEST(RatingsForm, ValuesBeyondTheSlidersShowAsStoredAndStayUnlessEdited) {
    leaguefiles::PlayerRecord player = samplePlayer(1, 5);
    player.setYears(33);
    // Ratings text of "7x3" gives 7, then 0 for the non-digit, then 3.
    player.setRatingsText("7x3");
    player.setInjuryText("250");
    const RatingsForm opened = ratingsFormOf(player);
    EXPECT_EQ(opened.years, 33);
    EXPECT_EQ(opened.injury, 250);
    EXPECT_EQ(opened.ratings[0], 7);
    EXPECT_EQ(opened.ratings[1], 0);
    EXPECT_EQ(opened.ratings[2], 3);

    leaguefiles::PlayerRecord closed = player;
    // Applying a form unchanged from the one opened leaves every byte of the record as it was.
    applyRatingsForm(closed, opened, opened);  // opened and closed without an edit
    EXPECT_EQ(closed.bytes, player.bytes);

    RatingsForm form = opened;
    form.years = 30;  // the years edited: the ratings and the injury stay as stored
    applyRatingsForm(closed, opened, form);
    EXPECT_EQ(closed.years(), 30);
    EXPECT_EQ(closed.ratingsText(), player.ratingsText());
    EXPECT_EQ(closed.injuryText(), player.injuryText());
}

TEST(TradeBoxes, FillInTurnAndRefuseOneTeam) {
    TradeBoxes boxes;
    // Empty boxes are refused.
    EXPECT_TRUE(tradeRefusal(boxes));
    // The first pick fills `first` with the line's first 25 characters.
    pickLine(boxes, "T1   F1s1 L1s1                1   1 1 2 3");
    EXPECT_EQ(boxes.first, "T1   F1s1 L1s1           ");
    EXPECT_EQ(*tradeRefusal(boxes), "You must select 2 different players from 2 different teams!");
    pickLine(boxes, "T1   F1s2 L1s2                2   2 1 2 3");
    EXPECT_TRUE(tradeRefusal(boxes));  // same team code
    boxes.second.clear();
    pickLine(boxes, "T2   F2s1 L2s1                1   1 1 2 3");
    // A third pick with both boxes full leaves them as they were.
    pickLine(boxes, "T3   F3s1 L3s1                1   1 1 2 3");  // both filled: ignored
    EXPECT_EQ(boxes.second, "T2   F2s1 L2s1           ");
    EXPECT_FALSE(tradeRefusal(boxes));
    // The question's lines are separated by CR characters.
    EXPECT_EQ(tradeQuestion("A", "B"),
              "     The following trade has been suggested:\r\rA\rB\r\r     Do you wish to make "
              "this trade?");
}

using EditorFiles = testsupport::SmallLeague;

TEST_F(EditorFiles, TradeListAndExchangeOfTwoQuarterbacks) {
    const LeagueStore store = LeagueStore::open(dir);
    const TradeList list = tradeList(store.readTeams(), store.readPosition("QB"));
    ASSERT_EQ(list.lines.size(), 24u);
    // `records` holds 1-based record numbers: team 2 QB1 is record 51.
    EXPECT_EQ(list.records[3], 51);
    EXPECT_EQ(list.lines[3].substr(0, 25), "T2   F2s1 L2s1           ");
    EXPECT_EQ(findLine(list, "T2   F2s1 L2s1           "), 3);
    EXPECT_EQ(findLine(list, "T9   nobody               "), -1);

    const auto before = playerFile();
    // Rows 0 and 5 are records 1 and 53, which are 0-based indices 0 and 52.
    store.exchangePlayers(list.records[0], list.records[5]);  // team 1 QB1 and team 2 QB3
    const auto after = playerFile();
    ASSERT_EQ(after.size(), before.size());
    for (size_t r = 0; r < after.size(); ++r) {
        const size_t source = r == 0 ? 52 : r == 52 ? 0 : r;
        ASSERT_EQ(after[r].bytes, before[source].bytes) << "record " << r + 1;
    }
}

TEST_F(EditorFiles, TeamPlayersWrittenBackInPlace) {
    const LeagueStore store = LeagueStore::open(dir);
    std::vector<leaguefiles::PlayerRecord> players = store.readTeamPlayers(3);
    ASSERT_EQ(players.size(), 50u);
    EXPECT_EQ(players[0].bytes, samplePlayer(3, 1).bytes);
    const auto asRead = players;
    dropPlayer(players, 8, 6);
    const auto before = playerFile();
    // Team 3's slots 6 and 8 are records 106 and 108, which are 0-based indices 105 and 107.
    store.writeTeamPlayers(3, asRead, players);
    const auto after = playerFile();
    for (size_t r = 0; r < after.size(); ++r) {
        const size_t source = r == 105 ? 107 : r == 107 ? 105 : r;
        ASSERT_EQ(after[r].bytes, before[source].bytes) << "record " << r + 1;
    }
}

// Another program's change to the player file, as one change of its own.
void meanwhile(const fs::path& dir, int record,
               const std::function<void(leaguefiles::PlayerRecord&)>& edit) {
    const fs::path file = dir / "TEST.pla";
    leaguefiles::PlayerRecord p = leaguefiles::readRecord<leaguefiles::PlayerRecord>(file, record);
    edit(p);
    leaguefiles::LeagueChange change;
    change.putRecord(file, record, p);
    leaguefiles::commitChange(dir, change);
}

TEST_F(EditorFiles, AGameSavedWhileTheEditorWaitsKeepsItsStatisticsAndInjuries) {
    const LeagueStore store = LeagueStore::open(dir);
    std::vector<leaguefiles::PlayerRecord> players = store.readTeamPlayers(3);
    const auto asRead = players;
    // The editor changes QB2's speed and exchanges HB1 with HB3 on its copy, while the file is
    // changed underneath it.
    players[1].setRating(leaguefiles::rating::SPD, 5);  // QB2's speed edited
    dropPlayer(players, 8, 6);                          // HB3 and HB1 exchanged

    // A game is saved for team 3 while the windows are open.
    const int qb2 = leaguefiles::playerRecordNumber(3, 2),
              hb1 = leaguefiles::playerRecordNumber(3, 6),
              wr1 = leaguefiles::playerRecordNumber(3, 10);
    for (int r : {qb2, hb1, wr1})
        meanwhile(dir, r, [](leaguefiles::PlayerRecord& p) {
            p.setStat(leaguefiles::stat::RushYards, p.stat(leaguefiles::stat::RushYards) + 40);
            p.setInjury(2);
        });
    const auto file = playerFile();
    store.writeTeamPlayers(3, asRead, players);
    const auto after = playerFile();

    // QB2 keeps the editor's speed along with the game's 40 rush yards on top of the 302 it had,
    // and the game's injury.
    EXPECT_EQ(after[qb2 - 1].rating(leaguefiles::rating::SPD), 5);
    EXPECT_EQ(after[qb2 - 1].stat(leaguefiles::stat::RushYards), 302 + 40);
    EXPECT_EQ(after[qb2 - 1].injury(), 2);
    // The former HB1 went to HB3's slot with the game he played.
    EXPECT_EQ(after[leaguefiles::playerRecordNumber(3, 8) - 1].bytes, file[hb1 - 1].bytes);
    EXPECT_EQ(after[hb1 - 1].bytes, file[leaguefiles::playerRecordNumber(3, 8) - 1].bytes);
    // WR1 was not edited, so the file's version, with the game, is kept.
    EXPECT_EQ(after[wr1 - 1].bytes, file[wr1 - 1].bytes);  // not the editor's: the file's
}

TEST(PlayerMerge, AMovedRecordThatCannotBeTracedIsRefusedOnlyWhenTheFileChanged) {
    std::vector<leaguefiles::PlayerRecord> asRead(50);
    for (int s = 1; s <= 50; ++s) asRead[s - 1] = testsupport::samplePlayer(1, s);
    // Indices 5 and 7 are made alike, so after the swap the moved record matches two records in
    // `asRead`.
    asRead[7] = asRead[5];  // two records alike
    std::vector<leaguefiles::PlayerRecord> edited = asRead;
    std::swap(edited[5], edited[6]);
    // With the file unchanged, the merge succeeds.
    EXPECT_TRUE(mergeTeamPlayers(asRead, edited, asRead).has_value());
    std::vector<leaguefiles::PlayerRecord> current = asRead;
    current[9].setStat(leaguefiles::stat::Tackles, 3);
    // Once another record in the file has changed, the merge gives no result.
    EXPECT_FALSE(mergeTeamPlayers(asRead, edited, current).has_value());
}

TEST_F(EditorFiles, TeamDataKeepsTheTotalsOfAGameSavedMeanwhile) {
    const LeagueStore store = LeagueStore::open(dir);
    leaguefiles::TeamRecord edited = store.readTeams()[3];
    edited.setNickname("Renamed");
    leaguefiles::TeamRecord played =
        leaguefiles::readRecord<leaguefiles::TeamRecord>(dir / "TEST.tms", 4);
    played.setOwn(leaguefiles::stat::Wins, played.own(leaguefiles::stat::Wins) + 1);
    leaguefiles::LeagueChange change;
    change.putRecord(dir / "TEST.tms", 4, played);
    leaguefiles::commitChange(dir, change);

    // The write must keep the nickname edit together with the win committed after the team was
    // read.
    store.writeTeam(4, edited);
    const leaguefiles::TeamRecord saved =
        leaguefiles::readRecord<leaguefiles::TeamRecord>(dir / "TEST.tms", 4);
    EXPECT_EQ(saved.nickname(), "Renamed");
    EXPECT_EQ(saved.own(leaguefiles::stat::Wins), played.own(leaguefiles::stat::Wins));
}

}  // namespace
