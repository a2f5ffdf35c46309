// Helpers of the shipped-data tests: the project's data/ folder, a scratch copy of it opened with
// the program's own file table, and the detail viewer's way of cutting a line into fields.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/Files.h"
#include "tests/support/TestFiles.h"

namespace datatest {

namespace fs = std::filesystem;

using testsupport::readBytes;
using testsupport::scratchFolder;
using testsupport::shippedDir;
using testsupport::writeBytes;
using testsupport::sourceDir;

// Every shipped file copied into a scratch folder and opened as the program opens it at start-up
// (the shipped folder itself is never opened: opening creates the files the program writes).
class ShippedFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = scratchFolder();
        for (const auto& entry : fs::directory_iterator(shippedDir()))
            if (entry.is_regular_file())
                fs::copy_file(entry.path(), folder / entry.path().filename());
        ASSERT_TRUE(files.openDataFiles(folder.string()));
        ASSERT_TRUE(files.missingTextFiles().empty());
    }

    // Every line of the text file under a number, read by the program's reader.
    std::vector<std::string> lines(int number) {
        core::TextFile& text = files.text(number);
        text.rewind();
        std::vector<std::string> out;
        std::string line;
        while (text.readLine(line)) out.push_back(line);
        return out;
    }

    fs::path folder;
    core::Files files;
};

// The detail viewer's fields: the line cut at every ";" (a ";" at the end adds an empty field).
inline std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields{""};
    for (char c : line) {
        if (c == ';')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

}  // namespace datatest
