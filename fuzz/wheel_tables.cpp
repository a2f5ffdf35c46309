// A wheel table of any bytes, read as the wheel windows read it: the table's own readers (the card
// counts of every wheel, the cards of one guarantee for one number of picks), then the table's
// wheel window with that many numbers ticked and that guarantee chosen, listing its cards
// ("&Gerar  Cartões"). The first byte chooses the table ("bolmega.dat", "bolquina.dat",
// "bolquin2.dat", "boltrin.dat"), the second the guarantee and the number of picks; the rest is
// the table.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/Files.h"
#include "fuzz/FuzzFiles.h"
#include "fuzz/FuzzWindows.h"
#include "generators/Form11.h"
#include "generators/Form36.h"
#include "generators/Form46.h"
#include "generators/Form48.h"
#include "generators/MegaWheels.h"
#include "generators/QuinaWheels.h"
#include "generators/TrincaWheels.h"
#include "ui/App.h"
#include "ui/HeadlessHost.h"

namespace {

// The picks 1 to n.
std::vector<int> picksOf(int n) {
    std::vector<int> picks;
    for (int k = 1; k <= n; ++k) picks.push_back(k);
    return picks;
}

void readTable(int number, int guarantee, int picks) {
    const core::RecordFile& file = core::files().record(number);
    switch (number) {
        case core::FileNo::MegaWheels:
            generators::MegaWheelCounts::ofOpenTable().cards(guarantee, picks);
            if (guarantee != generators::mega::Sena6)
                generators::megaTableCards(file, generators::megaWheelCode(guarantee, picks),
                                           picksOf(picks));
            break;
        case core::FileNo::Quina1Wheels:
            generators::Quina1WheelCounts::ofOpenTable().cards(picks);
            generators::quina1TableCards(file, picksOf(picks));
            break;
        case core::FileNo::Quina2Wheels:
            generators::Quina2WheelCounts::ofOpenTable().cards(guarantee % 3, picks);
            generators::quina2TableCards(file, guarantee % 3, picksOf(picks));
            break;
        default:
            for (const generators::TrincaCard& card :
                 generators::trincaTableCards(file, guarantee % 4, picksOf(picks % 11)))
                generators::otherOrders(card);
            break;
    }
}

// The user's steps in a wheel window: tick the first `picks` numbers, choose the guarantee,
// list the cards.
template <class Window>
void generate(int guarantee, int picks) {
    Window& window = ui::app().form<Window>();
    window.show();
    for (int i = 0; i < picks && window.Check1.contains(i); ++i) window.Check1[i].userClick();
    const std::vector<int> options = window.Option1.indices();
    window.Option1[options[guarantee % options.size()]].userClick();
    window.Command4.userClick();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    struct Table {
        const char* name;
        int number;
    };
    static constexpr std::array<Table, 4> tables = {{{"bolmega.dat", core::FileNo::MegaWheels},
                                                     {"bolquina.dat", core::FileNo::Quina1Wheels},
                                                     {"bolquin2.dat", core::FileNo::Quina2Wheels},
                                                     {"boltrin.dat", core::FileNo::TrincaWheels}}};
    const Table& table = tables[data[0] % tables.size()];
    const int guarantee = data[1] % 5;
    const int picks = data[1] / 5;  // 0 to 51
    const fuzzing::DataFolder folder(table.name, fuzzing::textOf(data + 2, size - 2));
    readTable(table.number, guarantee, picks);

    ui::HeadlessHost host;  // the windows go before the files
    fuzzing::answerEveryMessage(host);
    switch (table.number) {
        case core::FileNo::MegaWheels:
            generate<generators::Form11>(guarantee, picks);
            break;
        case core::FileNo::Quina1Wheels:
            generate<generators::Form36>(guarantee, picks);
            break;
        case core::FileNo::Quina2Wheels:
            generate<generators::Form46>(guarantee, picks);
            break;
        default:
            generate<generators::Form48>(guarantee, picks);
            break;
    }
    return 0;
}
