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
#include "dialogs/Form27.h"
#include "fuzz/FuzzFiles.h"
#include "ui/App.h"
#include "ui/HeadlessHost.h"

namespace {

// Draws 1 to 3 of a game: the numbers from the draw's number on (1 1 2 for Trinca).
std::string drawFile(int game) {
    std::string bytes;
    for (int draw = 1; draw <= 3; ++draw) {
        core::DrawRecord r;
        r.DrawNumber = static_cast<int16_t>(draw);
        for (int k = 0; k < 6; ++k)
            r.Numbers[k] = static_cast<uint8_t>(game == 4 ? 1 + k / 2 : draw + k);
        const core::Bytes b = r.encode();
        bytes.append(b.begin(), b.end());
    }
    return bytes;
}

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
    const fuzzing::DataFolder folder({{"jogos.dat", std::string(fuzzing::textOf(data, size))},
                                      {"msena.dat", drawFile(1)},
                                      {"ssena.dat", drawFile(2)},
                                      {"quina.dat", drawFile(3)},
                                      {"trinca.dat", drawFile(4)}});
    readFile();

    ui::HeadlessHost host;  // the windows go before the files
    host.alwaysWhenShown<dialogs::Form27>([](dialogs::Form27& box) {
        (box.Command3.visible() ? box.Command3 : box.Command2).userClick();  // "&Ok", else "&Não"
    });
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
