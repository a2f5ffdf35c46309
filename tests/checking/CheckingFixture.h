// What the bet-check and saved-games tests share: a scratch folder with draw files and a
// "jogos.dat" built in the test, the program's files opened there, and the headless host that
// answers the modal windows.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/Common.h"
#include "core/FileSystem.h"
#include "core/Files.h"
#include "core/Records.h"
#include "dialogs/Form27.h"
#include "ui/App.h"
#include "ui/HeadlessHost.h"
#include "ui/ListControl.h"

namespace checktest {

struct Draw {
    int number;
    std::vector<int> numbers;
};

inline std::string drawBytes(const std::vector<Draw>& draws) {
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

// The 83 bytes of one "jogos.dat" record, written out by hand: name blank-filled to 40, numbers
// blank-filled to 41, the Kind little-endian.
inline std::string savedBytes(const std::string& name, const std::string& numbers, int kind) {
    std::string r =
        name + std::string(40 - name.size(), ' ') + numbers + std::string(41 - numbers.size(), ' ');
    r.push_back(static_cast<char>(kind & 0xFF));
    r.push_back(static_cast<char>((kind >> 8) & 0xFF));
    return r;
}

struct Saved {
    std::string name;
    std::string numbers;
    int kind;
};

inline std::string savedFile(const std::vector<Saved>& records) {
    std::string bytes;
    for (const Saved& s : records) bytes += savedBytes(s.name, s.numbers, s.kind);
    return bytes;
}

class CheckingFixture : public ::testing::Test {
  protected:
    CheckingFixture() {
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
    ~CheckingFixture() override {
        ui::app().reset();
        core::files().closeAll();
        core::files().useFileSystem(core::realFileSystem());
    }

    void put(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
    }
    void putDraws(const std::string& name, const std::vector<Draw>& draws) const {
        put(name, drawBytes(draws));
    }
    void putSaved(const std::vector<Saved>& records) const { put("jogos.dat", savedFile(records)); }
    std::string get(const std::string& name) const {
        std::ifstream in(folder_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool has(const std::string& name) const { return std::filesystem::exists(folder_ / name); }
    std::string folder() const { return folder_.string(); }

    // Opens the program's data files in the scratch folder, on the given file system.
    void openFiles(core::FileSystem& fs = core::realFileSystem()) {
        core::files().useFileSystem(fs);
        core::files().openDataFiles(folder_.string());
    }

    // Answers the next message box with "&Sim" (Command1), "&Não" (Command2) or "&Ok"
    // (Command3), noting its caption and text.
    struct Asked {
        std::string title, text;
    };
    void answer(const char* button, std::vector<Asked>* log = nullptr) {
        host.whenShown<dialogs::Form27>([button, log](dialogs::Form27& f) {
            if (log) log->push_back({f.caption(), f.Label1.caption()});
            if (std::string(button) == "Sim")
                f.Command1.userClick();
            else if (std::string(button) == "Não")
                f.Command2.userClick();
            else
                f.Command3.userClick();
        });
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

}  // namespace checktest
