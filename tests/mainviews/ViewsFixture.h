// What the tests of the windows opened from the main window share: the program's fixture (a
// scratch folder whose draw, detail and result files are built in the test, the headless host,
// the data files opened from that folder) with the module variables the main window's start-up
// leaves.
#pragma once

#include <string>
#include <vector>

#include "core/Text.h"
#include "tests/support/ProgramFixture.h"

namespace viewstest {

using testsupport::Draw;

class ViewsFixture : public testsupport::ProgramFixture {
  protected:
    ViewsFixture() {
        core::Common& c = core::common();
        c.CurrentGame = 1;
        c.ShowTrail = 1;
        c.FixedTrail = 1;
        c.SearchCentena = -1;
    }

    // A text file of these lines (UTF-8 here, code page 1252 in the file), each ended by CR LF.
    void putLines(const std::string& name, const std::vector<std::string>& lines) const {
        std::string bytes;
        for (const std::string& line : lines) bytes += core::toCp1252(line) + "\r\n";
        put(name, bytes);
    }
};

}  // namespace viewstest
