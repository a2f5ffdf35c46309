// The main() of every test program: each test process runs in a scratch folder of its own,
// made fresh under the program's work folder and removed afterwards, so that tests that write
// files in the current folder (draw files, exports, PDFs) never meet when CTest runs them at once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    namespace fs = std::filesystem;
    const fs::path base = fs::current_path();
    std::string pattern = (base / "run-XXXXXX").string();
    const bool scratch = mkdtemp(pattern.data()) != nullptr;
    if (scratch) fs::current_path(pattern);
    const int result = RUN_ALL_TESTS();
    if (scratch) {
        std::error_code ignored;
        fs::current_path(base, ignored);
        if (std::getenv("ZELVORA_KEEP_TEST_FILES") == nullptr) fs::remove_all(pattern, ignored);
    }
    return result;
}
