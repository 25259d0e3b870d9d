// A name list damaged (the first byte picks first or last names): sized, drawn from, and
// used to name the players of a new league.
#include "commissioner/league_creation.h"
#include "fuzz/scratch_league.h"
#include "leaguefiles/templates.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const bool last = fuzz::pickFile(data, size, 2) == 1;
    const auto file = fuzz::putInput(
        std::string(last ? leaguefiles::LastNamesFile : leaguefiles::FirstNamesFile), data, size);
    fuzz::readOrRefuse([&] {
        const int n = leaguefiles::nameListSize(file);
        for (int k : {1, n, (n + 1) / 2}) leaguefiles::drawName(file, [k](int) { return k; });
    });
    fuzz::readOrRefuse([&] {
        commissioner::NewLeague request;
        request.name = "NEWF";
        request.rename = true;
        leaguefiles::Random rng(5);
        commissioner::createLeague(fuzz::leagueFolder(), request, rng);
    });
    return 0;
}
