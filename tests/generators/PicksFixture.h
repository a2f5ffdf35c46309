// What the tests of the pick windows and of the shared list commands use: a scratch folder of
// data files built in the test and opened under their numbers, a seeded random generator, the
// headless host, and a note of every message box shown.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/Common.h"
#include "core/Files.h"
#include "core/Random.h"
#include "core/Records.h"
#include "dialogs/Form27.h"
#include "ui/App.h"
#include "ui/HeadlessHost.h"
#include "ui/ListBox.h"

namespace pickstest {

struct Draw {
    int number;
    std::vector<int> numbers;
};

inline std::string drawBytes(const std::vector<Draw>& draws) {
    std::string bytes;
    for (const Draw& d : draws) {
        core::DrawRecord r;
        r.DrawNumber = static_cast<int16_t>(d.number);
        for (size_t k = 0; k < d.numbers.size(); ++k) r.Numbers[k] = static_cast<uint8_t>(d.numbers[k]);
        for (uint8_t b : r.encode()) bytes.push_back(static_cast<char>(b));
    }
    return bytes;
}

// One "jogos.dat" record written out by hand: name and numbers blank-filled, Kind little-endian.
inline std::string savedBytes(const std::string& name, const std::string& numbers, int kind) {
    std::string r = name + std::string(40 - name.size(), ' ') + numbers +
                    std::string(41 - numbers.size(), ' ');
    r.push_back(static_cast<char>(kind & 0xFF));
    r.push_back(static_cast<char>((kind >> 8) & 0xFF));
    return r;
}

struct Notice {
    std::string title, text;
    bool operator==(const Notice&) const = default;
};

class PicksFixture : public ::testing::Test {
protected:
    PicksFixture() {
        core::resetCommon();
        core::seedRandom(20261221);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        folder_ = std::filesystem::absolute("scratch") / name;
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        host.setFilesFolder(folder_.string());
        // Every message box is noted and closed with its "&Ok" or "&Sim"/"&Não" as answerYes says.
        host.alwaysWhenShown<dialogs::Form27>([this](dialogs::Form27& f) {
            notices.push_back({f.caption(), f.Label1.caption()});
            if (f.Command3.visible()) f.Command3.userClick();
            else if (answerYes) f.Command1.userClick();
            else f.Command2.userClick();
        });
    }
    ~PicksFixture() override {
        ui::app().reset();
        core::files().closeAll();
    }

    void put(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
    }
    void putDraws(const std::string& name, const std::vector<Draw>& draws) const {
        put(name, drawBytes(draws));
    }
    std::string get(const std::string& name) const {
        std::ifstream in(folder_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool has(const std::string& name) const { return std::filesystem::exists(folder_ / name); }
    void openFiles() { core::files().openDataFiles(folder_.string()); }

    static std::vector<std::string> lines(const ui::ListControl& list) {
        std::vector<std::string> out;
        for (int i = 0; i < list.listCount(); ++i) out.push_back(list.list(i));
        return out;
    }

    ui::HeadlessHost host;
    std::vector<Notice> notices;
    bool answerYes = true;

private:
    std::filesystem::path folder_;
};

}  // namespace pickstest
