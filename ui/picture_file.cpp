/*
 * Returns why a requested picture path may not be written, or nullopt, testing the name, then any
 * file already there, then the real parent folder, and stopping at the first failure.
 */
#include "ui/picture_file.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "leaguefiles/league_dir.h"
#include "leaguefiles/league_file.h"

namespace ui {
namespace fs = std::filesystem;

namespace {

bool endsWithPng(const std::string& name) {
    if (name.size() < 4) return false;
    // Case is folded, so "shot.PNG" passes; a name under four characters cannot end in ".png".
    std::string ext = name.substr(name.size() - 4);
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return ext == ".png";
}

bool isPngPicture(const fs::path& file) {
    static constexpr char Signature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    char head[8] = {};
    std::ifstream in(file, std::ios::binary);
    return in.read(head, sizeof(head)) && std::equal(head, head + 8, Signature);
}

}  // namespace

std::optional<std::string> pictureFileProblem(const fs::path& file) {
    const fs::path absolute = fs::absolute(file);
    if (!endsWithPng(absolute.filename().string())) return "a picture is saved only as a .png file";
    std::error_code ec;
    // symlink_status does not follow links, so a link at the path counts as existing but not a
    // regular file and is refused.
    const fs::file_status status = fs::symlink_status(absolute, ec);
    if (fs::exists(status) && (!fs::is_regular_file(status) || !isPngPicture(absolute)))
        return absolute.string() + " exists and is not a picture";
    // Resolving links makes the league check see the folder really written to; a missing folder
    // sets ec.
    const fs::path folder = fs::canonical(absolute.parent_path(), ec);
    if (ec) return "no folder " + absolute.parent_path().string();
    if (fs::exists(leaguefiles::resolve(folder, leaguefiles::LeaguePointerFile), ec))
        return "a picture is never saved into a league folder (" + folder.string() + ")";
    return std::nullopt;
}

}  // namespace ui
