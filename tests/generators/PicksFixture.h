// What the tests of the pick windows and of the shared list commands use: the program's fixture
// (a scratch folder of data files built in the test and opened under their numbers, the
// headless host), a seeded random generator, and a note of every message box shown.
#pragma once

#include <string>
#include <vector>

#include "core/Random.h"
#include "dialogs/Form27.h"
#include "tests/support/ProgramFixture.h"
#include "ui/ListBox.h"

namespace pickstest {

using testsupport::Draw;
using testsupport::savedGameBytes;

struct Notice {
    std::string title, text;
    bool operator==(const Notice&) const = default;
};

class PicksFixture : public testsupport::ProgramFixture {
  protected:
    PicksFixture() {
        core::seedRandom(20261221);
        // Every message box is noted and closed with its "&Ok" or "&Sim"/"&Não" as answerYes says.
        host.alwaysWhenShown<dialogs::Form27>([this](dialogs::Form27& f) {
            notices.push_back({f.caption(), f.Label1.caption()});
            if (f.Command3.visible())
                f.Command3.userClick();
            else if (answerYes)
                f.Command1.userClick();
            else
                f.Command2.userClick();
        });
    }

    std::vector<Notice> notices;
    bool answerYes = true;
};

}  // namespace pickstest
