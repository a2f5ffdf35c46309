#include "core/Draws.h"

#include "core/GameTable.h"

namespace core {

bool validDraw(const DrawRecord& draw, int code) {
    if (!validGame(code)) return false;
    const GameInfo& g = game(code);
    for (int i = 0; i < g.perDraw; ++i) {
        const int n = draw.Numbers[static_cast<size_t>(i)];
        if (n < 1 || n > g.highest) return false;
    }
    return true;
}

std::vector<int> drawNumbers(const DrawRecord& draw, int code) {
    const GameInfo& g = game(code);
    return std::vector<int>(draw.Numbers.begin(), draw.Numbers.begin() + g.perDraw);
}

long scanValidDraws(const RecordFile& file, int code,
                    const std::function<bool(long recordNumber, const DrawRecord& draw)>& visit) {
    long visited = 0;
    Bytes bytes;
    const long total = file.count();
    for (long n = 1; n <= total; ++n) {
        if (!file.read(n, bytes)) break;
        const DrawRecord draw = DrawRecord::decode(bytes);
        if (!validDraw(draw, code)) continue;
        ++visited;
        if (!visit(n, draw)) break;
    }
    return visited;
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
