// An "estudos.dat" of any bytes, read as the custom studies read it: the names of each game's
// studies, the search by name, and each study's divisions as the editor shows them and as the
// pattern of a game under the study counts them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Files.h"
#include "core/Records.h"
#include "filters/DivisionPattern.h"
#include "filters/StudiesFile.h"
#include "fuzz/FuzzFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzzing::DataFolder folder("estudos.dat", fuzzing::textOf(data, size));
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
    return 0;
}
