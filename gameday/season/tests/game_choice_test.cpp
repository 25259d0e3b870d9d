#include "gameday/season/game_choice.h"

#include <gtest/gtest.h>

namespace season {
namespace {

TEST(ExhibitionChoice, ListsTeamsByPaddedNameInExchangeOrder) {
    // "Comet" pads with blanks and sorts before "Comets"; " Zebras" with its leading blank
    // comes first; the exchanges leave the two "Stars" as team 1 before team 5.
    std::vector<leaguefiles::TeamRecord> teams(8);
    const char* names[] = {"", "Stars", "Comets", "Rockets", "Comet", "Stars", "Astros", " Zebras"};
    for (size_t t = 1; t < teams.size(); ++t) teams[t].setNickname(names[t]);
    EXPECT_EQ(exhibitionOrder(teams), (std::vector<int>{7, 6, 4, 2, 3, 1, 5}));
}

TEST(ExhibitionChoice, NeedsBothTeamsAndDrawsARegularSeasonWeek) {
    const TeamNames names{"", "Stars", "Comets", "Rockets"};
    leaguefiles::Random random = leaguefiles::Random::scripted({{14, 9}});
    EXPECT_FALSE(exhibitionGame(2, 0, names, 14, random));
    EXPECT_FALSE(exhibitionGame(0, 0, names, 14, random));

    const std::optional<GameChoice> game = exhibitionGame(3, 3, names, 14, random);
    ASSERT_TRUE(game);  // a team may play itself
    EXPECT_EQ(game->visitorTeam, 3);
    EXPECT_EQ(game->homeTeam, 3);
    EXPECT_EQ(game->visitorName, "Rockets");
    EXPECT_EQ(game->week, 9);
    EXPECT_EQ(game->gameType, RegularSeasonGame);
    EXPECT_TRUE(game->exhibition);
    EXPECT_EQ(random.remaining(), 0u);
}

}  // namespace
}  // namespace season
