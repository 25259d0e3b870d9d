#pragma once
// The journal's format: a sequence of entries, one per committed change. An entry is
//   "VLJ1", payload length (8 bytes), payload, FNV-1a hash of the payload (8), "VLJC"
// and the payload holds the edits: count (4), then per edit kind (1), path length (4),
// path relative to the league directory, offset (8), data length (8), data. Numbers are
// little-endian. An entry that does not end in a whole, matching trailer was torn by a
// crash before its change was committed. Internal to the league files.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "leaguefiles/league_change.h"

namespace leaguefiles::journal {

// The entry for these edits; their paths must already be relative.
std::string encode(const std::vector<FileEdit>& edits);

struct Contents {
    std::vector<std::vector<FileEdit>> changes;  // whole, committed entries in order
    size_t wholeLength = 0;                      // bytes they take; the rest is torn
};
Contents parse(std::string_view data);

// A relative path that stays inside the league directory.
bool isInside(const std::filesystem::path& relative);

}  // namespace leaguefiles::journal
