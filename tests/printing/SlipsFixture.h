// What the slip printing tests share: the program's fixture (the headless host with its recording
// printer, clean module variables) and the marks of a printed page as boxes given by corner,
// width and height.
#pragma once

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/ProgramFixture.h"
#include "ui/RecordingPrinter.h"

namespace slipstest {

// A mark as the page printers give it: left, top, width, height in twips.
using Mark = std::tuple<int, int, int, int>;

inline std::multiset<Mark> marks(const ui::PrintedPage& page) {
    std::multiset<Mark> out;
    for (const ui::PrintedBox& b : page.boxes) {
        if (b.isLine) continue;
        out.insert({static_cast<int>(b.x1), static_cast<int>(b.y1), static_cast<int>(b.x2 - b.x1),
                    static_cast<int>(b.y2 - b.y1)});
    }
    return out;
}

// The text runs of a page as (x, y, text).
using TextRun = std::tuple<int, int, std::string>;
inline std::vector<TextRun> runs(const ui::PrintedPage& page) {
    std::vector<TextRun> out;
    for (const ui::PrintedRun& r : page.runs)
        out.push_back({static_cast<int>(r.x), static_cast<int>(r.y), r.text});
    return out;
}

class SlipsFixture : public testsupport::ProgramFixture {
  protected:
    const std::vector<ui::PrintedDocument>& documents() {
        return host.recordingPrinter().documents();
    }
    // The printed pages of every document in print order (a page printer prints one page; a
    // print command puts its pages into one document).
    std::size_t pageCount() {
        std::size_t n = 0;
        for (const ui::PrintedDocument& d : documents()) n += d.pages.size();
        return n;
    }
    // Page d of pageCount().
    const ui::PrintedPage& page(std::size_t d) {
        for (const ui::PrintedDocument& doc : documents()) {
            if (d < doc.pages.size()) return doc.pages[d];
            d -= doc.pages.size();
        }
        ADD_FAILURE() << "no such page";
        static const ui::PrintedPage none;
        return none;
    }
    // The slot texts of page d, without the head line of two blanks.
    std::vector<std::string> slotTexts(std::size_t d) {
        std::vector<std::string> texts = page(d).texts();
        EXPECT_FALSE(texts.empty());
        if (!texts.empty()) {
            EXPECT_EQ(texts.front(), "  ");
            texts.erase(texts.begin());
        }
        return texts;
    }
};

}  // namespace slipstest
