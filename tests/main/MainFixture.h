// What the main window's tests share: a scratch folder of draw files built in the test, the
// headless host answering modal windows, and the main window started on that folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/Common.h"
#include "core/FileSystem.h"
#include "core/Files.h"
#include "core/Records.h"
#include "main/Form1.h"
#include "ui/App.h"
#include "ui/HeadlessHost.h"

namespace maintest {

struct Draw {
    int number;
    std::vector<int> numbers;
};

// The bytes of a draw file holding these records in this order.
inline std::string drawFileBytes(const std::vector<Draw>& draws) {
    std::string bytes;
    for (const Draw& d : draws) {
        core::DrawRecord r;
        r.DrawNumber = static_cast<int16_t>(d.number);
        for (size_t k = 0; k < d.numbers.size(); ++k)
            r.Numbers[k] = static_cast<uint8_t>(d.numbers[k]);
        for (uint8_t b : r.encode()) bytes.push_back(static_cast<char>(b));
    }
    return bytes;
}

class MainFixture : public ::testing::Test {
  protected:
    MainFixture() {
        core::resetCommon();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        folder_ = std::filesystem::absolute("scratch") / name;
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        host.setFilesFolder(folder_.string());
    }
    ~MainFixture() override { core::files().useFileSystem(core::realFileSystem()); }

    void put(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
    }
    void putDraws(const std::string& name, const std::vector<Draw>& draws) const {
        put(name, drawFileBytes(draws));
    }
    std::string get(const std::string& name) const {
        std::ifstream in(folder_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool has(const std::string& name) const { return std::filesystem::exists(folder_ / name); }
    std::string folder() const { return folder_.string(); }

    // Loads the main window (its start-up) and shows it.
    mainwin::Form1& start() {
        mainwin::Form1& f = ui::app().form<mainwin::Form1>();
        f.show();
        return f;
    }

    static std::vector<std::string> lines(const ui::ListControl& list) {
        std::vector<std::string> out;
        for (int i = 0; i < list.listCount(); ++i) out.push_back(list.list(i));
        return out;
    }

    ui::HeadlessHost host;

  private:
    std::filesystem::path folder_;
};

}  // namespace maintest
