// The six counting metrics: even/odd, left/right, low/high, prime, sieve and sum.
#include <array>

#include "core/Common.h"
#include "patterns/MetricText.h"
#include "patterns/Metrics.h"

namespace patterns {

using metric::countPair;
using metric::digitsOf;
using metric::readSlipNumbers;

namespace {

// The slip's numbers that are prime: the 22 primes up to 80. 83, 89 and 97 are not counted.
bool isSlipPrime(int n) {
    static constexpr std::array<int, 22> primes = {2,  3,  5,  7,  11, 13, 17, 19, 23, 29, 31,
                                                   37, 41, 43, 47, 53, 59, 61, 67, 71, 73, 79};
    // 1 is not in the table, so it falls on the non-prime side.
    for (int p : primes) {
        if (p == n) return true;
    }
    return false;
}

// The sieve: tens and units both odd, both even with units not 0, or units 0 with tens odd.
bool onSieve(int n) {
    const auto d = digitsOf(n);
    const bool tensOdd = d.tens % 2 == 1;
    const bool unitsOdd = d.units % 2 == 1;
    // Units 0 must be settled first: 10 and 30 are on the sieve and 20 is not, while the parity
    // test below would decide the opposite.
    if (d.units == 0) return tensOdd;
    // 13 and 24 are on the sieve, 14 and 23 are not.
    return tensOdd == unitsOdd;
}

// Gives the last number of the low half, which itself counts as low.
int lowHighSplit(int16_t game) {
    switch (game) {
        case 1:
            return 30;
        case 2:
            return 24;
        case 3:
            return 40;
        case 4:
            return 12;
        default:
            // With this split each positive number counts as high.
            return 0;
    }
}

}  // namespace

std::string EvenOddPattern(std::string_view text) {
    // This call must come before the slots are read: it puts the numbers of the text into Common's
    // shared SlipNumbers, and its result says how many slots to use.
    const int n = readSlipNumbers(text);
    const auto& slots = core::common().SlipNumbers;
    int even = 0;
    for (int i = 0; i < n; ++i) {
        if (slots[i] % 2 == 0) ++even;
    }
    // The second figure is the remainder, so the pair adds up to n.
    return countPair(even, n - even);
}

std::string LeftRightPattern(std::string_view text) {
    // Reads into an array of its own, unlike the other metrics here, which go through Common's
    // shared slots.
    std::array<int16_t, 51> own{};
    const int n = metric::readNumbers(text, own);
    int left = 0;
    for (int i = 0; i < n; ++i) {
        const int units = digitsOf(own[i]).units;
        // Units 6 to 9 and 0 count as right: 45 is left, 46 and 50 are right.
        if (units >= 1 && units <= 5) ++left;
    }
    return countPair(left, n - left);
}

std::string LowHighPattern(int16_t game, std::string_view text) {
    const int n = readSlipNumbers(text);
    const auto& slots = core::common().SlipNumbers;
    const int split = lowHighSplit(game);
    int low = 0;
    for (int i = 0; i < n; ++i) {
        // In game 1, 30 is low and 31 is high.
        if (slots[i] <= split) ++low;
    }
    return countPair(low, n - low);
}

std::string PrimePattern(std::string_view text) {
    const int n = readSlipNumbers(text);
    const auto& slots = core::common().SlipNumbers;
    int prime = 0;
    for (int i = 0; i < n; ++i) {
        if (isSlipPrime(slots[i])) ++prime;
    }
    return countPair(prime, n - prime);
}

std::string SievePattern(std::string_view text) {
    const int n = readSlipNumbers(text);
    const auto& slots = core::common().SlipNumbers;
    int on = 0;
    for (int i = 0; i < n; ++i) {
        if (onSieve(slots[i])) ++on;
    }
    return countPair(on, n - on);
}

std::string SumPattern(std::string_view text) {
    const int n = readSlipNumbers(text);
    const auto& slots = core::common().SlipNumbers;
    long long sum = 0;
    // With no numbers read the sum stays 0.
    for (int i = 0; i < n; ++i) sum += slots[i];
    return metric::sumText(sum);
}

}  // namespace patterns
