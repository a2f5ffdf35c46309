// A scratch folder of its own for each test, so tests that write files never meet.
#pragma once

#include <filesystem>
#include <string>

#include "tests/support/TestFiles.h"

namespace coretest {

class TestFolder {
  public:
    TestFolder() : path_(testsupport::scratchFolder()) {}
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;
    std::string path() const { return path_.string(); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

    void put(const std::string& name, const std::string& bytes) const {
        testsupport::writeBytes(path_ / name, bytes);
    }
    std::string get(const std::string& name) const { return testsupport::readBytes(path_ / name); }
    bool has(const std::string& name) const { return std::filesystem::exists(path_ / name); }

  private:
    std::filesystem::path path_;
};

}  // namespace coretest
