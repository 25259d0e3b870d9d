/*
 * Reads and writes the manager's small settings files in a given folder, each built by
 * leaguefiles::commaLine with one field per line. Every write goes through
 * leaguefiles::replaceAsChange on a name found by leaguefiles::resolve. Every read parses with
 * FieldReader and turns a FileError into a default: empty text, no types, or change control shown.
 * Position resets come from a table of file names and reset fields, while the keypad layout reset
 * builds its text from a table of twelve default buttons.
 */
#include "steward/settings_files.h"

#include <array>

#include "leaguefiles/error.h"
#include "leaguefiles/file_io.h"
#include "leaguefiles/league_change.h"
#include "leaguefiles/league_dir.h"
#include "leaguefiles/seq_fields.h"
#include "steward/viewer_file.h"

namespace steward {

namespace fs = std::filesystem;

namespace {

// Ties a reset choice to its file name and the single field written into it.
struct ResetFile {
    Reset reset;
    const char* file;
    leaguefiles::Field value;
};

// One entry per position reset; BatchplayPosition writes the number 0 where the others write a
// quoted word. KeypadLayout has no entry here, so writeReset handles it first.
const std::array<ResetFile, 4> kPositionResets{{
    {Reset::FileViewerPosition, "fileview.dat", std::string("fileview")},
    {Reset::BatchplayPosition, "batchplay.dat", 0},
    {Reset::StandingsPosition, "standings.dat", std::string("standings")},
    {Reset::KeypadPosition, "keypad.dat", std::string("keypad")},
}};

struct KeypadButton {
    const char* target;
    const char* key;
};

// The twelve default buttons in order, each a target and a key; defaultLayout repeats the first
// one for buttons 13 to 20.
constexpr std::array<KeypadButton, 12> kDefaultButtons{{
    {"offense", "1221"},
    {"timeout", "Y"},
    {"offense", "1321"},
    {"timeout", "N"},
    {"offense", "3241"},
    {"timeout", "H"},
    {"offense", "3242"},
    {"special", "Enter"},
    {"offense", "PU"},
    {"defense", "601"},
    {"offense", "FG"},
    {"defense", "605"},
}};

// Puts each value on its own line, so {2, "a"} gives the line for 2 followed by the quoted line
// for a.
std::string fields(const std::vector<leaguefiles::Field>& values) {
    std::string text;
    for (const leaguefiles::Field& value : values) text += leaguefiles::commaLine({value});
    return text;
}

}  // namespace

std::string readLocation(const fs::path& folder) {
    try {
        leaguefiles::FieldReader reader =
            leaguefiles::FieldReader::fromFile(leaguefiles::resolve(folder, "path.dat"));
        // An empty file counts as no location, so text is only read when something is there; a
        // missing file lands in the catch.
        return reader.atEnd() ? std::string() : reader.text();
    } catch (const leaguefiles::FileError&) {
        return {};
    }
}

void writeLocation(const fs::path& folder, const std::string& location) {
    leaguefiles::replaceAsChange(leaguefiles::resolve(folder, "path.dat"),
                                 leaguefiles::commaLine({location}));
}

std::vector<std::string> readFileTypes(const fs::path& folder) {
    std::vector<std::string> types;
    try {
        leaguefiles::FieldReader reader =
            leaguefiles::FieldReader::fromFile(leaguefiles::resolve(folder, "types.dat"));
        // The loop stops at the stated count or at the end of the file, whichever comes first: a
        // count of 5 over two entries yields two, and a count of zero or less reads nothing.
        // Because types lives outside the try, a FileError partway through keeps the types already
        // read.
        const int count = reader.number();
        // A type becomes a file name in a league's archive folder: anything that would
        // reach another folder is no type.
        for (int i = 0; i < count && !reader.atEnd(); ++i)
            if (std::string type = reader.text(); !fileTypeProblem(type))
                types.push_back(std::move(type));
    } catch (const leaguefiles::FileError&) {
    }
    return types;
}

void writeFileTypes(const fs::path& folder, const std::vector<std::string>& types) {
    // Brace initialisation makes this a one-field list holding the count, not a list of that many
    // fields. For example, {"season1", "roster.prn"} writes 2 and then both names quoted. Types
    // are written unchecked; readFileTypes drops unsafe ones when reading.
    std::vector<leaguefiles::Field> values{static_cast<int>(types.size())};
    for (const std::string& type : types) values.emplace_back(type);
    leaguefiles::replaceAsChange(leaguefiles::resolve(folder, "types.dat"), fields(values));
}

bool changeControlHidden(const fs::path& folder) {
    try {
        leaguefiles::FieldReader reader =
            leaguefiles::FieldReader::fromFile(leaguefiles::resolve(folder, "custom.dat"));
        // Only a stored 0 hides the button. Any other number shows it, and a missing or unreadable
        // file also leaves it shown.
        return reader.number() == 0;
    } catch (const leaguefiles::FileError&) {
        return false;
    }
}

void writeChangeControl(const fs::path& folder, bool hidden) {
    leaguefiles::replaceAsChange(leaguefiles::resolve(folder, "custom.dat"),
                                 leaguefiles::commaLine({hidden ? 0 : 1}));
}

std::string defaultLayout() {
    // The leading 12 is the count of buttons shown. Twenty pairs follow, so the text is 41 lines:
    // 1 + 20 × 2.
    std::vector<leaguefiles::Field> values{12};
    for (int k = 0; k < 20; ++k) {
        // Indexes 12 to 19 fall past the table and reuse the first button, offense 1221.
        const KeypadButton& button =
            k < static_cast<int>(kDefaultButtons.size()) ? kDefaultButtons[k] : kDefaultButtons[0];
        values.emplace_back(std::string(button.target));
        values.emplace_back(std::string(button.key));
    }
    return fields(values);
}

void writeReset(const fs::path& folder, Reset reset) {
    // The layout is checked first because kPositionResets has no entry for it.
    if (reset == Reset::KeypadLayout) {
        leaguefiles::replaceAsChange(leaguefiles::resolve(folder, "layout.dat"), defaultLayout());
        return;
    }
    // Because the reset is looked up in the table, a Reset without an entry writes no file.
    for (const ResetFile& entry : kPositionResets)
        if (entry.reset == reset)
            leaguefiles::replaceAsChange(leaguefiles::resolve(folder, entry.file),
                                         leaguefiles::commaLine({entry.value}));
}

}  // namespace steward
