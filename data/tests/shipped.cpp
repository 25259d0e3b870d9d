/*
 * Reads shipped data files with leaguefiles::FieldReader, taking number or text fields until the
 * reader reports its end; rows then slices the numbers into rows of equal length.
 */
#include "shipped.h"

#include "leaguefiles/seq_fields.h"

namespace shipped {

std::vector<long> numbers(const std::string& name) {
    leaguefiles::FieldReader in = leaguefiles::FieldReader::fromFile(file(name));
    std::vector<long> out;
    while (!in.atEnd()) out.push_back(in.number());
    return out;
}

std::vector<std::string> texts(const std::string& name) {
    leaguefiles::FieldReader in = leaguefiles::FieldReader::fromFile(file(name));
    std::vector<std::string> out;
    while (!in.atEnd()) out.push_back(in.text());
    return out;
}

std::vector<std::vector<long>> rows(const std::string& name, int rows, int perRow) {
    const std::vector<long> all = numbers(name);
    std::vector<std::vector<long>> out;
    // Stops at the last complete row, so 675 numbers read as 27 rows of 25 fill all 27, while a
    // shorter file gives fewer rows.
    for (int r = 0; r < rows && (r + 1) * perRow <= static_cast<int>(all.size()); ++r)
        out.emplace_back(all.begin() + r * perRow, all.begin() + (r + 1) * perRow);
    return out;
}

}  // namespace shipped
