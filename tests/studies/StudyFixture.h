// What the study windows' tests share: the program's fixture (a scratch folder of draw files
// built in the test, the files opened on it as at start-up, the headless host answering modal
// windows) and a scripted random generator.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Random.h"
#include "tests/support/ProgramFixture.h"

namespace studytest {

using testsupport::Draw;
using testsupport::drawFileBytes;
using Lines = std::vector<std::string>;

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

class StudyFixture : public testsupport::ProgramFixture {
  protected:
    ~StudyFixture() override { core::setRandom(nullptr); }
};

}  // namespace studytest
