/*
 * Names and parses schedule templates. readScheduleTemplate pulls text fields one by one through
 * FieldReader, splits each at its letter a, and checks that both positions lie in 1..teams and
 * differ. It stops after weeks * teams/2 games.
 */
#include "leaguefiles/schedule_template.h"

#include <charconv>

#include "leaguefiles/checks.h"
#include "leaguefiles/error.h"
#include "leaguefiles/seq_fields.h"

namespace leaguefiles {

std::string scheduleTemplateName(int season, int teams) {
    // Season 5 with 10 teams gives "s1t10.sea" and season 6 gives "s2t10.sea"; a negative odd
    // season also leaves a nonzero remainder and takes "s1t".
    return std::string(season % 2 != 0 ? "s1t" : "s2t") + std::to_string(teams) + ".sea";
}

namespace {

// "3a7" -> {3, 7}; nothing else is a pairing.
bool parsePairing(const std::string& field, Pairing& out) {
    const size_t a = field.find_first_of("aA");
    // The separator needs characters on both sides, so "a7" and "3a" fail before any parsing.
    if (a == std::string::npos || a == 0 || a + 1 >= field.size()) return false;
    const char* s = field.data();
    const auto v = std::from_chars(s, s + a, out.visitor);
    const auto h = std::from_chars(s + a + 1, s + field.size(), out.home);
    // Each number must fill its whole span, so "3a7x" fails because the home parse stops short;
    // the first 'a' or 'A' in the field is the split point.
    return v.ec == std::errc() && v.ptr == s + a && h.ec == std::errc() &&
           h.ptr == s + field.size();
}

}  // namespace

std::vector<Pairing> readScheduleTemplate(const std::filesystem::path& file, int weeks, int teams) {
    FieldReader in = FieldReader::fromFile(file);
    const int count = weeks * (teams / 2);
    std::vector<Pairing> pairings;
    pairings.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (in.atEnd())
            throw FileError("Input past end of file (" + std::to_string(i) + " of " +
                                std::to_string(count) + " games)",
                            file);
        const std::string field = in.text();
        Pairing p{};
        // A position playing itself would be written as a team playing itself.
        if (!parsePairing(field, p) || p.visitor < 1 || p.visitor > teams || p.home < 1 ||
            p.home > teams || p.visitor == p.home)
            throw FileError("Bad game \"" + excerpt(field) + "\" in schedule template", file);
        pairings.push_back(p);
    }
    return pairings;
}

}  // namespace leaguefiles
