// batchplay.dat: written on exit, read at start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "batchplay/options_file.h"
#include "leaguefiles/file_io.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a folder named by process id under the temp directory, removed afterwards.
class OptionsFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("batchplay-options-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        file = dir / "batchplay.dat";
    }
    void TearDown() override { fs::remove_all(dir); }
    // Binary mode writes the CRLF line ends exactly as given.
    void write(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    fs::path dir, file;
};

TEST_F(OptionsFile, WrittenAsQuotedMarkerAndFlagThenPositionAndReadBack) {
    batchplay::writeOptions(file, true, 2400, 3600);
    // Marker and flag quoted, numbers bare, and every line ending in CRLF.
    EXPECT_EQ(leaguefiles::readFile(file), "\"batchplayoption\"\r\n\"1\"\r\n2400\r\n3600\r\n");
    const batchplay::Options o = batchplay::readOptions(file);
    EXPECT_FALSE(o.centre);
    EXPECT_TRUE(o.stayOnTop);
    EXPECT_EQ(o.top, 2400);
    EXPECT_EQ(o.left, 3600);
}

TEST_F(OptionsFile, PositionsBelowOneBecomeOneAndBothAtOneCentre) {
    // -50 is raised to 1, but left is 700, so the window is not centred.
    write("\"batchplayoption\"\r\n\"0\"\r\n-50\r\n700\r\n");
    batchplay::Options o = batchplay::readOptions(file);
    EXPECT_FALSE(o.centre);
    EXPECT_FALSE(o.stayOnTop);
    EXPECT_EQ(o.top, 1);
    EXPECT_EQ(o.left, 700);
    // 0,0 becomes 1,1, which means centre.
    write("\"batchplayoption\"\r\n\"1\"\r\n0\r\n0\r\n");
    o = batchplay::readOptions(file);
    EXPECT_TRUE(o.centre);
    EXPECT_TRUE(o.stayOnTop);
}

TEST_F(OptionsFile, NoMarkerDamagedOrMissingCentresWithoutStayOnTop) {
    // A foreign marker, a top that is not a number, and a file ending after the flag all give the
    // defaults.
    for (const std::string text :
         {"\"keypad\"\r\n\"1\"\r\n100\r\n100\r\n",
          "\"batchplayoption\"\r\n\"1\"\r\nhigh\r\n100\r\n", "\"batchplayoption\"\r\n\"1\"\r\n"}) {
        write(text);
        const batchplay::Options o = batchplay::readOptions(file);
        EXPECT_TRUE(o.centre) << text;
        EXPECT_FALSE(o.stayOnTop) << text;
    }
    // A missing file also gives the centred defaults.
    fs::remove(file);
    EXPECT_TRUE(batchplay::readOptions(file).centre);
}

}  // namespace
