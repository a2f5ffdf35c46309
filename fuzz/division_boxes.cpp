// The ten division boxes of the custom-study editor holding any text, as the user leaves them:
// "&Visualizar Estudo" reads them onto the study grid, "&Gravar Modificações" stores the study
// and "&Estudar" runs it over a few past draws. The first byte chooses the study's game (0 to 3)
// and whether its order matters; the rest, cut at each line end, fills the boxes in order.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Common.h"
#include "core/Records.h"
#include "filters/Form41.h"
#include "fuzz/FuzzFiles.h"
#include "fuzz/FuzzWindows.h"
#include "ui/App.h"
#include "ui/HeadlessHost.h"

namespace {

// One stored study of the game with no numbers in its divisions.
std::string studyFile(int game, bool orderMatters) {
    core::StudyRecord study;
    study.StudyName = "Estudo";
    study.StudyGame = static_cast<uint8_t>(game);
    study.OrderMatters = orderMatters ? -1 : 0;
    const core::Bytes bytes = study.encode();
    return {bytes.begin(), bytes.end()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int game = data[0] % 4;
    const bool orderMatters = (data[0] / 4) % 2 != 0;
    static const char* const drawFiles[] = {"msena.dat", "ssena.dat", "quina.dat", "trinca.dat"};
    const fuzzing::DataFolder folder({{"estudos.dat", studyFile(game, orderMatters)},
                                      {drawFiles[game], fuzzing::drawFileBytes(game + 1)}});
    ui::HeadlessHost host;  // the windows go before the files
    fuzzing::answerEveryMessage(host);
    core::common().FilterGame = static_cast<uint8_t>(game);

    filters::Form41& editor = ui::app().form<filters::Form41>();
    editor.show();
    std::string_view rest = fuzzing::textOf(data + 1, size - 1);
    for (int d = 0; d < 10 && !rest.empty(); ++d) {
        const size_t end = rest.find('\n');
        editor.Text1[d].setText(std::string(rest.substr(0, end)));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    editor.Command5.userClick();
    editor.Command4.userClick();
    editor.Command6.userClick();
    editor.List1.setListIndex(0);
    return 0;
}
