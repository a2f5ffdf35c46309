// What the wheel windows' tests share: a scratch folder of data files built in the test and
// opened under their numbers, the headless host, and helpers that tick numbers as a user does.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/Common.h"
#include "core/Files.h"
#include "core/Records.h"
#include "ui/App.h"
#include "ui/HeadlessHost.h"
#include "ui/ListBox.h"

namespace gentest {

// One row of "bolmega.dat": its wheel code and six positions.
struct MegaRow {
    int code;
    std::vector<int> positions;
};

inline std::string megaTableBytes(const std::vector<MegaRow>& rows) {
    std::string bytes;
    for (const MegaRow& r : rows) {
        core::MegaWheelRecord rec;
        rec.WheelCode = static_cast<uint8_t>(r.code);
        for (size_t k = 0; k < r.positions.size() && k < 7; ++k)
            rec.Positions[k] = static_cast<uint8_t>(r.positions[k]);
        for (uint8_t b : rec.encode()) bytes.push_back(static_cast<char>(b));
    }
    return bytes;
}

class WheelFixture : public ::testing::Test {
  protected:
    WheelFixture() {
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
    ~WheelFixture() override { core::files().closeAll(); }

    void put(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
    }
    void copyIn(const std::filesystem::path& from, const std::string& name) const {
        std::filesystem::copy_file(from, folder_ / name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // Opens the data files of the folder as the main window's start-up does.
    void openFiles() { core::files().openDataFiles(folder_.string()); }
    std::string folder() const { return folder_.string(); }

    static std::vector<std::string> lines(const ui::ListControl& list) {
        std::vector<std::string> out;
        for (int i = 0; i < list.listCount(); ++i) out.push_back(list.list(i));
        return out;
    }

    // Ticks the boxes of these numbers with the user's clicks.
    template <class W>
    static void tick(W& w, const std::vector<int>& numbers) {
        for (int n : numbers) w.Check1[n - 1].userClick();
    }
    // The numbers first to last.
    static std::vector<int> range(int first, int last) {
        std::vector<int> out;
        for (int n = first; n <= last; ++n) out.push_back(n);
        return out;
    }

    ui::HeadlessHost host;

  private:
    std::filesystem::path folder_;
};

}  // namespace gentest
