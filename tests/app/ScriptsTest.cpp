// The start script on a machine without a display: it says so at once, before it installs or
// builds anything, and ends with a failure.
#include "tests/app/RunProgram.h"

namespace apptest {
namespace {

TEST(StartScript, WithoutADisplaySaysSoBeforeBuilding) {
    // Nothing named, and a platform that draws on a display none is set for.
    for (const char* platform : {"", "QT_QPA_PLATFORM=xcb "}) {
        SCOPED_TRACE(platform);
        const fs::path scratch = scratchFolder();
        const fs::path out = scratch / "start.out";
        const std::string command =
            "env -i PATH=\"$PATH\" HOME=" + quoted(scratch.string()) + " " + platform +
            "BUILD_DIR=" + quoted((scratch / "build").string()) + " bash " +
            quoted((testsupport::sourceDir() / "scripts" / "start.sh").string()) + " >" +
            quoted(out.string()) + " 2>&1";
        const int status = std::system(command.c_str());
        const std::string said = readBytes(out);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << said;
        EXPECT_NE(said.find("no display"), std::string::npos) << said;
        EXPECT_EQ(said.find("=="), said.find("== no display"))
            << "nothing is installed or built first: " << said;
        EXPECT_FALSE(fs::exists(scratch / "build"));
    }
}

}  // namespace
}  // namespace apptest
