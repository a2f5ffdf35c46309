// The generator rebuilds exactly the shipped demonstration files: data/ is never edited by hand
// and never drifts from the command that regenerates it.
#include "tests/data/ShippedData.h"
#include "tools/demodata/DemoData.h"

namespace datatest {
namespace {

TEST(Regeneration, WritesTheShippedFilesByteForByte) {
    const fs::path folder = scratchFolder();
    const std::vector<std::string> names = demodata::writeDemoData(folder);
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(fs::exists(shippedDir() / name));
        EXPECT_TRUE(readBytes(folder / name) == readBytes(shippedDir() / name))
            << "data/" << name
            << " differs from the generator's output: run tools/demodata/regenerate.sh";
    }
}

}  // namespace
}  // namespace datatest
