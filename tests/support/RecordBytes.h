// The bytes of the program's record files, built in the test: draws, saved games and studies.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Records.h"

namespace testsupport {

// One record of a draw file: the draw's number and its numbers in the order drawn.
struct Draw {
    int number;
    std::vector<int> numbers;
};

// The bytes of a draw file holding these records in this order.
inline std::string drawFileBytes(const std::vector<Draw>& draws) {
    std::string bytes;
    for (const Draw& d : draws) {
        core::DrawRecord r;
        r.DrawNumber = static_cast<int16_t>(d.number);
        for (size_t k = 0; k < d.numbers.size(); ++k)
            r.Numbers[k] = static_cast<uint8_t>(d.numbers[k]);
        for (uint8_t b : r.encode()) bytes.push_back(static_cast<char>(b));
    }
    return bytes;
}

// The 83 bytes of one "jogos.dat" record, written out by hand rather than by the program's
// encoder: name blank-filled to 40, numbers blank-filled to 41, the Kind little-endian.
inline std::string savedGameBytes(const std::string& name, const std::string& numbers, int kind) {
    std::string r =
        name + std::string(40 - name.size(), ' ') + numbers + std::string(41 - numbers.size(), ' ');
    r.push_back(static_cast<char>(kind & 0xFF));
    r.push_back(static_cast<char>((kind >> 8) & 0xFF));
    return r;
}

// One "jogos.dat" record: a group's head has no numbers and Kind 0.
struct SavedGame {
    std::string name;
    std::string numbers;
    int kind;
};

// The bytes of a "jogos.dat" holding these records in this order.
inline std::string savedGamesBytes(const std::vector<SavedGame>& records) {
    std::string bytes;
    for (const SavedGame& s : records) bytes += savedGameBytes(s.name, s.numbers, s.kind);
    return bytes;
}

// The bytes of one "estudos.dat" record: a study named `name` of `game` (0 to 3), its first
// division set so that it is a study the windows use.
inline std::string studyBytes(const std::string& name, int game) {
    core::StudyRecord r;
    r.StudyName = name;
    r.StudyGame = static_cast<uint8_t>(game);
    r.Divisions[0][0] = 1;
    const core::Bytes b = r.encode();
    return std::string(b.begin(), b.end());
}

}  // namespace testsupport
