/*
 * Reads whole files, splits them into lines, and replaces files through a temporary file and a
 * rename. Every failure becomes a FileError naming the path. readLines goes through readFile, so
 * it throws the same errors.
 */
#include "leaguefiles/file_io.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <system_error>

#include "leaguefiles/error.h"

namespace leaguefiles {

std::string readFile(const std::filesystem::path& file) {
    std::error_code ec;
    // The error_code overload makes a failed status check count as "not found" instead of
    // throwing. A directory is also "not found".
    if (!std::filesystem::is_regular_file(file, ec)) throw FileError("File not found", file);
    std::ifstream in(file, std::ios::binary);
    if (!in) throw FileError("Cannot open file", file);
    std::ostringstream data;
    data << in.rdbuf();
    // Only badbit is checked, so an empty file returns an empty string.
    if (in.bad()) throw FileError("Cannot read file", file);
    return data.str();
}

void replaceFile(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code ec;
    // A bare file name has no parent, so its folder is the current directory.
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    if (file.filename().empty() || !std::filesystem::is_directory(folder, ec))
        throw FileError("Path not found", file);
    std::filesystem::path temp = file;
    // The temporary name sits beside the target, e.g. "pos.dat.tmp4711", so the rename stays
    // within one folder.
    temp += ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) throw FileError("Cannot create file", file);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes, so the check after it also catches errors that appear only at the
        // flush.
        out.close();
        if (!out) {
            std::filesystem::remove(temp, ec);
            throw FileError("Cannot write file", file);
        }
    }
    // On failure the temporary file is removed and the old file is left as it was.
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        throw FileError("Cannot replace file", file);
    }
}

std::vector<std::string> readLines(const std::filesystem::path& file) {
    const std::string data = readFile(file);
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < data.size(); ++i) {
        const char c = data[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            // CR LF counts as one line end: "a\r\n\r\nb" gives "a", "", "b". A last line without
            // an end is kept only if it is not empty.
            if (c == '\r' && i + 1 < data.size() && data[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace leaguefiles
