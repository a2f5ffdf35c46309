// What the wheel windows' tests share: the program's fixture (a scratch folder of data files
// built in the test and opened under their numbers, the headless host) and helpers that tick
// numbers as a user does.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/Records.h"
#include "core/Text.h"
#include "dialogs/Form27.h"
#include "printing/Form39.h"
#include "tests/support/ProgramFixture.h"
#include "ui/ListBox.h"
#include "wheels/WheelCheck.h"

namespace gentest {

// The bytes of one record of a wheel table.
template <class R>
std::string rowBytes(const R& rec) {
    std::string bytes;
    for (uint8_t b : rec.encode()) bytes.push_back(static_cast<char>(b));
    return bytes;
}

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
        bytes += rowBytes(rec);
    }
    return bytes;
}

// How many of the draws of `drawn` different numbers among the picks meet no card of the list in
// `hits` numbers or more: 0 when the listed wheel keeps that guarantee for every such draw.
// The cards are read from the list lines as the user sees them, from their 8th character on.
inline long drawsMissingTheGuarantee(const ui::ListBox& list, const std::vector<int>& picks,
                                     int drawn, int hits) {
    std::vector<zelvora::wheels::Mask> cards;
    for (int i = 0; i < list.listCount(); ++i) {
        zelvora::wheels::Mask mask = 0;
        const std::string numbers = core::trim(core::midChars(list.list(i), 8));
        for (size_t at = 0; at + 2 <= numbers.size(); at += 3) {
            const int number = std::stoi(numbers.substr(at, 2));
            for (size_t p = 0; p < picks.size(); ++p)
                if (picks[p] == number) mask |= zelvora::wheels::Mask(1) << p;
        }
        cards.push_back(mask);
    }
    return zelvora::wheels::unmetSets(cards, static_cast<int>(picks.size()), drawn, hits);
}

class WheelFixture : public testsupport::ProgramFixture {
  protected:
    void copyIn(const std::filesystem::path& from, const std::string& name) const {
        std::filesystem::copy_file(from, std::filesystem::path(folder()) / name,
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // Puts the wheel table `file` as damage() leaves the rows, or takes it away when damage is
    // null, and opens the data files over it.
    template <class Row>
    void putTable(const std::string& file, std::vector<Row> rows,
                  const std::function<void(std::vector<Row>&)>& damage,
                  std::string (*bytesOf)(const std::vector<Row>&)) {
        if (damage) {
            damage(rows);
            put(file, bytesOf(rows));
        } else {
            std::filesystem::remove(std::filesystem::path(folder()) / file);
        }
        openFiles();
    }
    // The text of the one notice of a wheel asked of a damaged or missing table.
    static std::string damagedTableText(const std::string& file) {
        return "A tabela de combinações \"" + file +
               "\" está ausente ou danificada. Nenhum cartão foi gerado.";
    }

    // Clicks the window's report button, chooses the report in the print-mode dialog and answers
    // "&Sim" to the confirmation; the lines of the document printed.
    std::vector<std::string> printReport(ui::CommandButton& button) {
        host.whenShown<printing::Form39>([](printing::Form39& f) {
            f.Option1[0].userClick();
            f.Command1.userClick();
        });
        host.whenShown<dialogs::Form27>([](dialogs::Form27& f) { f.Command1.userClick(); });
        button.userClick();
        return host.recordingPrinter().lastDocumentLines();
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
};

}  // namespace gentest
