// Writing the slip text files.
#include "printing/SlipTextFiles.h"

#include "core/Files.h"
#include "core/TextWriter.h"
#include "dialogs/Form27.h"
#include "printing/Form19.h"
#include "ui/App.h"

namespace printing {

// Writes each game's bets to its own text file and tells the user how it went. File names and bet
// lists are paired by index, so both must keep the same order. PrintSlipTextFiles lets the
// failures returned by writeSlipTextFiles decide between the error notice and the note.
const std::array<const char*, 3>& slipTextFileNames() {
    static const std::array<const char*, 3> names = {"m_vol.txt", "s_vol.txt", "q_vol.txt"};
    return names;
}

std::vector<std::string> writeSlipTextFiles(const SlipTextBets& bets) {
    core::Files& files = core::files();
    std::vector<std::string> failed;
    for (size_t g = 0; g < bets.size(); ++g) {
        const std::string name = slipTextFileNames()[g];
        core::AtomicTextWriter writer(files.fileSystem(), files.pathOf(name));
        for (const std::string& bet : bets[g]) writer.writeLine(bet);
        // A failure is only recorded, so the remaining games are still written.
        if (!writer.commit()) failed.push_back(name);
    }
    return failed;
}

bool PrintSlipTextFiles(const SlipTextBets& bets) {
    const std::vector<std::string> failed = writeSlipTextFiles(bets);
    if (!failed.empty()) {
        std::string names;
        // Three failures read "m_vol.txt, s_vol.txt e q_vol.txt"; with two, only " e " joins them.
        for (size_t i = 0; i < failed.size(); ++i)
            names += (i == 0 ? "" : i + 1 == failed.size() ? " e " : ", ") + failed[i];
        dialogs::ShowNotice("Erro na Gravação",
                            "Não foi possível gravar " +
                                std::string(failed.size() == 1 ? "o arquivo " : "os arquivos ") +
                                names + ".");
        return false;
    }
    ui::app().form<Form19>().showModal();
    return true;
}

}  // namespace printing
