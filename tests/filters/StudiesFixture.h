// What the custom-study tests add to the filter tests' fixture: an "estudos.dat" built in the
// test beside its draw files.
#pragma once

#include <string>
#include <vector>

#include "FiltersFixture.h"

namespace filterstest {

struct Study {
    std::string name;
    int game = 0;
    int order = 0;  // the stored OrderMatters
    std::vector<std::vector<int>> divisions;
};

// The 934 bytes of one study, laid out by hand: name blank-filled to 40, the game, the order
// flag little-endian, then division d slot k at byte 43 + d + 11 * k.
inline std::string studyBytes(const Study& s) {
    std::string r = s.name + std::string(40 - s.name.size(), ' ');
    r.push_back(static_cast<char>(s.game));
    r.push_back(static_cast<char>(s.order & 0xFF));
    r.push_back(static_cast<char>((s.order >> 8) & 0xFF));
    r.resize(934, '\0');
    for (size_t d = 0; d < s.divisions.size(); ++d)
        for (size_t k = 0; k < s.divisions[d].size(); ++k)
            r[43 + d + 11 * k] = static_cast<char>(s.divisions[d][k]);
    return r;
}

inline std::string studiesFile(const std::vector<Study>& studies) {
    std::string bytes;
    for (const Study& s : studies) bytes += studyBytes(s);
    return bytes;
}

using testsupport::Draw;

class StudiesFixture : public FiltersFixture {
  protected:
    void putStudies(const std::vector<Study>& studies) const {
        put("estudos.dat", studiesFile(studies));
    }
};

}  // namespace filterstest
