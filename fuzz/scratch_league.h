#pragma once
// The league every fuzz target works in: the shipped data and an eight-team league in a
// folder of its own, put back as it was before each input.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "leaguefiles/error.h"

namespace fuzz {

inline constexpr const char* LeagueName = "FUZZ";

// The league folder, made on first use and removed when the process ends.
const std::filesystem::path& leagueFolder();

// Every file of the league folder back to its first bytes; files made since are removed.
void restoreLeague();

// Writes the input as `name` (a path inside the league folder), leaving the rest as it is:
// for targets whose readers change no file.
std::filesystem::path writeInput(const std::string& name, const uint8_t* data, size_t size);

// Restores the league, then writes the input: for targets that go on to play or save.
std::filesystem::path putInput(const std::string& name, const uint8_t* data, size_t size);

// For targets over several files: the first byte of the input picks one of `count`
// (modulo), the rest is the file. An empty input picks the first.
size_t pickFile(const uint8_t*& data, size_t& size, size_t count);

// Runs f. A FileError is how a reader refuses a damaged file; anything else escapes and
// counts as a fault.
template <class F>
void readOrRefuse(F&& f) {
    try {
        f();
    } catch (const leaguefiles::FileError&) {
    }
}

}  // namespace fuzz
