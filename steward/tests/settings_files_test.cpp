// The options files: file types, the change-control switch, the resets and the backup location.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "leaguefiles/file_io.h"
#include "leaguefiles/seq_fields.h"
#include "steward/settings_files.h"

namespace fs = std::filesystem;
using steward::Reset;

namespace {

struct Folder {
    // The folder is named by the test alone and cleared first, so a rerun starts empty.
    Folder() {
        path = fs::temp_directory_path() /
               ("stw-settings-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
    fs::path path;
};

TEST(SettingsFiles, TypesAndChangeControlReadBack) {
    Folder folder;
    // With no files, there are no types and the button is shown.
    EXPECT_TRUE(steward::readFileTypes(folder.path).empty());
    EXPECT_FALSE(steward::changeControlHidden(folder.path));
    steward::writeFileTypes(folder.path, {"season1", "roster.prn", "My Notes"});
    EXPECT_EQ(leaguefiles::readFile(folder.path / "types.dat"),
              "3\r\n\"season1\"\r\n\"roster.prn\"\r\n\"My Notes\"\r\n");
    EXPECT_EQ(steward::readFileTypes(folder.path),
              (std::vector<std::string>{"season1", "roster.prn", "My Notes"}));
    steward::writeChangeControl(folder.path, true);
    // Hiding writes 0.
    EXPECT_EQ(leaguefiles::readFile(folder.path / "custom.dat"), "0\r\n");
    EXPECT_TRUE(steward::changeControlHidden(folder.path));
    steward::writeChangeControl(folder.path, false);
    EXPECT_FALSE(steward::changeControlHidden(folder.path));
}

TEST(SettingsFiles, DamagedTypesFileGivesWhatCouldBeRead) {
    Folder folder;
    // The count promises five but only two follow. The file is written in capitals and is still
    // found by its lower-case name.
    std::ofstream(folder.path / "TYPES.DAT", std::ios::binary) << "5\r\n\"a\"\r\n\"b\"\r\n";
    EXPECT_EQ(steward::readFileTypes(folder.path), (std::vector<std::string>{"a", "b"}));
    // A count that is not a number gives no types.
    std::ofstream(folder.path / "TYPES.DAT", std::ios::binary) << "many\r\n";
    EXPECT_TRUE(steward::readFileTypes(folder.path).empty());
    // A type that would name a file outside the archive folder is left out.
    std::ofstream(folder.path / "TYPES.DAT", std::ios::binary)
        << "4\r\n\"../../NFL.pla\"\r\n\"season1\"\r\n\"/tmp/x\"\r\n\"roster.prn\"\r\n";
    // The two names that stay in the folder are kept, in their order.
    EXPECT_EQ(steward::readFileTypes(folder.path),
              (std::vector<std::string>{"season1", "roster.prn"}));
}

TEST(SettingsFiles, DefaultLayoutIsTwelveShownAndTwentyPairs) {
    const std::string layout = steward::defaultLayout();
    // 41 lines: the count, then a target and a key for each of twenty buttons.
    EXPECT_EQ(std::count(layout.begin(), layout.end(), '\n'), 41);
    leaguefiles::FieldReader reader(layout);
    EXPECT_EQ(reader.number(), 12);
    const std::vector<std::pair<std::string, std::string>> expected{
        {"offense", "1221"}, {"timeout", "Y"},   {"offense", "1321"}, {"timeout", "N"},
        {"offense", "3241"}, {"timeout", "H"},   {"offense", "3242"}, {"special", "Enter"},
        {"offense", "PU"},   {"defense", "601"}, {"offense", "FG"},   {"defense", "605"}};
    for (int k = 0; k < 20; ++k) {
        const std::string target = reader.text();
        const std::string key = reader.text();
        // Buttons 13 to 20 repeat the first default button.
        const auto& want = k < 12 ? expected[k] : expected[0];
        EXPECT_EQ(target, want.first) << "button " << k + 1;
        EXPECT_EQ(key, want.second) << "button " << k + 1;
    }
    // Nothing follows the last pair.
    EXPECT_TRUE(reader.atEnd());
}

TEST(SettingsFiles, EachResetRewritesOnlyItsOwnFile) {
    // The layout case expects exactly the text of defaultLayout.
    const std::vector<std::pair<Reset, std::pair<std::string, std::string>>> cases{
        {Reset::FileViewerPosition, {"fileview.dat", "\"fileview\"\r\n"}},
        {Reset::BatchplayPosition, {"batchplay.dat", "0\r\n"}},
        {Reset::StandingsPosition, {"standings.dat", "\"standings\"\r\n"}},
        {Reset::KeypadPosition, {"keypad.dat", "\"keypad\"\r\n"}},
        {Reset::KeypadLayout, {"layout.dat", steward::defaultLayout()}},
    };
    for (const auto& [reset, file] : cases) {
        // A fresh folder per case, with all five files set to kept, so a write to any other file
        // would show.
        Folder folder;
        for (const auto& entry : cases)
            std::ofstream(folder.path / entry.second.first, std::ios::binary) << "kept";
        steward::writeReset(folder.path, reset);
        for (const auto& entry : cases) {
            const std::string bytes = leaguefiles::readFile(folder.path / entry.second.first);
            // Only the file of the reset under test changes.
            EXPECT_EQ(bytes, entry.first == reset ? file.second : "kept") << entry.second.first;
        }
    }
}

TEST(SettingsFiles, LocationReadsBackWithBlanksAndCommas) {
    Folder folder;
    EXPECT_EQ(steward::readLocation(folder.path), "");
    // The blanks and the comma stay inside one quoted field and read back whole.
    steward::writeLocation(folder.path, "/media/usb stick/kro, copy/");
    EXPECT_EQ(steward::readLocation(folder.path), "/media/usb stick/kro, copy/");
}

}  // namespace
