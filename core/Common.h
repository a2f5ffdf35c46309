// The module variables through which the windows hand values to each other.
//
// One object for the whole program, reachable as common(). Every variable starts at 0 (texts
// empty, records zeroed); the main window's load sets the four that start otherwise (CurrentGame 1,
// ShowTrail 1, FixedTrail 1, SearchCentena -1). resetCommon() puts every start value back (tests).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Records.h"

namespace core {

struct Common {
    // Main window's game, 1 Mega Sena to 4 Trinca.
    int16_t CurrentGame = 0;
    // Lowest and highest DrawNumber of the range last studied (9999 and 0 when none).
    int16_t RangeFirstDraw = 0;
    int16_t RangeLastDraw = 0;
    // Element n-1: times number n came out in that range / DrawNumber of the last record, in file
    // order, holding n (0 = never). Elements 0 to 79 in use.
    std::array<int16_t, 181> NumberFrequency{};
    std::array<int16_t, 181> NumberLastDraw{};
    // The single-number study's copies of the range.
    int16_t SavedRangeFirstDraw = 0;
    int16_t SavedRangeLastDraw = 0;
    // The one record buffer of the four draw files.
    DrawRecord DrawBuffer;
    // Scratch word and counter of single actions; nobody relies on them after another window ran.
    int16_t ScratchValue = 0;
    int32_t ScratchCount = 0;
    // Tick counter of the hot-pick help's caption.
    int32_t BlinkCount = 0;
    // Message box answer: -1 yes, 0 no.
    int16_t ConfirmResult = 0;
    // Chart options: 1 the pointer label is shown / stands fixed.
    int16_t ShowTrail = 0;
    int16_t FixedTrail = 0;
    // Federal search: -1 the last three digits, 0 the whole ticket.
    int16_t SearchCentena = 0;
    // Game of the draw details: 1 to 4, 5 Super Sena Dupla Chance.
    int16_t DetailGame = 0;
    // One detail file split into fields: DetailTable[line][field]. It grows as needed, so a file
    // of any number of lines and fields fits.
    std::vector<std::vector<std::string>> DetailTable;
    // Study property whose explanation is asked for, 1 to 19.
    int16_t StudyTopic = 0;
    // Pair study's game, 1 to 4.
    int16_t PairGame = 0;
    // Work table of distinct patterns and their counts (entries 0 to 100).
    std::array<PatternEntry, 101> PatternTable{};
    // Work array into which one game's numbers are parsed (slots 0 to 30).
    std::array<int16_t, 31> SlipNumbers{};
    // Numbers typed for a new saved game (slots 0 to 14, at most 14 used).
    std::array<int16_t, 15> EntryNumbers{};
    // The one record buffer of "jogos.dat" and "jogosc.dat".
    SavedGameRecord SavedGameBuffer;
    // Window asking the save dialog: 1 Form20, 2 Form30, 3 Form11, 4 Form36, 5 Form46, 6 Form48.
    int16_t SaveCaller = 0;
    // Game of the last generated pick list: 0 Mega Sena, 1 Super Sena, 2 Quina.
    int16_t PickGame = 0;
    // Game of the Mega Sena and Super Sena wheel window: 1 or 2.
    int16_t ComboGame = 0;
    // Game (0 to 3) with which the custom studies and the custom filter open.
    uint8_t FilterGame = 0;
    // Generator asking for filtering, coded as SaveCaller.
    int16_t FilterCaller = 0;
    // Filter-kind chooser's answer: 0 cancelled, 1 predefined, 2 custom.
    uint8_t FilterKind = 0;
    // Game (0 to 3) of the list the predefined filters work on.
    int16_t PatternGame = 0;
    // The one record buffer of "estudos.dat" and "estudosc.dat".
    StudyRecord StudyBuffer;
    // Window asking the slip printer: 1 Form20, 2 Form30, 3 Form11, 4 Form36, 5 Form26, 6 Form46,
    // 7 Form48.
    int16_t PrintCaller = 0;
    // Print-mode answer: 0 report, 1 slip text files, 2 cancelled, 3 ink-jet slips.
    int16_t PrintMode = 0;
    // Bets of the slip page being printed, one NumbersText a slot (0 to 8).
    std::array<std::string, 9> SlipPage{};
    // Picks of the open wheel window and the card count of the chosen wheel for them.
    int16_t SelCount = 0;
    int16_t CardCount = 0;
    // Numbers ticked in the chosen-picks window, ascending (slots 0 to 80).
    std::array<int16_t, 81> MarkedNumbers{};
    // Trinca wheel window's picks in click order, each two digits and a blank.
    std::string TrincaPicks;
    // Read buffers of the four wheel tables.
    MegaWheelRecord MegaWheelBuffer;
    Quina1WheelRecord Quina1WheelBuffer;
    Quina2WheelRecord Quina2WheelBuffer;
    TrincaWheelRecord TrincaWheelBuffer;
};

// The program's module variables.
Common& common();

// Every module variable back to its start value.
void resetCommon();

}  // namespace core
