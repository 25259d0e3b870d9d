/*
 * Builds the trade screen's list for one position and handles its two selection boxes. tradeList
 * pairs each list line with its player record number. pickLine and findLine pass between full
 * lines and box texts through their first SelectionWidth characters. tradeRefusal guards an
 * exchange, and tradeQuestion words the question put before it.
 */
#include "rosterdesk/trade.h"

#include "leaguefiles/depth_chart.h"
#include "leaguefiles/fixed_field.h"
#include "rosterdesk/player_lines.h"

namespace rosterdesk {

TradeList tradeList(const std::vector<leaguefiles::TeamRecord>& teams,
                    const std::vector<LeagueStore::PositionPlayer>& players) {
    TradeList list;
    for (const auto& p : players) {
        // A player whose record maps to no team in range is skipped for both vectors, so lines and
        // records stay aligned index for index.
        const int team = leaguefiles::teamSlotOfRecord(p.record).team;
        if (team < 1 || team > int(teams.size())) continue;
        list.lines.push_back(
            tradeLine(leaguefiles::rawText(teams[team - 1].bytes.data(), 30, 4), p.player));
        list.records.push_back(p.record);
    }
    return list;
}

void pickLine(TradeBoxes& boxes, const std::string& line) {
    const std::string start = line.substr(0, SelectionWidth);
    if (boxes.first.empty())
        boxes.first = start;
    else if (boxes.second.empty())
        boxes.second = start;
}

std::optional<std::string> tradeRefusal(const TradeBoxes& boxes) {
    // Lines start with the team code, so comparing the first four characters refuses two players
    // of the same team.
    if (boxes.first.empty() || boxes.second.empty() ||
        boxes.first.substr(0, 4) == boxes.second.substr(0, 4))
        return std::string(TradeRefused);
    return std::nullopt;
}

int findLine(const TradeList& list, const std::string& box) {
    // The first match wins: if two lines share their first 25 characters, the earlier one is
    // returned.
    for (size_t i = 0; i < list.lines.size(); ++i)
        if (list.lines[i].substr(0, SelectionWidth) == box) return int(i);
    return -1;
}

std::string tradeQuestion(const std::string& firstLine, const std::string& secondLine) {
    return "     The following trade has been suggested:\r\r" + firstLine + "\r" + secondLine +
           "\r\r     Do you wish to make this trade?";
}

}  // namespace rosterdesk
