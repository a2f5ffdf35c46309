// What the tests of the windows opened from the main window share: a scratch folder whose draw,
// detail and result files are built in the test, the headless host, the data files opened from
// that folder, and the module variables at their start values.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "core/Common.h"
#include "core/Files.h"
#include "core/Records.h"
#include "core/Text.h"
#include "ui/App.h"
#include "ui/HeadlessHost.h"
#include "ui/ListControl.h"

namespace viewstest {

struct Draw {
    int number;
    std::vector<int> numbers;
};

class ViewsFixture : public ::testing::Test {
  protected:
    ViewsFixture() {
        core::resetCommon();
        core::Common& c = core::common();
        c.CurrentGame = 1;
        c.ShowTrail = 1;
        c.FixedTrail = 1;
        c.SearchCentena = -1;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        for (char& ch : name)
            if (ch == '/') ch = '_';
        folder_ = std::filesystem::temp_directory_path() /
                  ("zelvora-views-" + std::to_string(::getpid())) / name;
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        host.setFilesFolder(folder_.string());
    }
    ~ViewsFixture() override {
        core::files().closeAll();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
        std::filesystem::remove(folder_.parent_path(), ignored);
    }

    void put(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
    }
    // A text file of these lines (UTF-8 here, code page 1252 in the file), each ended by CR LF.
    void putLines(const std::string& name, const std::vector<std::string>& lines) const {
        std::string bytes;
        for (const std::string& line : lines) bytes += core::toCp1252(line) + "\r\n";
        put(name, bytes);
    }
    void putDraws(const std::string& name, const std::vector<Draw>& draws) const {
        std::string bytes;
        for (const Draw& d : draws) {
            core::DrawRecord r;
            r.DrawNumber = static_cast<int16_t>(d.number);
            for (size_t k = 0; k < d.numbers.size(); ++k)
                r.Numbers[k] = static_cast<uint8_t>(d.numbers[k]);
            for (uint8_t b : r.encode()) bytes.push_back(static_cast<char>(b));
        }
        put(name, bytes);
    }
    // Opens the seventeen data files of the folder, as the main window's start-up does.
    void openFiles() { core::files().openDataFiles(folder_.string()); }

    static std::vector<std::string> lines(const ui::ListControl& list) {
        std::vector<std::string> out;
        for (int i = 0; i < list.listCount(); ++i) out.push_back(list.list(i));
        return out;
    }

    ui::HeadlessHost host;

  private:
    std::filesystem::path folder_;
};

}  // namespace viewstest
