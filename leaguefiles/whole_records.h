#pragma once
// Files that are read record by record, "record k, random access", whatever their length:
// the team and player templates and the champions file. Bytes after the last whole record
// belong to no record, so they are left unread instead of making the file unreadable.
#include <filesystem>
#include <string>
#include <vector>

#include "leaguefiles/file_io.h"

namespace leaguefiles {

// Every whole record of the file; FileError when it is missing or unreadable.
template <class R>
std::vector<R> readWholeRecords(const std::filesystem::path& file) {
    const std::string data = readFile(file);
    std::vector<R> out(data.size() / R::Size);
    for (size_t i = 0; i < out.size(); ++i)
        for (size_t b = 0; b < R::Size; ++b)
            out[i].bytes[b] = static_cast<uint8_t>(data[i * R::Size + b]);
    return out;
}

}  // namespace leaguefiles
