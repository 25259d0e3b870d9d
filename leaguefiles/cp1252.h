#pragma once
// Text in league files is single-byte Windows-1252. The library keeps every text in that
// form; windows convert at the Qt boundary with these two functions.
#include <string>
#include <string_view>

namespace leaguefiles {

// Windows-1252 bytes to UTF-8. The five unassigned bytes map to U+FFFD.
std::string cp1252ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1252 bytes. A character without a single-byte form, or a malformed
// UTF-8 sequence, becomes "?".
std::string utf8ToCp1252(std::string_view utf8);

// Windows-1252 text in capitals: a..z, the accented letters (é -> É), š, œ, ž and ÿ take
// their capitals; ß and µ, which have none in the code page, stay.
std::string upperCp1252(std::string_view bytes);

}  // namespace leaguefiles
