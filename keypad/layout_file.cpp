/*
 * Reads and writes the keypad's two files through FieldReader. The layout file holds a
 * shown-button count, then a target and key for each of the twenty buttons. The position file
 * holds either the reset word or a leading field followed by top and left in twips. A read failure
 * gives nullopt for the layout and the centred default for the position.
 */
#include "keypad/layout_file.h"

#include <algorithm>

#include "leaguefiles/error.h"
#include "leaguefiles/league_change.h"
#include "leaguefiles/seq_fields.h"

namespace keypad {
namespace {

struct Shape {
    int shown, heightTwips;
};
// The permitted shown counts, each with its window height in twips; the keypad window subtracts
// the title bar from this.
constexpr std::array<Shape, 5> kShapes{
    {{12, 6210}, {14, 7175}, {16, 8135}, {18, 9085}, {20, 10050}}};

}  // namespace

std::optional<Layout> readLayout(const std::filesystem::path& file) {
    try {
        leaguefiles::FieldReader in = leaguefiles::FieldReader::fromFile(file);
        Layout layout;
        layout.shown = in.number();
        // A count that is not in kShapes is rejected before any button is read.
        if (std::ranges::none_of(kShapes, [&](const Shape& s) { return s.shown == layout.shown; }))
            return std::nullopt;
        // All twenty target and key pairs are read whatever the shown count, so a file holding
        // fewer pairs fails as a FileError.
        for (Button& b : layout.buttons) {
            b.target = in.text();
            b.key = in.text();
        }
        return layout;
    } catch (const leaguefiles::FileError&) {
        return std::nullopt;
    }
}

int windowHeightTwips(int shown) {
    for (const Shape& s : kShapes)
        if (s.shown == shown) return s.heightTwips;
    // A count not in kShapes falls back to the twenty-button height.
    return kShapes.back().heightTwips;
}

Position readPosition(const std::filesystem::path& file) {
    try {
        leaguefiles::FieldReader in = leaguefiles::FieldReader::fromFile(file);
        // The reset word means no position is stored. Otherwise this first field is skipped,
        // matching the "0" that writePosition puts first.
        if (in.text() == "keypad") return {};
        const int top = in.number();
        const int left = in.number();
        return {false, top, left};
    } catch (const leaguefiles::FileError&) {
        return {};
    }
}

void writePosition(const std::filesystem::path& file, int top, int left) {
    // One change of the folder's files: the keypad started again reads the old or the new.
    leaguefiles::replaceAsChange(file, leaguefiles::commaLine({std::string("0")}) +
                                           leaguefiles::commaLine({top}) +
                                           leaguefiles::commaLine({left}));
}

}  // namespace keypad
