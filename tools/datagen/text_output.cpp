/*
 * Writes number tables as text lines ending in CRLF, passing the whole text to replaceFile in one
 * call. writeNumbers wraps a flat list perLine values to a line, writeRows writes one line per
 * row, and write16 first makes sure every value fits a 16-bit table.
 */
#include "tools/datagen/text_output.h"

#include <limits>
#include <stdexcept>

#include "leaguefiles/file_io.h"

namespace datagen {

void writeLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    std::string text;
    // Every line, the last included, ends in "\r\n".
    for (const std::string& l : lines) text += l + "\r\n";
    leaguefiles::replaceFile(file, text);
}

// Twenty values at 16 per line give one line of 16 and one of 4. An empty list gives an empty
// file.
void writeNumbers(const std::filesystem::path& file, const std::vector<int64_t>& values,
                  size_t perLine) {
    std::vector<std::string> lines;
    for (size_t i = 0; i < values.size(); i += perLine) {
        std::string line;
        for (size_t k = i; k < values.size() && k < i + perLine; ++k) {
            if (k > i) line += ",";
            line += std::to_string(values[k]);
        }
        lines.push_back(line);
    }
    writeLines(file, lines);
}

void writeRows(const std::filesystem::path& file, const std::vector<std::vector<int64_t>>& rows) {
    std::vector<std::string> lines;
    for (const auto& row : rows) {
        std::string line;
        for (size_t k = 0; k < row.size(); ++k) {
            if (k) line += ',';
            line += std::to_string(row[k]);
        }
        lines.push_back(line);
    }
    writeLines(file, lines);
}

// Throws on the first value outside int16_t's range, naming the table.
void checkFits16(const std::vector<int64_t>& values, const std::string& table) {
    for (int64_t v : values)
        if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
            throw std::runtime_error(table + ": value " + std::to_string(v) +
                                     " does not fit a 16-bit table");
}

// The file name serves as the table name in the error. Ten values go on each line.
void write16(const std::filesystem::path& file, const std::vector<int64_t>& values) {
    checkFits16(values, file.filename().string());
    writeNumbers(file, values, 10);
}

}  // namespace datagen
