/*
 * Reads and writes the fields of the 220-byte player image at fixed offsets, using the helpers of
 * fixed_field.h. Names, position, ratings and injury are fixed-width text fields; number, years
 * and statistics are two-byte integers. Ratings are single digit characters, one per byte. Each
 * indexed access checks its index first and throws std::out_of_range, so a bad rating or statistic
 * number never reaches bytes of another field. The rating namespace gives each rating's column
 * code and label from one table.
 */
#include "leaguefiles/player_record.h"

#include <cstring>
#include <stdexcept>

#include "leaguefiles/fixed_field.h"
#include "leaguefiles/stat_index.h"

namespace leaguefiles {
namespace rating {
namespace {

struct RatingName {
    std::string_view code;
    std::string_view label;
};

// In enum order, DUR = 1 through KRT = 15, so rating p is entry p - 1.
constexpr std::array<RatingName, Count> Names{{
    {"DUR", "Durability"},
    {"PWR", "Power"},
    {"SPD", "Speed"},
    {"RUN", "Rush"},
    {"PAS", "Pass"},
    {"CAT", "Catch"},
    {"RBK", "Run Block"},
    {"PBK", "Pass Block"},
    {"RDF", "Run Defense"},
    {"PDF", "Pass Defense"},
    {"BLZ", "Blitz"},
    {"PNT", "Punt"},
    {"KIK", "Kick"},
    {"PRT", "Punt Return"},
    {"KRT", "Kick Return"},
}};

const RatingName& nameOf(int p) {
    if (p < 1 || p > Count) throw std::out_of_range("rating " + std::to_string(p));
    return Names[p - 1];
}

}  // namespace

std::string_view code(int p) { return nameOf(p).code; }
std::string_view label(int p) { return nameOf(p).label; }

}  // namespace rating

namespace {

// Each field runs to the next offset: position 2 bytes, names 10 each, number and years 2 each,
// ratings 16 (15 digits and one more byte), spare 12 and injury 4.
constexpr size_t Position = 0, First = 2, Last = 12, Number = 22, Years = 24, Ratings = 26;
constexpr size_t Spare = 42, Injury = 54, Stats = 58;

size_t ratingAt(int p) {
    if (p < 1 || p > rating::Count) throw std::out_of_range("rating " + std::to_string(p));
    return Ratings + static_cast<size_t>(p - 1);
}

size_t statAt(int i) {
    if (i < 0 || i > stat::PlayerLast)
        throw std::out_of_range("player statistic " + std::to_string(i));
    // Statistic i occupies bytes 58 + 2i and 59 + 2i; element 3, for example, starts at byte 64.
    return Stats + 2 * static_cast<size_t>(i);
}

}  // namespace

std::string PlayerRecord::position() const { return std::string(positionView()); }
std::string_view PlayerRecord::positionView() const {
    // The span gives where the trimmed text starts inside the field and its length; the view
    // points into the record and lasts only as long as it does.
    const TextSpan t = trimmedSpan<2>(bytes.data() + Position);
    return std::string_view(reinterpret_cast<const char*>(bytes.data() + Position + t.start),
                            t.size);
}
std::string PlayerRecord::firstName() const { return trimmedText(bytes.data(), First, 10); }
std::string PlayerRecord::lastName() const { return trimmedText(bytes.data(), Last, 10); }
std::string PlayerRecord::displayName() const {
    std::string name;
    putDisplayName(name);
    return name;
}
void PlayerRecord::putDisplayName(std::string& out) const {
    const TextSpan first = trimmedSpan<10>(bytes.data() + First);
    const TextSpan last = trimmedSpan<10>(bytes.data() + Last);
    // Whole fields copied from where the names start (the record goes on behind them) and
    // the lengths counted after: no branch on the names. A missing first or last name
    // leaves no stray blank.
    char name[32];
    // name holds at most 10 + 1 + 10 bytes, so 32 is enough. For first "JOE" and last "SMITH", n
    // becomes 3, then 4 after the blank, and the result is the 9 characters "JOE SMITH". With no
    // first name, n stays 0 and the blank is overwritten by the last name.
    std::memcpy(name, bytes.data() + First + first.start, 10);
    size_t n = first.size;
    name[n] = ' ';
    // The bool adds 1 only when both names are present.
    n += first.size != 0 && last.size != 0;
    std::memcpy(name + n, bytes.data() + Last + last.start, 10);
    out.assign(name, n + last.size);
}
void PlayerRecord::setPosition(std::string_view v) { putText(bytes.data(), Position, 2, v); }
void PlayerRecord::setFirstName(std::string_view v) { putText(bytes.data(), First, 10, v); }
void PlayerRecord::setLastName(std::string_view v) { putText(bytes.data(), Last, 10, v); }

int PlayerRecord::number() const { return getInt16(bytes.data(), Number); }
int PlayerRecord::years() const { return getInt16(bytes.data(), Years); }
void PlayerRecord::setNumber(int v) { putInt16(bytes.data(), Number, v); }
void PlayerRecord::setYears(int v) { putInt16(bytes.data(), Years, v); }

std::string_view PlayerRecord::ratingsText() const {
    return std::string_view(reinterpret_cast<const char*>(bytes.data() + Ratings), 16);
}
void PlayerRecord::setRatingsText(std::string_view v) { putText(bytes.data(), Ratings, 16, v); }

int PlayerRecord::rating(int p) const {
    const uint8_t c = bytes[ratingAt(p)];
    // A blank or any other non-digit reads as rating 0.
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

void PlayerRecord::setRating(int p, int value) {
    if (value < 0 || value > 9) throw std::out_of_range("rating value " + std::to_string(value));
    bytes[ratingAt(p)] = static_cast<uint8_t>('0' + value);
}

void PlayerRecord::setRatings(const std::array<int, rating::Count>& values) {
    for (int p = 1; p <= rating::Count; ++p) setRating(p, values[p - 1]);
    // The sixteenth byte, which no rating uses, is set to a blank.
    bytes[Ratings + 15] = ' ';
}

std::string PlayerRecord::spareText() const { return rawText(bytes.data(), Spare, 12); }

std::string PlayerRecord::injuryText() const { return std::string(injuryView()); }
std::string_view PlayerRecord::injuryView() const {
    return std::string_view(reinterpret_cast<const char*>(bytes.data() + Injury), 4);
}

int PlayerRecord::injury() const {
    // Leading digits after any blanks; blanks alone, or no digits, mean not injured.
    const std::string_view text =
        trimmedView(std::string_view(reinterpret_cast<const char*>(bytes.data() + Injury), 4));
    int value = 0;
    // Reading stops at the first non-digit: "3A  " reads 3.
    for (char c : text) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
    }
    return value;
}

void PlayerRecord::setInjury(int quarters) {
    // Four characters hold at most 9999.
    if (quarters < 0 || quarters > 9999)
        throw std::out_of_range("injury " + std::to_string(quarters));
    // The decimal text is written left-aligned, e.g. 12 becomes "12" followed by padding.
    putText(bytes.data(), Injury, 4, std::to_string(quarters));
}

void PlayerRecord::setInjuryText(std::string_view v) { putText(bytes.data(), Injury, 4, v); }

int PlayerRecord::stat(int i) const { return getInt16(bytes.data(), statAt(i)); }
void PlayerRecord::setStat(int i, int value) { putInt16(bytes.data(), statAt(i), value); }

void PlayerRecord::resetForNewLeague() {
    setInjuryText("0");
    // Element 0 is left as it is; only elements 1..PlayerLast are cleared.
    for (int i = 1; i <= stat::PlayerLast; ++i) setStat(i, 0);
}

void PlayerRecord::resetForNewSeason() {
    setInjuryText("");
    // Maximum-type statistics start at stat::None rather than 0, so a first real value can replace
    // them.
    for (int i = 1; i <= stat::PlayerLast; ++i) setStat(i, stat::isMaxType(i) ? stat::None : 0);
}

}  // namespace leaguefiles
