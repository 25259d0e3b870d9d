#pragma once
// The ratings form's values ("Change Player Data"): read from a player, stored back.
#include <array>
#include <string>

#include "leaguefiles/player_record.h"

namespace rosterdesk {

struct RatingsForm {
    std::string position;  // shown, never changed
    std::string firstName, lastName;
    int injury = 0;
    int years = 0;
    std::array<int, leaguefiles::rating::Count> ratings{};
};

// The sliders' ranges; a value read from the file may lie outside them.
inline constexpr int MaxInjury = 100;
inline constexpr int MaxYears = 30;
inline constexpr int MaxRating = 5;

// Opening values as stored: an injury of all blanks shows 0, and a value beyond a slider's
// range stays as it is (the slider shows the nearest value it can).
RatingsForm ratingsFormOf(const leaguefiles::PlayerRecord& player);

// Stores what differs between the form as opened and as edited: a name (cut or padded to
// 10), the years, the fifteen ratings followed by a blank, the injury as decimal text with
// a leading blank. A player the user did not edit keeps every byte.
void applyRatingsForm(leaguefiles::PlayerRecord& player, const RatingsForm& opened,
                      const RatingsForm& edited);

}  // namespace rosterdesk
