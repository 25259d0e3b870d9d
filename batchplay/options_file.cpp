/*
 * Reads and writes the simulator's options file: a marker line, a stay-on-top flag, then top and
 * left. Reading falls back to default Options on a wrong marker or a FileError, and raises
 * positions below 1 to 1.
 */
#include "batchplay/options_file.h"

#include <algorithm>

#include "leaguefiles/error.h"
#include "leaguefiles/league_change.h"
#include "leaguefiles/seq_fields.h"

namespace batchplay {

Options readOptions(const std::filesystem::path& file) {
    Options options;
    try {
        leaguefiles::FieldReader in = leaguefiles::FieldReader::fromFile(file);
        // A foreign marker returns the defaults untouched, as the catch below does.
        if (in.text() != OptionsMarker) return options;
        const bool stayOnTop = in.text() == "1";
        const int top = std::max(in.number(), 1);
        const int left = std::max(in.number(), 1);
        // Fields are set only after every read has succeeded, so a read failing midway leaves
        // nothing half set.
        options.stayOnTop = stayOnTop;
        // Both at 1 means centre: a stored 0,0 or -5,-5 reads as 1,1 and centres.
        options.centre = top == 1 && left == 1;
        options.top = top;
        options.left = left;
    } catch (const leaguefiles::FileError&) {
        return Options{};
    }
    return options;
}

void writeOptions(const std::filesystem::path& file, bool stayOnTop, int top, int left) {
    const std::string text = leaguefiles::commaLine({std::string(OptionsMarker)}) +
                             leaguefiles::commaLine({std::string(stayOnTop ? "1" : "0")}) +
                             leaguefiles::commaLine({top}) + leaguefiles::commaLine({left});
    // One change of the folder's files: the simulator started again reads the old or the new.
    leaguefiles::replaceAsChange(file, text);
}

}  // namespace batchplay
