// What the bet-check and saved-games tests share: the program's fixture (a scratch folder with
// draw files and a "jogos.dat" built in the test, the program's files opened there, and the
// headless host that answers the modal windows).
#pragma once

#include "tests/support/ProgramFixture.h"

namespace checktest {

using testsupport::Draw;
using testsupport::SavedGame;
using testsupport::savedGameBytes;
using testsupport::savedGamesBytes;

class CheckingFixture : public testsupport::ProgramFixture {};

}  // namespace checktest
