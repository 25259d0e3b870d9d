/*
 * Builds a league-leaders report for one of ten categories. A fixed table gives each category its
 * caption, its print-file key and the span of player statistics it copies. leaders reads the
 * players, selectLeaders keeps those that categoryShows accepts, and listCategory lays out the
 * rows it keeps. When nobody qualifies, the report only carries noStats.
 */
#include "tally/leaders.h"

#include "tally/format.h"

namespace tally {

const std::array<LeaderCategory, 10>& leaderCategories() {
    // Kick Returns comes before Punt Returns in menu order, but their spans are 36-39 and 31-35;
    // Touchdowns has 0, 0 because its columns 72-74 are derived.
    static const std::array<LeaderCategory, 10> table = {{
        {"Rushing", "RUSH", Category::Rushing, 1, 4},
        {"Receiving", "CATC", Category::Receiving, 5, 8},
        {"Passing", "PASS", Category::Passing, 9, 16},
        {"Sacks", "SACK", Category::Sacks, 17, 17},
        {"Interceptions", "INTR", Category::Interceptions, 18, 21},
        {"Punting", "PUNT", Category::Punting, 22, 30},
        {"Kick Returns", "KORT", Category::KickReturns, 36, 39},
        {"Punt Returns", "PURT", Category::PuntReturns, 31, 35},
        {"Tackles", "TACK", Category::Tackles, 69, 69},
        {"Touchdowns", "TDS", Category::Touchdowns, 0, 0},
    }};
    return table;
}

std::string leaderLabel(const leaguefiles::PlayerRecord& player, const std::string& code) {
    return player.firstName().substr(0, 1) + " " + player.lastName() + ", " + code;
}

std::vector<StatRow> selectLeaders(const LeagueView& view, const LeaderCategory& category,
                                   const std::vector<leaguefiles::PlayerRecord>& players) {
    std::vector<StatRow> rows;
    // Each team owns 50 consecutive player slots, so players must hold at least teams × 50
    // records.
    const int count = view.header.teams * 50;
    for (int r = 1; r <= count; ++r) {
        const auto& player = players[static_cast<std::size_t>(r) - 1];
        StatRow row;
        // Touchdowns copy all 71 stored statistics so that deriveTouchdowns can fill 72-74, and
        // only those three reach the row.
        if (category.first == 0) {
            Stats all{};
            for (int k = 1; k <= 71; ++k) all[k] = player.stat(k);
            deriveTouchdowns(all);
            for (int k = 72; k <= 74; ++k) row.s[k] = all[k];
        } else {
            for (int k = category.first; k <= category.last; ++k) row.s[k] = player.stat(k);
        }
        if (!categoryShows(category.category, row.s)) continue;
        // Slot r belongs to team (r - 1) / 50 + 1, so slots 1-50 go to team 1 and 51-100 to team
        // 2; codes is indexed from 1.
        row.label = leaderLabel(player, view.codes[(r - 1) / 50 + 1]);
        rows.push_back(row);
    }
    return rows;
}

Report leaders(const LeagueView& view, int index) {
    const LeaderCategory& category = leaderCategories()[static_cast<std::size_t>(index)];
    Report report;
    report.caption = category.caption;
    // The print file is the key plus the three-digit season: "RUSH007.log" for season 7.
    report.printFile = printPath(view, category.key + seasonTag(view.header.season) + ".log");
    auto rows = selectLeaders(view, category, readPlayers(view));
    if (rows.empty()) {
        report.noStats = true;
        return report;
    }
    // Rows go to listCategory in selection order, as the identity index list 0..n-1.
    std::vector<int> order;
    for (std::size_t i = 0; i < rows.size(); ++i) order.push_back(static_cast<int>(i));
    report.lines = listCategory(category.category, rows, order);
    return report;
}

}  // namespace tally
