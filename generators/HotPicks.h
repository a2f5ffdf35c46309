// The search of the hot-pick window: random bets scored against every past draw of the game,
// kept when they reached the starting prize tier in enough draws.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace generators {

// One past draw: its first `perDraw` numbers.
using DrawRow = std::array<uint8_t, 7>;

struct HotPickSettings {
    int highest = 60;   // N: 60, 48 or 80
    int perDraw = 6;    // D: numbers compared per draw, 6 or 5
    int numbers = 6;    // k: numbers a bet, 0 to 19
    int bets = 3;       // q: bets to list
    int tier = 3;       // T: the fewest hits that count as a prize
    int minimum = 1;    // M: the fewest such draws a listed bet needs
    // The most candidates drawn before the search gives up (repeats included).
    long candidateLimit = 1000000;
};

struct HotPickResult {
    std::vector<std::string> gameLines;   // "0001 - 15 16 17 38 46 58 "
    std::vector<std::string> prizeLines;  // "0001 - ( 1-27 2-10 ... )  ** 03 na faixa ..."
    long candidates = 0;                  // candidates drawn
    bool exhausted = false;               // the limit ended the search before q bets
};

// A random number of the game: u x (N - 1) + 1 in single precision, rounded to the nearest whole
// number with halves to the even one, u from the program's generator.
int drawGameNumber(int highest);

// The search: candidates of k numbers from rnd(); a candidate with a repeated number is drawn
// again; every other candidate is scored against every row, listed when its prize count reaches
// M, and followed by the stop test (q bets listed, at least one candidate scored).
HotPickResult searchHotPicks(const std::vector<DrawRow>& draws, const HotPickSettings& s);

// The prize line of a bet: the first 6 characters of its game line, " ( ", "t-" and the draws
// with exactly t hits in two digits and a blank for t = 1 to D, ")  ** ", the prize count in two
// digits and " na faixa de premiação inicial **".
std::string prizeLine(const std::string& gameLine, const std::vector<int>& histogram, int perDraw,
                      int prizeCount);

}  // namespace generators
