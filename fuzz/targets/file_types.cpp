// The file viewer's file types "types.dat" damaged: read, and each type made a file name
// in the league's archive folder the way the viewer opens it.
#include "fuzz/scratch_league.h"
#include "steward/settings_files.h"
#include "steward/viewer_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::writeInput("types.dat", data, size);
    const auto& dir = fuzz::leagueFolder();
    fuzz::readOrRefuse([&] {
        for (const std::string& type : steward::readFileTypes(dir)) {
            const std::string name = steward::archiveFileName(type);
            if (!steward::otherNameProblem(name))
                steward::archiveFilePath(dir, fuzz::LeagueName, name);
        }
    });
    return 0;
}
