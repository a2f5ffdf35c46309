// What the custom-study tests share: a scratch folder with draw files and an "estudos.dat" built
// in the test, the program's files opened there, and the message box answered as a user does.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FiltersFixture.h"
#include "core/FileSystem.h"
#include "core/Files.h"
#include "core/Records.h"
#include "dialogs/Form27.h"

namespace filterstest {

struct Study {
    std::string name;
    int game = 0;
    int order = 0;  // the stored OrderMatters
    std::vector<std::vector<int>> divisions;
};

// The 934 bytes of one study, laid out by hand: name blank-filled to 40, the game, the order
// flag little-endian, then division d slot k at byte 43 + d + 11 * k.
inline std::string studyBytes(const Study& s) {
    std::string r = s.name + std::string(40 - s.name.size(), ' ');
    r.push_back(static_cast<char>(s.game));
    r.push_back(static_cast<char>(s.order & 0xFF));
    r.push_back(static_cast<char>((s.order >> 8) & 0xFF));
    r.resize(934, '\0');
    for (size_t d = 0; d < s.divisions.size(); ++d)
        for (size_t k = 0; k < s.divisions[d].size(); ++k)
            r[43 + d + 11 * k] = static_cast<char>(s.divisions[d][k]);
    return r;
}

inline std::string studiesFile(const std::vector<Study>& studies) {
    std::string bytes;
    for (const Study& s : studies) bytes += studyBytes(s);
    return bytes;
}

struct Draw {
    int number;
    std::vector<int> numbers;
};

class StudiesFixture : public FiltersFixture {
  protected:
    StudiesFixture() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        folder_ = std::filesystem::absolute("scratch") / name;
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        host.setFilesFolder(folder_.string());
    }
    ~StudiesFixture() override {
        ui::app().reset();
        core::files().closeAll();
        core::files().useFileSystem(core::realFileSystem());
    }

    void put(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
    }
    std::string get(const std::string& name) const {
        std::ifstream in(folder_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool has(const std::string& name) const { return std::filesystem::exists(folder_ / name); }

    void putStudies(const std::vector<Study>& studies) const {
        put("estudos.dat", studiesFile(studies));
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

    // Opens the program's data files in the scratch folder, on the given file system.
    void openFiles(core::FileSystem& fs = core::realFileSystem()) {
        core::files().useFileSystem(fs);
        core::files().openDataFiles(folder_.string());
    }

    // Answers the next message box with "Sim", "Não" or "Ok", noting its caption and text.
    struct Asked {
        std::string title, text;
    };
    void answer(const std::string& button, std::vector<Asked>* log = nullptr) {
        host.whenShown<dialogs::Form27>([button, log](dialogs::Form27& f) {
            if (log) log->push_back({f.caption(), f.Label1.caption()});
            if (button == "Sim")
                f.Command1.userClick();
            else if (button == "Não")
                f.Command2.userClick();
            else
                f.Command3.userClick();
        });
    }

    std::filesystem::path folder_;
};

}  // namespace filterstest
