// A "jogos.dat" of any bytes, read as the saved-games windows read it: the file's own readers
// (every record, the groups, each group's bets by game, the search for an equal bet), then the
// saved games window showing each group, the bet check of each game's first bet (a double click)
// and the check of the whole group ("&Conf. Jogo", "&Conferir") against a few past draws.
#include <cstddef>
#include <cstdint>
#include <string>

#include "checking/Form23.h"
#include "checking/Form26.h"
#include "checking/Form28.h"
#include "checking/SavedGames.h"
#include "fuzz/FuzzFiles.h"
#include "fuzz/FuzzWindows.h"
#include "ui/App.h"
#include "ui/HeadlessHost.h"

namespace {

void readFile() {
    checking::savedGames();
    checking::hasAnyGroup();
    for (const std::string& group : checking::listGroups()) {
        const auto bets = checking::betsOfGroup(group);
        for (int kind = 1; kind <= 4; ++kind) {
            checking::betsOf(group, kind);
            for (const std::string& bet : bets[kind]) checking::hasEqualBet(group, kind, bet);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzzing::DataFolder folder(fuzzing::withDrawFiles("jogos.dat", fuzzing::textOf(data, size)));
    readFile();

    ui::HeadlessHost host;  // the windows go before the files
    fuzzing::answerEveryMessage(host);
    host.alwaysWhenShown<checking::Form23>(
        [](checking::Form23& check) { check.Command1.userClick(); });
    host.alwaysWhenShown<checking::Form28>([](checking::Form28& check) {
        check.Command2.userClick();
        check.Command1.userClick();
    });
    checking::Form26& saved = ui::app().form<checking::Form26>();
    saved.show();
    for (int g = 0; g < saved.List1.listCount(); ++g) {
        saved.List1.setListIndex(g);
        for (int kind = 1; kind <= 4; ++kind)
            if (saved.betList(kind).listCount() > 0) saved.betList(kind).userDblClick(0);
        saved.Command15.userClick();
    }
    return 0;
}
