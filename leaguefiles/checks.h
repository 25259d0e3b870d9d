#pragma once
// Checks of values read from files. Each is made where the value is read, in this library,
// so that every program refuses the same damage with the same message.
#include <cstddef>
#include <string>
#include <string_view>

namespace leaguefiles {

// Text quoted in a message, cut to a readable length with "..." after it: a damaged file
// may hold a line of megabytes, and a message box lays out every character it is given.
inline constexpr size_t QuoteLimit = 60;
std::string excerpt(std::string_view text, size_t limit = QuoteLimit);

// A league name: one to eight characters, none of them a path separator, a "." or a
// control character. It is the base name of every file of the league, so anything else
// would reach other folders' files.
bool isLeagueName(std::string_view name);

// A name used as one part of a path inside a known folder: not empty, not "." or "..", at
// most 255 bytes, no path separator and no control character.
bool isPlainFileName(std::string_view name);

}  // namespace leaguefiles
