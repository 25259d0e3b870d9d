/*
 * Builds a season's box-score file names from the season number cut to three digits.
 */
#include "leaguefiles/box_log.h"

namespace leaguefiles {
namespace {

std::string seasonDigits(int season) {
    // Season 5 gives "005"; season 1234 gives "234".
    const std::string s = "00" + std::to_string(season);
    return s.substr(s.size() - 3);
}

}  // namespace

std::string boxLogName(int season) { return "Box" + seasonDigits(season) + ".log"; }
std::string boxEventsName(int season) { return "Box" + seasonDigits(season) + "_events.txt"; }

}  // namespace leaguefiles
