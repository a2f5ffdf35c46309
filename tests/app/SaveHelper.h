// What the killed-save test and its helper program share: the bets of the save.
#pragma once

#include <string>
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

}  // namespace savehelper
