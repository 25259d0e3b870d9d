/*
 * Maps a team's fixed-size record. Text fields sit at fixed byte offsets, settings are single
 * digits in an 18-byte text, and head-to-head tables of 16-bit integers are reached through the
 * range-checked element(). resetForNewLeague builds on resetForNewSeason.
 */
#include "leaguefiles/team_record.h"

#include <cctype>
#include <stdexcept>

#include "leaguefiles/fixed_field.h"
#include "leaguefiles/stat_index.h"

namespace leaguefiles {
namespace {

// Byte offsets of the text fields: city and nickname take 15 bytes each, code 4, stadium and coach
// 20, and the 18-byte settings text starts at 74 and ends at 92.
constexpr size_t City = 0, Nickname = 15, Code = 30, Stadium = 34, Coach = 54, SettingsAt = 74;
// Each head-to-head table holds 2-byte integers from element 0, so for opponent 5 the record entry
// sits at 496 + 2 * 5 = 506.
constexpr size_t H2hRecordAt = 496, H2hPointsAt = 562;

[[noreturn]] void throwElement(int i) {
    throw std::out_of_range("team record element " + std::to_string(i));
}

size_t element(size_t base, int i, int last) {
    // An index outside 0..last throws out_of_range naming the index, before any offset is used.
    if (i < 0 || i > last) throwElement(i);
    return base + 2 * static_cast<size_t>(i);
}

}  // namespace

std::string TeamRecord::city() const { return trimmedText(bytes.data(), City, 15); }
std::string TeamRecord::nickname() const { return trimmedText(bytes.data(), Nickname, 15); }
std::string TeamRecord::nicknameField() const { return rawText(bytes.data(), Nickname, 15); }
std::string TeamRecord::code() const { return trimmedText(bytes.data(), Code, 4); }
std::string TeamRecord::stadium() const { return trimmedText(bytes.data(), Stadium, 20); }
std::string TeamRecord::coach() const { return trimmedText(bytes.data(), Coach, 20); }
std::string TeamRecord::settings() const { return rawText(bytes.data(), SettingsAt, 18); }

void TeamRecord::setCity(std::string_view v) { putText(bytes.data(), City, 15, v); }
void TeamRecord::setNickname(std::string_view v) { putText(bytes.data(), Nickname, 15, v); }
void TeamRecord::setCode(std::string_view v) {
    std::string upper(v);
    // The code is upper-cased byte by byte before it is stored, so "abc" becomes "ABC"; the
    // unsigned char cast keeps bytes above 127 valid input for toupper.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    putText(bytes.data(), Code, 4, upper);
}
void TeamRecord::setStadium(std::string_view v) { putText(bytes.data(), Stadium, 20, v); }
void TeamRecord::setCoach(std::string_view v) { putText(bytes.data(), Coach, 20, v); }
void TeamRecord::setSettings(std::string_view v) { putText(bytes.data(), SettingsAt, 18, v); }

int TeamRecord::setting(int p) const {
    if (p < 1 || p > Settings) throw std::out_of_range("setting " + std::to_string(p));
    const uint8_t c = bytes[SettingsAt + p - 1];
    // A settings byte that is not a digit, such as a blank, reads as 0.
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

void TeamRecord::setSetting(int p, int value) {
    if (p < 1 || p > Settings || value < 0 || value > 9)
        throw std::out_of_range("setting " + std::to_string(p) + " = " + std::to_string(value));
    // The value is stored as its ASCII digit, so 7 writes '7', and setting(p) reads it back as 7.
    bytes[SettingsAt + p - 1] = static_cast<uint8_t>('0' + value);
}

void TeamRecord::throwOutOfRange(int i) { throwElement(i); }

int TeamRecord::h2hRecord(int t) const {
    return getInt16(bytes.data(), element(H2hRecordAt, t, LastOpponent));
}
int TeamRecord::h2hPoints(int t) const {
    return getInt16(bytes.data(), element(H2hPointsAt, t, LastOpponent));
}
void TeamRecord::setH2hRecord(int t, int value) {
    putInt16(bytes.data(), element(H2hRecordAt, t, LastOpponent), value);
}
void TeamRecord::setH2hPoints(int t, int value) {
    putInt16(bytes.data(), element(H2hPointsAt, t, LastOpponent), value);
}

void TeamRecord::resetForNewLeague() {
    // The season reset must run first because it writes 0 to every element, including the maximum
    // types. Only then are those set to None for both own and opponent totals, so they read as
    // "none yet" rather than as a real 0.
    resetForNewSeason();
    for (int i : stat::MaxTypes) {
        setOwn(i, stat::None);
        setOpp(i, stat::None);
    }
}

void TeamRecord::resetForNewSeason() {
    // Element 0 of the totals and opponent 0 of the head-to-head tables are left as they were;
    // only indices from 1 up are zeroed.
    for (int i = 1; i <= stat::TeamLast; ++i) {
        setOwn(i, 0);
        setOpp(i, 0);
    }
    for (int t = 1; t <= LastOpponent; ++t) {
        setH2hRecord(t, 0);
        setH2hPoints(t, 0);
    }
}

}  // namespace leaguefiles
