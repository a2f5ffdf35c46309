// An "estudos.dat" of any bytes, read as the custom studies read it: the file's own readers (the
// names of each game's studies, the search by name, each study's divisions as text and as the
// pattern they count), then the study editor showing every study of every game and running it
// ("&Estudar") over a few past draws.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Common.h"
#include "core/Files.h"
#include "core/Records.h"
#include "filters/DivisionPattern.h"
#include "filters/Form41.h"
#include "filters/StudiesFile.h"
#include "fuzz/FuzzFiles.h"
#include "fuzz/FuzzWindows.h"
#include "ui/App.h"
#include "ui/HeadlessHost.h"

namespace {

void readFile() {
    for (int game = 0; game < 4; ++game)
        for (const std::string& name : filters::studyNames(game)) filters::findStudy(name);
    core::RecordFile& file = core::files().record(core::FileNo::Studies);
    for (long n = 1; n <= file.count(); ++n) {
        core::StudyRecord study;
        if (!file.readRecord(n, study)) break;
        const int divisions = filters::divisionCount(study);
        std::vector<int> counts(divisions);
        for (int d = 0; d < divisions; ++d) {
            filters::divisionText(study, d);
            for (uint8_t slot : study.Divisions[d]) counts[d] += slot != 0;
        }
        filters::DivisionPattern(counts, study.OrderMatters != 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzzing::DataFolder folder(fuzzing::withDrawFiles("estudos.dat", fuzzing::textOf(data, size)));
    readFile();

    ui::HeadlessHost host;  // the windows go before the files
    fuzzing::answerEveryMessage(host);
    filters::Form41& editor = ui::app().form<filters::Form41>();
    editor.show();
    for (int game = 0; game < 4; ++game) {
        editor.Combo2.setListIndex(game);
        for (int i = 0; i < editor.List1.listCount(); ++i) {
            editor.List1.setListIndex(i);
            editor.Command6.userClick();
        }
    }
    return 0;
}
