// What the study windows' tests share: a scratch folder of draw files built in the test, the
// files opened on it as at start-up, the headless host answering modal windows, and a scripted
// random generator.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/Common.h"
#include "core/FileSystem.h"
#include "core/Files.h"
#include "core/Random.h"
#include "core/Records.h"
#include "ui/App.h"
#include "ui/HeadlessHost.h"
#include "ui/ListControl.h"

namespace studytest {

using Lines = std::vector<std::string>;

struct Draw {
    int number;
    std::vector<int> numbers;
};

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

// Values handed out in order, then the last one again; each makes the number it is meant to.
class ScriptedRandom : public core::RandomSource {
  public:
    explicit ScriptedRandom(std::vector<float> values) : values_(std::move(values)) {}
    float next() override {
        const float v = values_[at_ < values_.size() ? at_ : values_.size() - 1];
        ++at_;
        return v;
    }

  private:
    std::vector<float> values_;
    size_t at_ = 0;
};

// The value of the generator that draws number n of a game whose highest number is M.
// 1 + u * (M - 1) lands 0.4 below n, so it rounds to n (1 comes from u = 0).
inline float drawing(int n, int M) {
    return n == 1 ? 0.0f : (static_cast<float>(n) - 1.4f) / static_cast<float>(M - 1);
}

inline void scriptRandom(const std::vector<int>& numbers, int M) {
    std::vector<float> values;
    for (int n : numbers) values.push_back(drawing(n, M));
    core::setRandom(std::make_unique<ScriptedRandom>(values));
}

class StudyFixture : public ::testing::Test {
  protected:
    StudyFixture() {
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
    ~StudyFixture() override {
        core::files().useFileSystem(core::realFileSystem());
        core::setRandom(nullptr);
    }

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

    // Opens the data files of the scratch folder, as the start-up does.
    void openFiles() { core::files().openDataFiles(folder_.string()); }

    // Loads a window (its Load runs) and shows it, as a window opened by another one is.
    template <class T>
    T& open() {
        T& f = ui::app().form<T>();
        f.show();
        return f;
    }

    static Lines lines(const ui::ListControl& list) {
        Lines out;
        for (int i = 0; i < list.listCount(); ++i) out.push_back(list.list(i));
        return out;
    }

    ui::HeadlessHost host;

  private:
    std::filesystem::path folder_;
};

}  // namespace studytest
