/*
 * Builds report text and writes it to disk. reportTitle joins the caption with sign-placed season
 * and week numbers, and reportText frames the title and lines with CR LF. writeReport checks the
 * path, then either hands the whole text to replaceFile or appends it in one write, undoing an
 * append that fails.
 */
#include "leaguefiles/report_output.h"

#include <fstream>
#include <system_error>

#include "leaguefiles/error.h"
#include "leaguefiles/file_io.h"

namespace leaguefiles {

std::string withSignPlace(int n) {
    // A number that is not negative gets one leading blank where a minus sign would go, so 7 gives
    // " 7" and -12 gives "-12", and numbers of either sign line up in a column.
    std::string out(n < 0 ? 0 : 1, ' ');
    return out.append(std::to_string(n));
}

std::string reportTitle(std::string_view caption, int season, std::optional<int> week) {
    std::string title = std::string(caption) + "  Season " + withSignPlace(season);
    if (week) title += "  Week " + withSignPlace(*week);
    return title;
}

std::string reportText(std::string_view title, const std::vector<std::string>& lines) {
    std::string text = "\r\n" + std::string(title) + "\r\n";
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

void writeReport(const std::filesystem::path& file, WriteMode mode, std::string_view title,
                 const std::vector<std::string>& lines) {
    const std::string text = reportText(title, lines);

    std::error_code ec;
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    if (file.filename().empty()) throw FileError("Bad file name", file);
    if (!std::filesystem::is_directory(folder, ec)) throw FileError("Path not found", file);
    if (std::filesystem::is_directory(file, ec)) throw FileError("Path/File access error", file);
    if (mode == WriteMode::Replace) {
        replaceFile(file, text);
        return;
    }
    const bool existed = std::filesystem::exists(file, ec);
    // The old size is kept so that a failed append can be cut back to exactly this length, leaving
    // the reports already in the file as they were.
    const uintmax_t before = existed ? std::filesystem::file_size(file, ec) : 0;
    std::ofstream out(file, std::ios::binary | std::ios::app);
    if (!out) throw FileError("Cannot open file for appending", file);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out) {
        // Take back a partial report so the file holds only whole ones.
        if (existed)
            std::filesystem::resize_file(file, before, ec);
        else
            std::filesystem::remove(file, ec);
        throw FileError("Cannot write file", file);
    }
}

}  // namespace leaguefiles
