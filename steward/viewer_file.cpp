/*
 * Helpers for the league file viewer. They name and check archive file names, find files in a
 * league's archive folder regardless of case, and convert between file bytes (cp1252 with CR line
 * ends) and editor text (UTF-8 with LF). Search is case-insensitive over UTF-16 text. The viewer's
 * window placement is stored in "fileview.dat": the first field must be "0", followed by five
 * numbers that read and write keep in the same order.
 */
#include "steward/viewer_file.h"

#include "leaguefiles/checks.h"
#include "leaguefiles/cp1252.h"
#include "leaguefiles/error.h"
#include "leaguefiles/file_io.h"
#include "leaguefiles/league_change.h"
#include "leaguefiles/league_dir.h"
#include "leaguefiles/league_file.h"
#include "leaguefiles/seq_fields.h"
#include "steward/settings_files.h"

namespace steward {
namespace fs = std::filesystem;

namespace {

// Lowercases A–Z and the Latin-1 capitals 0xC0–0xDE by adding 32, e.g. U+00C9 becomes U+00E9. The
// multiplication sign at 0xD7 has no lowercase and is skipped; other characters are left
// unchanged.
char16_t folded(char16_t c) {
    if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char16_t>(c + 32);
    return c;
}

}  // namespace

std::string archiveFileName(const std::string& type) {
    // The name is kept only when its fourth-from-last character is a dot. "roster.prn" (dot at
    // index 6 of 10) is kept; "a.b" is shorter than four, so it becomes "a.b.txt".
    if (type.size() >= 4 && type[type.size() - 4] == '.') return type;
    return type + ".txt";
}

std::optional<std::string> otherNameProblem(const std::string& name) {
    // An empty or all-space name gets its own message before the character rules are checked.
    if (name.find_first_not_of(' ') == std::string::npos) return "You must input a file name!";
    // Beyond the plain-name check, any "..", even inside a name like "a..b", is refused.
    if (!leaguefiles::isPlainFileName(name) || name.find("..") != std::string::npos)
        return "The file name \"" + leaguefiles::excerpt(name) +
               "\" is not allowed: the file must lie in the league's archive folder, so the name "
               "may hold "
               "neither \"/\", \"\\\" nor \"..\".";
    return std::nullopt;
}

std::optional<std::string> fileTypeProblem(const std::string& type) {
    // Unlike otherNameProblem, there is no ".." substring check, so a type like "..." passes if
    // isPlainFileName accepts it.
    if (leaguefiles::isPlainFileName(type)) return std::nullopt;
    return "The file type \"" + leaguefiles::excerpt(type) +
           "\" is not allowed: it names a file in the league's archive folder, so it may hold "
           "neither \"/\" "
           "nor \"\\\".";
}

fs::path archiveFilePath(const fs::path& folder, const std::string& league,
                         const std::string& file) {
    // The archive folder and the file are both found regardless of case; a file that does not
    // exist keeps the given spelling inside the folder found.
    return leaguefiles::resolve(leaguefiles::archiveFolder(folder, league), file);
}

std::string editorText(const std::string& bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        // A CR LF pair becomes one LF, and a lone CR becomes LF too, so "a\rb\nc" reads as
        // "a\nb\nc".
        if (bytes[i] == '\r') {
            text += '\n';
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            text += bytes[i];
        }
    }
    // Line ends are normalised before the conversion, which works on the whole text at once.
    return leaguefiles::cp1252ToUtf8(text);
}

std::string fileBytes(const std::string& editor) {
    // Converted first, then CR goes before every LF. Only text whose file used CR LF throughout
    // comes back byte for byte.
    const std::string bytes = leaguefiles::utf8ToCp1252(editor);
    std::string out;
    // The extra capacity is only a guess at the added CRs; the string grows as needed.
    out.reserve(bytes.size() + bytes.size() / 32);
    for (char c : bytes) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

std::optional<size_t> findText(const std::u16string& text, const std::u16string& what,
                               size_t from) {
    // An empty search or one longer than the text finds nothing; a start past the last possible
    // match skips the loop.
    if (what.empty() || what.size() > text.size()) return std::nullopt;
    for (size_t at = from; at + what.size() <= text.size(); ++at) {
        size_t i = 0;
        while (i < what.size() && folded(text[at + i]) == folded(what[i])) ++i;
        if (i == what.size()) return at;
    }
    return std::nullopt;
}

ViewerPlacement readViewerPlacement(const fs::path& folder) {
    ViewerPlacement placement;
    try {
        // A missing or unreadable file throws FileError and falls to the catch, which returns a
        // placement that is not stored.
        leaguefiles::FieldReader reader =
            leaguefiles::FieldReader::fromFile(leaguefiles::resolve(folder, "fileview.dat"));
        // Any first field other than "0" means no placement, and the returned placement is not
        // stored.
        if (reader.text() != "0") return placement;
        placement.top = reader.number();
        placement.left = reader.number();
        placement.width = reader.number();
        placement.height = reader.number();
        placement.state = reader.number();
        // Counted as stored only when width and height are positive.
        placement.stored = placement.width > 0 && placement.height > 0;
    } catch (const leaguefiles::FileError&) {
        return ViewerPlacement{};
    }
    return placement;
}

void writeViewerPlacement(const fs::path& folder, const ViewerPlacement& p) {
    // The first line is "0" in quotes, and each number follows on its own line, in the order
    // readViewerPlacement reads them.
    std::string text = leaguefiles::commaLine({std::string("0")});
    for (int value : {p.top, p.left, p.width, p.height, p.state})
        text += leaguefiles::commaLine({value});
    // The file is replaced through a change rather than written in place.
    leaguefiles::replaceAsChange(leaguefiles::resolve(folder, "fileview.dat"), text);
}

}  // namespace steward
