#include "leaguefiles/journal.h"

#include <cstdint>

namespace leaguefiles::journal {
namespace {

constexpr std::string_view EntryMark = "VLJ1";
constexpr std::string_view CommitMark = "VLJC";

uint64_t fnv1a(std::string_view data) {
    // The 64-bit FNV-1a offset basis and prime.
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : data) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// Low byte first: put(out, 0x0102, 2) appends 02 then 01.
void put(std::string& out, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

// Reads little-endian numbers and byte runs; any read past the end marks it bad.
struct Cursor {
    std::string_view data;
    size_t at = 0;
    bool bad = false;

    uint64_t number(int bytes) {
        // Comparing with the bytes left avoids overflowing at + bytes. `at` moves only on success,
        // so it never passes the end.
        if (data.size() - at < static_cast<size_t>(bytes)) {
            bad = true;
            return 0;
        }
        uint64_t v = 0;
        for (int i = 0; i < bytes; ++i)
            v |= static_cast<uint64_t>(static_cast<unsigned char>(data[at + i])) << (8 * i);
        at += bytes;
        return v;
    }
    std::string_view run(uint64_t length) {
        if (data.size() - at < length) {
            bad = true;
            return {};
        }
        std::string_view r = data.substr(at, length);
        at += length;
        return r;
    }
};

bool parsePayload(std::string_view payload, std::vector<FileEdit>& edits) {
    Cursor c{payload};
    const uint64_t count = c.number(4);
    // The loop ends at the first failed read, so a huge count stops at the end of the data.
    for (uint64_t i = 0; i < count && !c.bad; ++i) {
        FileEdit e;
        const uint64_t kind = c.number(1);
        e.file = std::string(c.run(c.number(4)));
        e.offset = c.number(8);
        e.bytes = std::string(c.run(c.number(8)));
        // A kind outside Replace..Remove, or a path that isInside refuses, rejects the whole
        // payload.
        if (kind < FileEdit::Replace || kind > FileEdit::Remove || !isInside(e.file)) return false;
        e.kind = static_cast<FileEdit::Kind>(kind);
        edits.push_back(std::move(e));
    }
    // The payload must be used exactly; bytes left over reject it.
    return !c.bad && c.at == payload.size();
}

}  // namespace

bool isInside(const std::filesystem::path& relative) {
    if (relative.empty() || relative.is_absolute()) return false;
    // "a/../b" is refused even though it would stay inside.
    for (const auto& part : relative)
        if (part == ".." || part == ".") return false;
    return true;
}

std::string encode(const std::vector<FileEdit>& edits) {
    size_t size = 4;
    // 21 is the 1-byte kind, 4-byte path length, 8-byte offset and 8-byte byte count. The total
    // only sizes the reserve.
    for (const FileEdit& e : edits) size += 21 + e.file.native().size() + e.bytes.size();
    std::string payload;
    payload.reserve(size);
    put(payload, edits.size(), 4);
    for (const FileEdit& e : edits) {
        const std::string path = e.file.generic_string();
        put(payload, e.kind, 1);
        put(payload, path.size(), 4);
        payload += path;
        put(payload, e.offset, 8);
        put(payload, e.bytes.size(), 8);
        payload += e.bytes;
    }
    std::string entry(EntryMark);
    // 24 is the 8-byte length, the 8-byte hash and the 4-byte commit mark; the entry mark is
    // already in.
    entry.reserve(payload.size() + 24);
    put(entry, payload.size(), 8);
    entry += payload;
    put(entry, fnv1a(payload), 8);
    entry += CommitMark;
    return entry;
}

Contents parse(std::string_view data) {
    Contents out;
    Cursor c{data};
    while (c.at < data.size()) {
        // A cut-off or foreign tail ends the parse; the entries before it stay in the result.
        if (c.run(EntryMark.size()) != EntryMark) break;
        const std::string_view payload = c.run(c.number(8));
        const uint64_t hash = c.number(8);
        // A read past the end gives an empty view and sets bad, so a truncated entry fails here.
        if (c.run(CommitMark.size()) != CommitMark || c.bad || hash != fnv1a(payload)) break;
        std::vector<FileEdit> edits;
        if (!parsePayload(payload, edits)) break;
        out.changes.push_back(std::move(edits));
        // Set only after a whole entry passes, so it marks the end of the last accepted entry.
        out.wholeLength = c.at;
    }
    return out;
}

}  // namespace leaguefiles::journal
