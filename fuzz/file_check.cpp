// A record file of any bytes as the start-up check reads it: the first byte chooses the file
// (the four draw files, "jogos.dat", "estudos.dat"), the rest is its content. The check runs
// twice, as two starts do, each keeping its copy beside the file, and the notice is written.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/FileCheck.h"
#include "fuzz/FuzzFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::array<const char*, 6> names = {"msena.dat",  "ssena.dat", "quina.dat",
                                              "trinca.dat", "jogos.dat", "estudos.dat"};
    const std::string name = names[data[0] % names.size()];
    fuzzing::DataFolder folder(name, fuzzing::textOf(data + 1, size - 1));
    for (int start = 0; start < 2; ++start) {
        const std::vector<core::FileDamage> damaged = core::checkDataFiles(core::files());
        core::damageNotice(damaged);
        // A damaged file's copy holds its bytes, and a second start makes no other copy.
        if (!damaged.empty() &&
            (damaged.size() != 1 || damaged[0].copy != name + ".danificado" ||
             folder.fs().files[name + ".danificado"] != folder.fs().files[name]))
            __builtin_trap();
    }
    return 0;
}
