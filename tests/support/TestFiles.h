// The files a test works with: a scratch folder of its own, whole files written and read as
// bytes, and the project's shipped data folder. Needs nothing of the program, so tests of any
// layer can use it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace testsupport {

// A folder of the running test's own, "scratch/<suite>.<test>" under the working directory (the
// process's fresh folder, see TestMain.cpp), emptied first. The "/" of a parameterised test's
// name becomes "_", so every test gets one folder, never a nested one.
inline std::filesystem::path scratchFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name)
        if (c == '/') c = '_';
    const std::filesystem::path path = std::filesystem::absolute("scratch") / name;
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

// Replaces the file with exactly these bytes.
inline void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Every byte of the file; empty when there is no such file.
inline std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The project's root (ZELVORA_SOURCE_DIR, which CTest sets), or the working directory without it.
inline std::filesystem::path sourceDir() {
    const char* dir = std::getenv("ZELVORA_SOURCE_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::current_path();
}

// The files shipped with the program, data/ of the project.
inline std::filesystem::path shippedDir() { return sourceDir() / "data"; }

}  // namespace testsupport
