// The generator rebuilds exactly the shipped demonstration files: data/ is never edited by hand
// and never drifts from the command that regenerates it.
#include <fstream>
#include <iterator>

#include "tests/data/ShippedData.h"
#include "tools/demodata/DemoData.h"

namespace datatest {
namespace {

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Regeneration, WritesTheShippedFilesByteForByte) {
    const fs::path folder = scratchFolder();
    const std::vector<std::string> names = demodata::writeDemoData(folder);
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(fs::exists(shippedDir() / name));
        EXPECT_TRUE(slurp(folder / name) == slurp(shippedDir() / name))
            << "data/" << name
            << " differs from the generator's output: run tools/demodata/regenerate.sh";
    }
}

}  // namespace
}  // namespace datatest
