// The histories at their real size, for the benchmarks: 3,100 Mega Sena draws, 7,100 Quina draws
// and a group of 30,000 saved bets, made from fixed seeds, and a folder of the shipped data files
// with those draw files in place of the shipped ones.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/Records.h"

namespace realsize {

constexpr int MegaDraws = 3100;
constexpr int QuinaDraws = 7100;
constexpr int SavedBets = 30000;

// count bets (or draws) of picks distinct numbers from 1 to highest, each in ascending order.
inline std::vector<std::vector<int>> numberSets(int count, int picks, int highest, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> number(1, highest);
    std::vector<std::vector<int>> all;
    all.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        std::set<int> picked;
        while (static_cast<int>(picked.size()) < picks) picked.insert(number(random));
        all.emplace_back(picked.begin(), picked.end());
    }
    return all;
}

// "04 12 23 34 45 56"
inline std::string numbersText(const std::vector<int>& numbers) {
    std::string text;
    for (int n : numbers)
        text += (text.empty() ? "" : " ") + std::string(n < 10 ? "0" : "") + std::to_string(n);
    return text;
}

// A draw file of draws 1 to count, each of perDraw distinct numbers from 1 to highest.
inline void writeDraws(const std::filesystem::path& file, int count, int perDraw, int highest,
                       unsigned seed) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    int number = 0;
    for (const std::vector<int>& drawn : numberSets(count, perDraw, highest, seed)) {
        core::DrawRecord r;
        r.DrawNumber = static_cast<int16_t>(++number);
        std::copy(drawn.begin(), drawn.end(), r.Numbers.begin());
        for (uint8_t b : r.encode()) out.put(static_cast<char>(b));
    }
}

// A fresh folder named name in the temporary folder holding the shipped data files, with
// "msena.dat" of MegaDraws draws and "quina.dat" of QuinaDraws draws.
inline std::filesystem::path folder(const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path path = fs::temp_directory_path() / name;
    fs::remove_all(path);
    fs::create_directories(path);
    for (const auto& entry : fs::directory_iterator(ZELVORA_DATA_DIR))
        if (entry.is_regular_file()) fs::copy_file(entry.path(), path / entry.path().filename());
    writeDraws(path / "msena.dat", MegaDraws, 6, 60, 20260101);
    writeDraws(path / "quina.dat", QuinaDraws, 5, 80, 20260102);
    return path;
}

}  // namespace realsize
