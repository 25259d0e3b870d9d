#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "gameday/help_lists.h"
#include "tools/playcard/play_card.h"

namespace {

const std::string Source = VELTRAN_SOURCE_DIR;

playcard::HelpTables gameHelp() {
    return playcard::readHelpTables(gameday::offenseHelp(), gameday::defenseHelp());
}

std::string codes(const std::vector<playcard::Entry>& entries) {
    std::string out;
    for (const auto& e : entries) out += e.code + "=" + e.name + ";";
    return out;
}

TEST(PlayCard, CommittedCardIsWhatTheGeneratorPrints) {
    std::ifstream file(Source + "/docs/play-card.md", std::ios::binary);
    ASSERT_TRUE(file) << "docs/play-card.md is missing";
    std::stringstream committed;
    committed << file.rdbuf();
    EXPECT_EQ(committed.str(), playcard::playCard(gameHelp(), engine::loadTables(Source + "/data")))
        << "regenerate it: build/bin/playcard data > docs/play-card.md";
}

// Every column of the help lists is read, in code order, with its name cut where the next
// column begins and the formation line-ups kept whole.
TEST(PlayCard, ReadsEveryCodeOfTheHelpLists) {
    const playcard::HelpTables t = gameHelp();
    ASSERT_EQ(t.plays.size(), 27u);
    EXPECT_EQ(t.plays.front().code + t.plays.front().name, "11Plunge");
    EXPECT_EQ(t.plays[9].code + t.plays[9].name, "21Screen Right");
    EXPECT_EQ(t.plays.back().code + t.plays.back().name, "39Flag Left");
    EXPECT_EQ(codes(t.runners),
              "0=QB;1=FB;2=HB 1;3=HB 2;4=WR 1;5=WR 2;6=WR 3;7=WR 4;8=TE 1;9=TE 2;");
    ASSERT_EQ(t.formations.size(), 10u);
    EXPECT_EQ(t.formations[0].name, "--- HB1 --- WR1 WR2 --- ---  TE1 TE2");
    EXPECT_EQ(codes(t.commands),
              "FG=Field Goal;PU=Punt;SUB=Make Substitution;CONTROL=Change Head Coach Control;"
              "LOG=Show Play-By-Play Log;STAT=Show Game Statistics;");
    EXPECT_EQ(codes(t.defenseFormations), "1=32;2=33;3=34;4=41;5=42;6=43;7=44;");
    ASSERT_EQ(t.defensePlays.size(), 11u);
    EXPECT_EQ(t.defensePlays[5].code + t.defensePlays[5].name, "06Bump & Run");
    ASSERT_EQ(t.blitzes.size(), 7u);
    EXPECT_EQ(t.blitzes.back().code + t.blitzes.back().name, "18/25Middle + Right");
}

// A cell of the matchup table lands in the row of its play and the column of its defense:
// each side's row shows it with the sign of its own gain.
TEST(PlayCard, PlacesEachMatchupUnderItsPlayAndDefense) {
    engine::Tables tables;
    tables.matchup[16][9] = 3;   // row 16 = play 27 Quick In Left, defense 09 Deep Zone
    tables.matchup[1][19] = -2;  // Plunge against the pass blitz of every side
    const std::string card = playcard::playCard(gameHelp(), tables);
    EXPECT_NE(card.find("| 27 | Quick In Left | 09 Deep Zone (+3) | - |"), std::string::npos);
    EXPECT_NE(card.find("| 11 | Plunge | - | 19 Pass blitz: All (-2) |"), std::string::npos);
    EXPECT_NE(card.find("| 19 | Pass blitz: All | 11 Plunge (+2) | - |"), std::string::npos);
    EXPECT_NE(card.find("| 09 | Deep Zone | - | 27 Quick In Left (-3) |"), std::string::npos);
}

TEST(PlayCard, RefusesHelpListsThatDoNotMatchTheTable) {
    const std::vector<std::string_view> shortOffense = {"PLAYS", "11 - Plunge"};
    EXPECT_THROW(playcard::playCard(playcard::readHelpTables(shortOffense, gameday::defenseHelp()),
                                    engine::Tables{}),
                 std::runtime_error);
}

}  // namespace
