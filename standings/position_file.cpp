/*
 * Reads and writes the live standings window's stored place: a quoted flag followed by top and
 * left in twips. readPlacement maps a missing file, an unreadable one, the "standings" marker, or
 * a position of 1 and 1 to a centred placement that is not on top. writePosition writes the same
 * three fields back as a single change of the file.
 */
#include "standings/position_file.h"

#include <algorithm>
#include <string>

#include "leaguefiles/cp1252.h"
#include "leaguefiles/error.h"
#include "leaguefiles/league_change.h"
#include "leaguefiles/seq_fields.h"

namespace standings {

Placement readPlacement(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) return {};
    Placement placement;
    try {
        leaguefiles::FieldReader fields = leaguefiles::FieldReader::fromFile(file);
        std::string flag = fields.text();
        if (leaguefiles::upperCp1252(flag) == "STANDINGS") return {};
        // Values below 1 are raised to 1, so 0 and negatives mean the same as 1, "no value". For
        // example, top 500 and left 0 give top 500, no left, and not centred.
        int top = std::max(fields.number(), 1);
        int left = std::max(fields.number(), 1);
        placement.centre = top == 1 && left == 1;
        if (!placement.centre) {
            if (top != 1) placement.top = top;
            if (left != 1) placement.left = left;
        }
        // Only the exact text "1" turns stay-on-top on.
        placement.stayOnTop = flag == "1";
    } catch (const leaguefiles::FileError&) {
        return {};
    }
    return placement;
}

void writePosition(const std::filesystem::path& file, bool stayOnTop, int top, int left) {
    // One change of the folder's files: the program started again reads the old or the new.
    leaguefiles::replaceAsChange(file, std::string(stayOnTop ? "\"1\"" : "\"0\"") + "\r\n" +
                                           std::to_string(top) + "\r\n" + std::to_string(left) +
                                           "\r\n");
}

}  // namespace standings
