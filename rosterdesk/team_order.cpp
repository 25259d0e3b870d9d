#include "rosterdesk/team_order.h"

#include <utility>

namespace rosterdesk {

std::string teamDisplayName(const leaguefiles::TeamRecord& team) {
    return team.city() + " " + team.nickname();
}

// An exchange sort. With names {"B", "A", "C"} it starts at {1, 2, 3}, swaps to {2, 1, 3} when "B"
// meets "A", and stays there.
std::vector<int> teamOrder(const std::vector<std::string>& names) {
    std::vector<int> order;
    for (int t = 1; t <= int(names.size()); ++t) order.push_back(t);
    for (size_t i = 0; i + 1 < order.size(); ++i)
        for (size_t j = i + 1; j < order.size(); ++j)
            if (names[order[i] - 1] > names[order[j] - 1]) std::swap(order[i], order[j]);
    return order;
}

std::vector<std::string> chooserEntries(const std::vector<std::string>& names,
                                        const std::vector<int>& order) {
    std::vector<std::string> entries{"CANCEL"};
    for (int t : order) entries.push_back(names[t - 1]);
    return entries;
}

// Entry index maps to order[index - 1]. Index 0, -1 when nothing is chosen, and any index past the
// last team all give 0.
int chosenTeam(const std::vector<int>& order, int index) {
    return index >= 1 && index <= int(order.size()) ? order[index - 1] : 0;
}

}  // namespace rosterdesk
