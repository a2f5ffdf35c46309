/*
 * Decides which stored draw records of a game are usable and walks a record file showing only
 * those. The forward scan and the backward search both apply validDraw, so they skip the same
 * records. readValidDraws is the forward scan with a visitor that collects every draw.
 */
#include "core/Draws.h"

#include <algorithm>
#include <span>

#include "core/GameTable.h"

namespace core {

bool validDraw(const DrawRecord& draw, int code) {
    if (!validGame(code)) return false;
    const GameInfo& g = game(code);
    // Only the first perDraw slots are checked, and a repeated number passes.
    for (int i = 0; i < g.perDraw; ++i) {
        const int n = draw.Numbers[static_cast<size_t>(i)];
        if (n < 1 || n > g.highest) return false;
    }
    return true;
}

std::vector<int> drawNumbers(const DrawRecord& draw, int code) {
    // The code is not checked here as validDraw does, so callers pass a valid one.
    const GameInfo& g = game(code);
    return std::vector<int>(draw.Numbers.begin(), draw.Numbers.begin() + g.perDraw);
}

long scanValidDraws(const RecordFile& file, int code,
                    const std::function<bool(long recordNumber, const DrawRecord& draw)>& visit) {
    // Records are read in blocks; the visitor may write records of the file (a rewrite in place)
    // and still sees every record once, as it stood when its block was read.
    constexpr long kBlock = 4096;
    const int length = file.recordLength();
    long visited = 0;
    Bytes block;
    const long total = file.count();
    for (long first = 1; first <= total; first += kBlock) {
        // With 5000 records the second block starts at 4097 and asks for 904.
        const long got = file.readRange(first, std::min(kBlock, total - first + 1), block);
        if (got <= 0) break;
        for (long i = 0; i < got; ++i) {
            const auto at = block.begin() + i * length;
            const DrawRecord draw = DrawRecord::decode(std::span<const uint8_t>(
                &*at, std::min<size_t>(static_cast<size_t>(length), DrawRecord::Size)));
            if (!validDraw(draw, code)) continue;
            ++visited;
            // The draw on which the visitor stops is already counted.
            if (!visit(first + i, draw)) return visited;
        }
    }
    return visited;
}

// Returns the record number, or 0 when no draw is valid or a read fails; out is then left
// unchanged.
long lastValidDraw(const RecordFile& file, int code, DrawRecord& out) {
    Bytes b;
    for (long n = file.count(); n >= 1; --n) {
        if (!file.read(n, b)) return 0;
        const DrawRecord draw = DrawRecord::decode(b);
        if (!validDraw(draw, code)) continue;
        out = draw;
        return n;
    }
    return 0;
}

std::vector<DrawRecord> readValidDraws(const RecordFile& file, int code) {
    std::vector<DrawRecord> out;
    scanValidDraws(file, code, [&](long, const DrawRecord& d) {
        out.push_back(d);
        return true;
    });
    return out;
}

}  // namespace core
