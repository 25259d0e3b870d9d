#pragma once
// Where the automation's `grab` request may save a picture of a window. A client names the
// file, so without a check a request could write over any file the program can reach, a
// league's own files included.
#include <filesystem>
#include <optional>
#include <string>

namespace ui {

// Why a picture may not be saved as file, or nothing when it may: the name must end in
// ".png", an existing file there must be a PNG picture (not a link, not anything else), and
// the folder must not be a league folder (one holding "league.id1").
std::optional<std::string> pictureFileProblem(const std::filesystem::path& file);

}  // namespace ui
