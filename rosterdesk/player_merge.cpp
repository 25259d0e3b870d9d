#include "rosterdesk/player_merge.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace rosterdesk {
namespace {

struct Field {
    size_t offset;
    size_t width;
};

// The fields of a player record; the editor changes names, years, ratings and injury and
// moves whole records, a game changes statistics and injury.
constexpr std::array<Field, 9> Fields{{
    {0, 2},     // position
    {2, 10},    // first name
    {12, 10},   // last name
    {22, 2},    // number
    {24, 2},    // years
    {26, 16},   // ratings
    {42, 12},   // spare text
    {54, 4},    // injury
    {58, 162},  // statistics
}};
// Position, spare text and statistics: the editor never changes them, so a record whose
// own differ from its slot's as read was moved there.
constexpr std::array<size_t, 3> IdentityFields{0, 6, 8};

bool sameField(const leaguefiles::PlayerRecord& a, const leaguefiles::PlayerRecord& b,
               const Field& f) {
    return std::memcmp(a.bytes.data() + f.offset, b.bytes.data() + f.offset, f.width) == 0;
}

// The slot whose record as read the edited record of slot s came from.
std::optional<size_t> originOf(const std::vector<leaguefiles::PlayerRecord>& asRead,
                               const leaguefiles::PlayerRecord& edited, size_t s) {
    bool moved = false;
    for (size_t i : IdentityFields) moved = moved || !sameField(asRead[s], edited, Fields[i]);
    if (!moved) return s;
    std::optional<size_t> origin;
    for (size_t p = 0; p < asRead.size(); ++p) {
        if (asRead[p].bytes != edited.bytes) continue;
        if (origin) return std::nullopt;  // two alike: which one is meant cannot be told
        origin = p;
    }
    return origin;
}

}  // namespace

std::optional<std::vector<PlayerWrite>> mergeTeamPlayers(
    const std::vector<leaguefiles::PlayerRecord>& asRead,
    const std::vector<leaguefiles::PlayerRecord>& edited,
    const std::vector<leaguefiles::PlayerRecord>& current) {
    const bool untouched =
        std::equal(asRead.begin(), asRead.end(), current.begin(), current.end(),
                   [](const auto& a, const auto& b) { return a.bytes == b.bytes; });
    std::vector<PlayerWrite> writes;
    for (size_t s = 0; s < edited.size(); ++s) {
        if (edited[s].bytes == asRead[s].bytes) continue;
        if (untouched) {
            writes.push_back({static_cast<int>(s) + 1, edited[s]});
            continue;
        }
        const std::optional<size_t> p = originOf(asRead, edited[s], s);
        if (!p) return std::nullopt;
        leaguefiles::PlayerRecord merged = current[*p];
        for (const Field& f : Fields)
            if (!sameField(edited[s], asRead[*p], f))
                std::memcpy(merged.bytes.data() + f.offset, edited[s].bytes.data() + f.offset,
                            f.width);
        writes.push_back({static_cast<int>(s) + 1, merged});
    }
    return writes;
}

}  // namespace rosterdesk
