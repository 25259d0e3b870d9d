// The league list: which files count as leagues, database.dat and the About text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "leaguefiles/file_io.h"
#include "steward/league_list.h"
#include "steward/transfer.h"

namespace fs = std::filesystem;

namespace {

struct Folder {
    // Named by the run's random seed and the test name, so each test gets its own folder; anything
    // left from an earlier run is removed first.
    Folder() {
        path = fs::temp_directory_path() /
               ("stw-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
    // The bytes default to one character, enough for the file to exist and be non-empty.
    void write(const std::string& name, const std::string& bytes = "x") const {
        std::ofstream(path / name, std::ios::binary) << bytes;
    }
    fs::path path;
};

TEST(LeagueList, LeagueFilesCountWhateverTheirCase) {
    Folder folder;
    folder.write("OLD.LGE");
    folder.write("old.lge");
    folder.write("Mixed.Lge");
    folder.write("college");  // ends in "lge" but has no extension
    folder.write("NFL.tms");
    // A folder with a league extension is not a league.
    fs::create_directory(folder.path / "DIR.LGE");
    // Names come back without the extension and in byte order, with capitals before lower case.
    EXPECT_EQ(steward::findLeagues(folder.path), (std::vector<std::string>{"Mixed", "OLD", "old"}));
}

TEST(LeagueList, RebuildWritesCountAndQuotedNamesThatReadBack) {
    Folder folder;
    folder.write("OLD.LGE");
    folder.write("new.lge");
    const auto leagues = steward::rebuildLeagueList(folder.path);
    ASSERT_TRUE(leagues);
    // Each name is written quoted after the count, and every line ends in CRLF.
    EXPECT_EQ(leaguefiles::readFile(folder.path / "database.dat"), "2\r\n\"OLD\"\r\n\"new\"\r\n");
    EXPECT_EQ(steward::readLeagueList(folder.path / "database.dat"), *leagues);
}

TEST(LeagueList, ANameReachingAnotherFolderIsNoLeague) {
    Folder folder;
    // The count says three, but only the name that stays in this folder is kept.
    std::ofstream(folder.path / "database.dat", std::ios::binary)
        << "3\r\n\"../..\"\r\n\"NFL\"\r\n\"/tmp/x\"\r\n";
    EXPECT_EQ(steward::readLeagueList(folder.path / "database.dat"),
              (std::vector<std::string>{"NFL"}));
}

TEST(LeagueList, EmptyFolderWritesNoList) {
    Folder folder;
    EXPECT_FALSE(steward::rebuildLeagueList(folder.path));
    EXPECT_FALSE(fs::exists(folder.path / "database.dat"));
}

TEST(LeagueList, AboutNamesLeaguesAndTheActiveOne) {
    Folder folder;
    // The leading blanks and the second line are dropped from the active league.
    folder.write("league.id1", "   NFL\r\nrest\r\n");
    EXPECT_EQ(steward::activeLeagueLine(folder.path), "NFL");
    EXPECT_EQ(steward::aboutText({"NFL", "OLD"}, "NFL"),
              "The KRO Manager Version 7.1\n\nKRO Leagues (2):\nNFL\nOLD\nActive League: NFL");
    fs::remove(folder.path / "league.id1");
    // Without league.id1, the active league is empty.
    EXPECT_EQ(steward::activeLeagueLine(folder.path), "");
}

}  // namespace
