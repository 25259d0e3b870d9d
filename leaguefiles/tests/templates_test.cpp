/*
 * Tests the template readers. Name lists hold 10-byte names, and a name is drawn by a function the
 * caller passes; it receives the list size and returns a 1-based name number. Team and player
 * template files are written with writeAll, some with bytes appended after the last whole record,
 * then read whole or by team and slot.
 */
#include "leaguefiles/templates.h"

#include <gtest/gtest.h>

#include <fstream>

#include "leaguefiles/error.h"
#include "leaguefiles/record_file.h"
#include "temp_dir.h"

TEST(Templates, NameListDrawsEveryNameAsStored) {
    TempDir dir;
    const auto file = dir.write("name1.rdm", "Abe       MaximilianCy        ");
    EXPECT_EQ(leaguefiles::nameListSize(file), 3);
    std::vector<int> asked;
    // drawK(k) returns a draw function that records the size it was asked for and always answers
    // k.
    auto drawK = [&](int k) {
        return [&asked, k](int n) {
            asked.push_back(n);
            return k;
        };
    };
    EXPECT_EQ(leaguefiles::drawName(file, drawK(1)), "Abe       ");
    EXPECT_EQ(leaguefiles::drawName(file, drawK(2)), "Maximilian");
    EXPECT_EQ(leaguefiles::drawName(file, drawK(3)), "Cy        ");
    EXPECT_EQ(asked, (std::vector<int>{3, 3, 3}));
    // A name number past the list size throws FileError.
    EXPECT_THROW(leaguefiles::drawName(file, drawK(4)), leaguefiles::FileError);
}

TEST(Templates, NameListSizeIsRounded) {
    TempDir dir;
    // 26 bytes: 2.6 names round to 3, the last one short and read with its padding.
    const auto odd = dir.write("name2.rdm", "Abe       Bo        Cyrus ");
    EXPECT_EQ(leaguefiles::nameListSize(odd), 3);
    EXPECT_EQ(leaguefiles::drawName(odd, [](int) { return 3; }), "Cyrus     ");
    // An empty file and a missing file both throw FileError instead of giving size 0.
    EXPECT_THROW(leaguefiles::nameListSize(dir.write("empty.rdm", "")), leaguefiles::FileError);
    EXPECT_THROW(leaguefiles::nameListSize(dir.path / "name9.rdm"), leaguefiles::FileError);
}

TEST(Templates, TemplateRecordsByTeamAndSlot) {
    TempDir dir;
    // The 100 records are two teams of 50 slots. Team t, slot s is record 50(t - 1) + s, so team 2
    // slot 1 is index 50 and team 2 slot 50 is index 99.
    std::vector<leaguefiles::PlayerRecord> players(100);
    players[50].setLastName("Second");  // team 2, slot 1
    players[99].setPosition("PU");
    leaguefiles::writeAll(dir.path / "players.plx", players);
    EXPECT_EQ(leaguefiles::readTemplatePlayer(dir.path / "players.plx", 2, 1).lastName(), "Second");
    EXPECT_EQ(leaguefiles::readTemplatePlayer(dir.path / "players.plx", 2, 50).position(), "PU");
    // Team 3 would start at record 101, which is past the file's end.
    EXPECT_THROW(leaguefiles::readTemplatePlayer(dir.path / "players.plx", 3, 1),
                 leaguefiles::FileError);
    EXPECT_THROW(leaguefiles::readTemplateTeam(dir.path / "teams.tmx", 1), leaguefiles::FileError);
}

TEST(Templates, TrailingBytesAfterTheWholeRecordsAreIgnored) {
    TempDir dir;
    std::vector<leaguefiles::TeamRecord> teams(32);
    teams[31].setNickname("Last");
    std::vector<leaguefiles::PlayerRecord> players(32 * 50);
    players[32 * 50 - 1].setLastName("Kicker");
    leaguefiles::writeAll(dir.path / "teams.tmx", teams);
    leaguefiles::writeAll(dir.path / "players.plx", players);
    // Each file gets a few bytes appended after its last whole record.
    for (const char* file : {"teams.tmx", "players.plx"})
        std::ofstream(dir.path / file, std::ios::binary | std::ios::app) << "\x1a junk";
    EXPECT_EQ(leaguefiles::readTeamTemplates(dir.path / "teams.tmx").at(31).nickname(), "Last");
    EXPECT_EQ(leaguefiles::readPlayerTemplates(dir.path / "players.plx").at(32 * 50 - 1).lastName(),
              "Kicker");
    EXPECT_EQ(leaguefiles::readTemplateTeam(dir.path / "teams.tmx", 32).nickname(), "Last");

    // Fewer than 32 whole teams is still too short, trailing bytes or not.
    teams.resize(31);
    leaguefiles::writeAll(dir.path / "teams.tmx", teams);
    // These 627 bytes are one short of a 628-byte team record, so the file still holds only 31
    // whole teams.
    std::ofstream(dir.path / "teams.tmx", std::ios::binary | std::ios::app)
        << std::string(627, ' ');
    EXPECT_THROW(leaguefiles::readTeamTemplates(dir.path / "teams.tmx"), leaguefiles::FileError);
    // One player fewer than 32 teams of 50 also throws.
    players.resize(32 * 50 - 1);
    leaguefiles::writeAll(dir.path / "players.plx", players);
    EXPECT_THROW(leaguefiles::readPlayerTemplates(dir.path / "players.plx"),
                 leaguefiles::FileError);
}
