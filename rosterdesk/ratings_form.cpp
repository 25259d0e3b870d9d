/*
 * Moves a player's editable values into a RatingsForm and back, writing to the record only the
 * fields whose values changed between the form as opened and as edited.
 */
#include "rosterdesk/ratings_form.h"

#include "leaguefiles/report_output.h"

namespace rosterdesk {

RatingsForm ratingsFormOf(const leaguefiles::PlayerRecord& player) {
    RatingsForm form;
    form.position = player.position();
    form.firstName = player.firstName();
    form.lastName = player.lastName();
    form.injury = player.injury();
    form.years = player.years();
    // Ratings are numbered from 1 in the record and indexed from 0 in the array.
    for (int p = 1; p <= leaguefiles::rating::Count; ++p) form.ratings[p - 1] = player.rating(p);
    return form;
}

void applyRatingsForm(leaguefiles::PlayerRecord& player, const RatingsForm& opened,
                      const RatingsForm& edited) {
    // Each field is compared with its opening value and not with the record, so an untouched field
    // keeps its stored bytes even when they would not survive a round trip through the form.
    if (edited.firstName != opened.firstName) player.setFirstName(edited.firstName);
    if (edited.lastName != opened.lastName) player.setLastName(edited.lastName);
    if (edited.years != opened.years) player.setYears(edited.years);
    // All the ratings are written together when any one of them differs.
    if (edited.ratings != opened.ratings) player.setRatings(edited.ratings);
    if (edited.injury != opened.injury)
        player.setInjuryText(leaguefiles::withSignPlace(edited.injury));
}

}  // namespace rosterdesk
