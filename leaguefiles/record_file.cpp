/*
 * Every operation checks the file's size against the record length before touching data; record k
 * occupies bytes (k - 1) * length up to k * length - 1, so record 3 of 220-byte records starts at
 * byte 440. Reads open the file for a single call and close it again. Writes open an existing file
 * for reading and writing, so its other records are kept, and create the file only when it does
 * not exist.
 */
#include "leaguefiles/record_file.h"

#include <fstream>
#include <system_error>

#include "leaguefiles/error.h"

namespace leaguefiles {
namespace {

uintmax_t fileLength(const std::filesystem::path& file) {
    std::error_code ec;
    // A directory and a missing path are both reported as not found.
    if (!std::filesystem::is_regular_file(file, ec)) throw FileError("File not found", file);
    const uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) throw FileError("Cannot read file", file);
    return size;
}

}  // namespace

int recordCount(const std::filesystem::path& file, size_t length) {
    const uintmax_t size = fileLength(file);
    if (size % length != 0) throw FileError("Damaged file (short record)", file);
    return static_cast<int>(size / length);
}

void readRecordBytes(const std::filesystem::path& file, size_t length, int k, uint8_t* out) {
    const uintmax_t size = fileLength(file);
    // Record k must end within the file: with 440 bytes of 220-byte records, k = 2 ends at 440 and
    // is read, while k = 3 would end at 660 and is refused.
    if (k < 1 || static_cast<uintmax_t>(k) * length > size)
        throw FileError("Bad record number " + std::to_string(k) + " (short file)", file);
    std::ifstream in(file, std::ios::binary);
    if (!in) throw FileError("Cannot open file", file);
    in.seekg(static_cast<std::streamoff>((k - 1) * length));
    in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(length));
    // A read that stops short, for example because the file shrank after the size check, is
    // reported.
    if (in.gcount() != static_cast<std::streamsize>(length))
        throw FileError("Cannot read record " + std::to_string(k), file);
}

std::string readRangeBytes(const std::filesystem::path& file, size_t length, int first, int count) {
    const uintmax_t size = fileLength(file);
    // A count of 0 is accepted, and first may then be one past the last record: with 440 bytes of
    // 220-byte records, first = 3 and count = 0 return an empty string.
    if (first < 1 || count < 0 || (static_cast<uintmax_t>(first) + count - 1) * length > size)
        throw FileError("Bad record number " + std::to_string(first + count - 1) + " (short file)",
                        file);
    std::ifstream in(file, std::ios::binary);
    if (!in) throw FileError("Cannot open file", file);
    std::string out(static_cast<size_t>(count) * length, '\0');
    in.seekg(static_cast<std::streamoff>((first - 1) * length));
    in.read(out.data(), static_cast<std::streamsize>(out.size()));
    if (in.gcount() != static_cast<std::streamsize>(out.size()))
        throw FileError("Cannot read record " + std::to_string(first), file);
    return out;
}

void writeRecordBytes(const std::filesystem::path& file, size_t length, int k,
                      const uint8_t* data) {
    std::error_code ec;
    const bool exists = std::filesystem::is_regular_file(file, ec);
    // An existing file whose length is not a whole number of records fails here, before anything
    // is written.
    const int count = exists ? recordCount(file, length) : 0;
    // Only an existing record or the one directly after the last may be written, so no gap of
    // unwritten records can appear.
    if (k < 1 || k > count + 1)
        throw FileError("Bad record number " + std::to_string(k) + " (file holds " +
                            std::to_string(count) + ")",
                        file);
    // Without std::ios::in, opening for output alone would truncate the file and lose every other
    // record.
    std::fstream out(file, exists ? std::ios::binary | std::ios::in | std::ios::out
                                  : std::ios::binary | std::ios::out);
    if (!out) throw FileError("Cannot open file for writing", file);
    out.seekp(static_cast<std::streamoff>((k - 1) * length));
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(length));
    // Closing before the check makes a failure to flush the write show up as an error.
    out.close();
    if (!out) throw FileError("Cannot write record " + std::to_string(k), file);
}

std::string readAllBytes(const std::filesystem::path& file, size_t length) {
    std::string data = readFile(file);
    if (data.size() % length != 0) throw FileError("Damaged file (short record)", file);
    return data;
}

}  // namespace leaguefiles
