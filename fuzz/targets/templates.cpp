// The team or player templates damaged (the first byte picks which): every record read,
// then a league made from them.
#include "leaguefiles/templates.h"
#include "commissioner/league_creation.h"
#include "fuzz/scratch_league.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An odd first byte picks the player templates and an even one the team templates; putInput
    // restores the league, so the other file is as shipped.
    const bool players = fuzz::pickFile(data, size, 2) == 1;
    const auto file = fuzz::putInput(
        std::string(players ? leaguefiles::PlayerTemplatesFile : leaguefiles::TeamTemplatesFile),
        data, size);
    // Each team is read in its own readOrRefuse, so a refusal at one team still lets the later
    // teams be read.
    for (int g = 1; g <= leaguefiles::TemplateTeams; ++g) {
        fuzz::readOrRefuse([&] {
            if (!players) {
                const leaguefiles::TeamRecord t = leaguefiles::readTemplateTeam(file, g);
                (void)t.city();
                return;
            }
            // Fifty slots per team; every rating and the injury are touched so the accessors run
            // over the damaged bytes.
            for (int slot = 1; slot <= 50; ++slot) {
                const leaguefiles::PlayerRecord p = leaguefiles::readTemplatePlayer(file, g, slot);
                for (int r = 1; r <= leaguefiles::rating::Count; ++r) (void)p.rating(r);
                (void)p.injury();
            }
        });
    }
    // League creation runs after the reads and gets its own readOrRefuse, so it is tried even when
    // every read was refused.
    fuzz::readOrRefuse([&] {
        commissioner::NewLeague request;
        request.name = "NEWF";
        request.rename = true;
        leaguefiles::Random rng(5);
        commissioner::createLeague(fuzz::leagueFolder(), request, rng);
    });
    return 0;
}
