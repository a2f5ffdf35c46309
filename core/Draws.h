// Reading draw records safely: which records are usable, and a scan that visits only those.
//
// A draw record whose numbers include a 0 or a value above the game's highest number is damaged
// or foreign; every reader skips it, so no reader ever indexes a table with a bad number.
#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "core/RecordFile.h"
#include "core/Records.h"

namespace core {

// True when the game is 1 to 4 and Numbers[0] to Numbers[perDraw-1] all lie in 1..highest.
bool validDraw(const DrawRecord& draw, int game);

// The draw's numbers of the game, in stored order (perDraw values).
std::vector<int> drawNumbers(const DrawRecord& draw, int game);

// Visits every valid record of a draw file of the game in file order, with its record number
// (from 1); invalid records and a partial record at the end are skipped. The visitor returns
// true to go on, false to stop. Returns how many records were visited.
long scanValidDraws(const RecordFile& file, int game,
                    const std::function<bool(long recordNumber, const DrawRecord& draw)>& visit);

// scanValidDraws for a visitor (long recordNumber, const DrawRecord&) that returns bool (false
// stops the scan) or nothing (the scan goes to the end).
template <class Visitor>
long forEachValidDraw(const RecordFile& file, int game, Visitor&& visit) {
    return scanValidDraws(file, game, [&](long n, const DrawRecord& d) {
        if constexpr (std::is_void_v<std::invoke_result_t<Visitor&, long, const DrawRecord&>>) {
            visit(n, d);
            return true;
        } else {
            return static_cast<bool>(visit(n, d));
        }
    });
}

// The last valid record of the file into out, scanning back from the end; its record number
// (from 1), or 0 when the file holds no valid record (out is then left as it was).
long lastValidDraw(const RecordFile& file, int game, DrawRecord& out);

// Every valid record of the file in file order (for small files and tests).
std::vector<DrawRecord> readValidDraws(const RecordFile& file, int game);

}  // namespace core
