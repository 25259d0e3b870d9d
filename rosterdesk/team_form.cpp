/*
 * Converts between a team record and the form's values. teamFormOf reads each text from its fixed
 * byte range with padding and clamps the settings. applyTeamForm writes them back through the
 * record's setters.
 */
#include "rosterdesk/team_form.h"

#include "leaguefiles/fixed_field.h"

namespace rosterdesk {

namespace {

// Where the form's texts lie in the team record (read with their padding).
struct TextField {
    std::string TeamForm::*member;
    size_t offset;
    size_t width;
};
// The five texts lie end to end over bytes 0 to 73: 15 + 15 + 4 + 20 + 20 bytes.
const std::array<TextField, 5> textFields = {{
    {&TeamForm::city, 0, 15},
    {&TeamForm::nickname, 15, 15},
    {&TeamForm::code, 30, 4},
    {&TeamForm::stadium, 34, 20},
    {&TeamForm::coach, 54, 20},
}};

std::string cutAtNul(std::string text) {
    // The search starts at 1, so a leading NUL stays: "\0\0\0" becomes "\0", and "Ann\0\0" becomes
    // "Ann".
    const size_t nul = text.find('\0', 1);
    if (nul != std::string::npos) text.resize(nul);
    return text;
}

}  // namespace

TeamForm teamFormOf(const leaguefiles::TeamRecord& team) {
    TeamForm form;
    for (const TextField& f : textFields)
        form.*f.member = leaguefiles::rawText(team.bytes.data(), f.offset, f.width);
    for (int p = 1; p <= SettingCount; ++p) form.settings[p - 1] = clampSetting(p, team.setting(p));
    return form;
}

void applyTeamForm(leaguefiles::TeamRecord& team, const TeamForm& form) {
    team.setCity(cutAtNul(form.city));
    team.setNickname(cutAtNul(form.nickname));
    team.setCode(cutAtNul(form.code));
    team.setStadium(cutAtNul(form.stadium));
    team.setCoach(cutAtNul(form.coach));
    team.setSettings(settingsText(form.settings));
}

}  // namespace rosterdesk
