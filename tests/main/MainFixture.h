// What the main window's tests share: the program's fixture (a scratch folder of draw files
// built in the test, the headless host answering modal windows) and the main window started on
// that folder.
#pragma once

#include "main/Form1.h"
#include "tests/support/ProgramFixture.h"

namespace maintest {

using testsupport::Draw;
using testsupport::drawFileBytes;

class MainFixture : public testsupport::ProgramFixture {
  protected:
    // Loads the main window (its start-up) and shows it.
    mainwin::Form1& start() { return openWindow<mainwin::Form1>(); }
};

}  // namespace maintest
