// layout.dat and keypad.dat as the manager writes them and the keypad reads them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "keypad/layout_file.h"
#include "leaguefiles/file_io.h"

namespace {

namespace fs = std::filesystem;

// The manager's default layout with another count.
std::string defaultLayout(const std::string& count, int pairs = 20) {
    // The first twelve pairs are listed; pairs from the thirteenth on are "offense" / "1221".
    // `pairs` lets a test write fewer than 20, e.g. 19 for a short file.
    const char* keys[][2] = {{"offense", "1221"}, {"timeout", "Y"},     {"offense", "1321"},
                             {"timeout", "N"},    {"offense", "3241"},  {"timeout", "H"},
                             {"offense", "3242"}, {"special", "Enter"}, {"offense", "PU"},
                             {"defense", "601"},  {"offense", "FG"},    {"defense", "605"}};
    std::string text = count + "\r\n";
    for (int k = 0; k < pairs; ++k) {
        const bool listed = k < 12;
        text += std::string("\"") + (listed ? keys[k][0] : "offense") + "\"\r\n\"" +
                (listed ? keys[k][1] : "1221") + "\"\r\n";
    }
    return text;
}

class KeypadFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps separate test processes out of each other's folder. TearDown
        // removes the folder with everything in it.
        dir = fs::temp_directory_path() / ("keypad-files-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // Overwrites the named file in the folder and returns its path.
    fs::path write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
        return dir / name;
    }
    fs::path dir;
};

TEST_F(KeypadFiles, EveryAllowedCountWithAllTwentyPairs) {
    // Every even count from 12 to 20. buttons is zero-based, so buttons[7] is the eighth listed
    // pair (special / Enter), and buttons[19] is a padding pair.
    for (const int count : {12, 14, 16, 18, 20}) {
        const auto layout =
            keypad::readLayout(write("layout.dat", defaultLayout(std::to_string(count))));
        ASSERT_TRUE(layout) << count;
        EXPECT_EQ(layout->shown, count);
        EXPECT_EQ(layout->buttons[7].target, "special");
        EXPECT_EQ(layout->buttons[7].key, "Enter");
        EXPECT_EQ(layout->buttons[19].key, "1221");
    }
    EXPECT_EQ(keypad::windowHeightTwips(12), 6210);
    EXPECT_EQ(keypad::windowHeightTwips(18), 9085);
}

TEST_F(KeypadFiles, BadCountShortFileOrNoFileIsInvalid) {
    // An odd count, zero, a count that is not a number, 19 pairs instead of 20, and an empty file
    // each read as no layout. So does a missing file.
    for (const std::string& text :
         {defaultLayout("13"), defaultLayout("0"), defaultLayout("twelve"), defaultLayout("12", 19),
          std::string()})
        EXPECT_FALSE(keypad::readLayout(write("layout.dat", text))) << text.substr(0, 10);
    EXPECT_FALSE(keypad::readLayout(dir / "none.dat"));
}

TEST_F(KeypadFiles, PositionWrittenAndReadBackResetWordOrNoFileCentres) {
    // The file is rewritten as "0", top, left, each line ending in CR LF. The reset word "keypad"
    // or a missing file gives centre.
    keypad::writePosition(dir / "keypad.dat", 1500, 3000);
    EXPECT_EQ(leaguefiles::readFile(dir / "keypad.dat"), "\"0\"\r\n1500\r\n3000\r\n");
    const keypad::Position p = keypad::readPosition(dir / "keypad.dat");
    EXPECT_FALSE(p.centre);
    EXPECT_EQ(p.top, 1500);
    EXPECT_EQ(p.left, 3000);
    EXPECT_TRUE(keypad::readPosition(write("keypad.dat", "keypad\r\n100\r\n100\r\n")).centre);
    EXPECT_TRUE(keypad::readPosition(dir / "missing.dat").centre);
}

}  // namespace
