// What the killed-save test and its helper program share: the bets of the save and what the
// other changes change.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Records.h"

namespace savehelper {

// `count` bets of the group "Grupo" (Mega Sena), each its own six numbers.
inline std::vector<core::SavedGameRecord> bets(long count) {
    std::vector<core::SavedGameRecord> all;
    all.reserve(static_cast<size_t>(count));
    for (long i = 0; i < count; ++i) {
        std::string numbers;
        for (int k = 0; k < 6; ++k) {
            const long n = 1 + (i * 7 + k * 9 + i / 60) % 60;
            numbers += (k ? " " : "") + std::string(n < 10 ? "0" : "") + std::to_string(n);
        }
        all.push_back({"Grupo", numbers, 1});
    }
    return all;
}

// The group "delete-group" deletes, the one "rename-group" renames and its new name.
inline constexpr std::string_view DeletedGroup = "Velhos";
inline constexpr std::string_view RenamedGroup = "Grupo";
inline constexpr std::string_view NewGroupName = "Renomeado";
// The record of "msena.dat" that "correct-draw" corrects, and what it holds then.
inline constexpr long CorrectedDraw = 1500;
inline core::DrawRecord correctedDraw() { return {1500, {1, 12, 23, 34, 45, 56, 0}}; }
// The study "delete-study" deletes.
inline constexpr std::string_view DeletedStudy = "Estudo 100";

}  // namespace savehelper
