/*
 * Sorts each team's depth-chart groups in place by each player's weighted sum of ratings, best
 * first. Whole player records are moved between the group's consecutive slots.
 */
#include "retire/depth_order.h"

#include <utility>

#include "leaguefiles/depth_chart.h"
#include "retire/group_weights.h"

namespace retire {

void orderDepthCharts(std::vector<leaguefiles::PlayerRecord>& players, int teams) {
    for (int t = 1; t <= teams; ++t) {
        for (const leaguefiles::SlotGroup& group : leaguefiles::slotGroups()) {
            // A group with one slot has nothing to order.
            if (group.count < 2) continue;
            leaguefiles::PlayerRecord* slot =
                &players[leaguefiles::playerRecordNumber(t, group.first) - 1];
            std::vector<int> score(group.count);
            for (int i = 0; i < group.count; ++i) score[i] = 10 * weightedSum(slot[i], group.code);
            for (int i = 0; i + 1 < group.count; ++i)
                for (int j = i + 1; j < group.count; ++j)
                    if (score[i] < score[j]) {
                        std::swap(score[i], score[j]);
                        // Scores and records swap together, so that score[i] always belongs to
                        // slot[i].
                        std::swap(slot[i], slot[j]);
                    }
        }
    }
}

}  // namespace retire
