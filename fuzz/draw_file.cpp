// A draw file of any bytes, read by every kind of reader of past draws: the main window's listing
// of a range, the study report, the past-draw study, the pair count and the bet check's draws.
// The first byte chooses the game (Mega Sena, Super Sena, Quina, Trinca); the rest is the file.
#include <array>
#include <cstddef>
#include <cstdint>

#include "checking/GroupCheck.h"
#include "core/Draws.h"
#include "core/GameTable.h"
#include "fuzz/FuzzFiles.h"
#include "main/DrawListing.h"
#include "main/StudyReport.h"
#include "patterns/PairStudy.h"
#include "patterns/PastDrawStudy.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int game = data[0] % 4 + 1;
    const core::GameInfo& info = core::game(game);
    const std::array<const char*, 4> names = {"msena.dat", "ssena.dat", "quina.dat", "trinca.dat"};
    const fuzzing::DataFolder folder(names[game - 1], fuzzing::textOf(data + 1, size - 1));

    for (const core::DrawRecord& d :
         core::readValidDraws(core::files().record(info.drawFile), game))
        mainwin::DrawListLine(d, info.perDraw);
    mainwin::scanDrawRange(game, -32768, 32767);
    mainwin::studyReportLines(game);
    patterns::studyPastDraws(game, -1e9, 1e9);
    patterns::highestStoredDraw(game);
    const patterns::PairCounts pairs = patterns::countPairs(game);
    patterns::pairLines(pairs, game);

    const std::vector<checking::DrawBits> draws =
        checking::loadDraws(core::files().record(info.drawFile), game, -32768);
    const std::array<int, 6> bet = {1, 2, 3, 4, 5, 6};
    const std::array<checking::NumberBits, 1> bets = {checking::NumberBits::of(bet)};
    std::array<int64_t, 7> counters{};
    checking::compareBets(draws, bets, 1, counters);
    return 0;
}
