// The line store under every list: a long random run of insertions, removals and bulk
// removals must leave exactly the lines a plain vector would hold, across chunk splits.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ui/ListModel.h"

namespace {

std::vector<std::string> texts(const ui::ListModel& m) {
    std::vector<std::string> v;
    for (int i = 0; i < m.size(); ++i) v.push_back(m.at(i).text);
    return v;
}

// Lines "<run>.<index>", counting how many it made.
struct RunSource : ui::LineSource {
    int run;
    mutable int made = 0;
    explicit RunSource(int r) : run(r) {}
    std::string line(int index) const override {
        ++made;
        return std::to_string(run) + "." + std::to_string(index);
    }
};

TEST(ListModel, RandomEditsMatchAPlainVector) {
    std::mt19937 random(20261221);
    ui::ListModel model;
    std::vector<std::string> expected;
    int next = 0;
    for (int step = 0; step < 30000; ++step) {
        int op = static_cast<int>(random() % 10);
        if (step % 997 == 0) {
            // A run of lines made when read, of any length across chunk bounds.
            const int count = 1 + static_cast<int>(random() % 1500);
            model.append(std::make_shared<RunSource>(step), count);
            for (int i = 0; i < count; ++i)
                expected.push_back(std::to_string(step) + "." + std::to_string(i));
        } else if (op < 6 || expected.empty()) {
            int at = static_cast<int>(random() % (expected.size() + 1));
            if (op == 0) at = static_cast<int>(expected.size());  // runs of appends
            std::string t = std::to_string(next++);
            model.insert(at, ui::ListItem{t, next, false});
            expected.insert(expected.begin() + at, t);
        } else if (op < 9) {
            int at = static_cast<int>(random() % expected.size());
            model.erase(at);
            expected.erase(expected.begin() + at);
        } else if (step % 50 == 0) {
            int mod = 2 + static_cast<int>(random() % 5);
            std::vector<std::pair<int, int>> runs;
            model.eraseIf([&](int i, const ui::ListItem&) { return i % mod == 0; },
                          [&](int first, int count) { runs.emplace_back(first, count); });
            std::vector<std::string> keep;
            for (std::size_t i = 0; i < expected.size(); ++i)
                if (i % mod != 0) keep.push_back(expected[i]);
            // Runs come last first and cover exactly the removed indices.
            int covered = 0;
            for (std::size_t r = 1; r < runs.size(); ++r)
                EXPECT_LT(runs[r].first, runs[r - 1].first);
            for (auto& [first, count] : runs) covered += count;
            EXPECT_EQ(covered, static_cast<int>(expected.size() - keep.size()));
            expected = keep;
        }
        ASSERT_EQ(model.size(), static_cast<int>(expected.size())) << "step " << step;
    }
    EXPECT_EQ(texts(model), expected);
    // Reading backwards and at random lands on the right items too.
    for (int i = model.size() - 1; i >= 0; i -= 7) ASSERT_EQ(model.at(i).text, expected[i]);
}

TEST(ListModel, LinesFromASourceAreMadeOnlyWhenTheirChunkIsRead) {
    ui::ListModel m;
    m.insert(0, {"head", 5, true});
    auto source = std::make_shared<RunSource>(7);
    m.append(source, 650000);
    m.insert(m.size(), {"tail", 6, false});
    ASSERT_EQ(m.size(), 650002);
    EXPECT_EQ(source->made, 0);
    // Flags and item data of lines not made yet read as a fresh line's, without making them.
    EXPECT_FALSE(m.selected(400000));
    EXPECT_EQ(m.data(400000), 0);
    EXPECT_TRUE(m.selected(0));
    EXPECT_EQ(m.data(650001), 6);
    EXPECT_EQ(source->made, 0);
    EXPECT_EQ(m.at(400001).text, "7.400000");
    EXPECT_EQ(m.at(650000).text, "7.649999");
    EXPECT_EQ(m.at(650001).text, "tail");
    EXPECT_LE(source->made, 2 * 512);
    // A made line is kept: reading it again makes nothing, and changes stay.
    const int made = source->made;
    m.at(400001).selected = true;
    EXPECT_TRUE(m.selected(400001));
    EXPECT_EQ(m.at(400001).text, "7.400000");
    EXPECT_EQ(source->made, made);
}

TEST(ListModel, UpperBoundPlacesAfterEqualsInByteOrder) {
    ui::ListModel m;
    for (const char* t : {"0001", "0002", "0002", "A", "B", "a", "é"})
        m.insert(m.size(), {t, 0, false});
    EXPECT_EQ(m.upperBound("0002"), 3);
    EXPECT_EQ(m.upperBound("0000"), 0);
    EXPECT_EQ(m.upperBound("Z"), 5);  // capitals before small letters
    EXPECT_EQ(m.upperBound("z"), 6);  // accented letters after both
    EXPECT_EQ(m.upperBound("ö"), 7);
}

TEST(ListModel, EmptiedModelTakesNewItems) {
    ui::ListModel m;
    for (int i = 0; i < 2000; ++i) m.insert(0, {std::to_string(i), i, false});
    for (int i = 0; i < 2000; ++i) m.erase(m.size() - 1);
    EXPECT_TRUE(m.empty());
    m.insert(0, {"again", 7, true});
    EXPECT_EQ(m.at(0).text, "again");
    EXPECT_EQ(m.at(0).data, 7);
}

}  // namespace
