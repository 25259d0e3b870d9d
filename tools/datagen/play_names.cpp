/*
 * Collects the play names from play_names.txt by section and checks each of the four sections in
 * Parts. Each section must hold exactly its count of names, each name no wider than the game keeps
 * and free of commas and quotes. The names are written quoted, one per line, to ocalls.dat in the
 * order of Parts.
 */
#include "tools/datagen/play_names.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/datagen/params.h"
#include "tools/datagen/text_output.h"

namespace datagen {
namespace {

struct Part {
    const char* section;
    size_t count;
    size_t width;  // the game keeps this many characters
};
// The order here is the order of the output file: 10 + 27 + 7 + 25 = 69 lines.
constexpr Part Parts[] = {{"[formations]", 10, 6},
                          {"[offense]", 27, 16},
                          {"[defensive formations]", 7, 6},
                          {"[defense]", 25, 14}};

}  // namespace

Summary buildPlayNames(const std::filesystem::path& src, const std::filesystem::path& out) {
    const std::filesystem::path file = src / "play_names.txt";
    std::map<std::string, std::vector<SourceLine>> names;
    std::string section;
    for (const SourceLine& l : readSourceLines(file)) {
        // The whole header line, brackets included, becomes the key, so it must match a Parts
        // entry character for character. Sections not listed in Parts are collected but never
        // written.
        if (l.text.front() == '[')
            section = l.text;
        else if (section.empty())
            sourceError(file, l.number, "a name before the first section");
        else
            names[section].push_back(l);
    }
    std::vector<std::string> lines;
    for (const Part& part : Parts) {
        // operator[] turns an absent section into an empty list, which is then reported as having
        // 0 names.
        const std::vector<SourceLine>& list = names[part.section];
        if (list.size() != part.count)
            throw std::runtime_error(file.string() + ": " + part.section + " needs " +
                                     std::to_string(part.count) + " names, has " +
                                     std::to_string(list.size()));
        for (const SourceLine& l : list) {
            // A name the game would cut, or one that would split the field, is refused here.
            if (l.text.size() > part.width)
                sourceError(file, l.number, "longer than " + std::to_string(part.width));
            if (l.text.find_first_of(",\"") != std::string::npos)
                sourceError(file, l.number, "no commas or quotes");
            lines.push_back("\"" + l.text + "\"");
        }
    }
    writeLines(out / "ocalls.dat", lines);
    return {"ocalls       " + std::to_string(lines.size()) + " names"};
}

}  // namespace datagen
