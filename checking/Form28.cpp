// The check of saved games window.
#include "checking/Form28.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "checking/BetText.h"
#include "checking/Form26.h"
#include "checking/GroupCheck.h"
#include "core/Common.h"
#include "core/CounterLines.h"
#include "core/Draws.h"
#include "core/Files.h"
#include "core/Format.h"
#include "core/GameTable.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "dialogs/Form27.h"
#include "dialogs/ReportFrame.h"
#include "ui/App.h"

namespace checking {

namespace {

// Form_Load offers the starting draws of each game, and Command2_Click then reads the bets from
// the loaded Form26, compares them with the draws and writes one section per game into List1. The
// hits are not kept as text: a ResultLines object holds bets, draws and hits, and builds a line
// when the list asks for it. Command3_Click prints the list by recognising its lines, with '*'
// starting a header and '-' a rule, so those texts must keep their first characters and the game
// names. listedTiers_ carries the tiers used in the check over to the print.
std::string sectionHeader(int game) {
    switch (game) {
        case 1:
            return std::string(42, '*') + " Mega Sena " + std::string(40, '*');
        case 2:
            return std::string(42, '*') + " Super Sena " + std::string(40, '*');
        case 3:
            return std::string(45, '*') + " Quina " + std::string(43, '*');
        default:
            return std::string(45, '*') + " Trinca " + std::string(43, '*');
    }
}

// The result lines of one game's check, made when the list reads them:
// "0001 - 01 02 03 04 05 06  ( 04 ponto(s) no Conc. 0003 )".
struct ResultLines : ui::LineSource {
    // bets and bits run in parallel, both indexed by the bet's position in its list. draws is
    // reached through hits.drawOf, so none of these may be reordered once hits has been made.
    std::vector<std::vector<int>> bets;
    std::vector<NumberBits> bits;
    std::vector<DrawBits> draws;
    CheckHits hits;

    // index counts hits, not bets, so a bet appears once for each draw it hit. The counter shown
    // is the bet's position plus one, matching the line in the saved games window.
    std::string line(int index) const override {
        const size_t i = static_cast<size_t>(index);
        const uint32_t g = hits.bets[i];
        const DrawBits& draw = draws[hits.drawOf(i)];
        // The number of hits is worked out again for each line read instead of being stored for
        // every hit.
        const int h = bits[g].hitsIn(draw.numbers);
        std::string text = pad(static_cast<long long>(g) + 1, 4) + " - ";
        for (int n : bets[g]) text += pad(n, 2) + " ";
        text += " ( ";
        // Two digits written by hand, which holds for 0 to 99: 4 hits give "04".
        text += static_cast<char>('0' + h / 10);
        text += static_cast<char>('0' + h % 10);
        text += " ponto(s) no Conc. ";
        text += pad(draw.drawNumber, 4);
        text += " )";
        return text;
    }
};

// The numbers of a saved games list line ("0001 - 01 02 03", "100000 - 04 05 06"): every token
// after the counter's separator, as betTokens reads them. Lines of plain digits and blanks, as the
// saved games window writes them, are read here directly.
std::vector<int> betNumbers(const std::string& line) {
    const std::string_view bet = core::afterCounter(line);
    std::vector<int> numbers;
    int value = 0, digits = 0;
    for (const char ch : bet) {
        // A blank closes a number only if digits came before it, so several blanks in a row add
        // nothing. In "0001 - 05 12" the 5 is stored at the blank and the 12 after the loop.
        if (ch == ' ') {
            if (digits > 0) numbers.push_back(value);
            value = digits = 0;
        } else if (ch >= '0' && ch <= '9' && digits < 4) {
            // The limit of four digits keeps value at 9999 or less, so it cannot overflow.
            value = value * 10 + (ch - '0');
            ++digits;
        } else {
            // A fifth digit or any other character gives the whole bet to betTokens; what was
            // gathered so far is dropped.
            return betTokens(std::string(bet));
        }
    }
    if (digits > 0) numbers.push_back(value);
    return numbers;
}

}  // namespace

Form28::Form28() : ui::Form("Form28") {
    setCaption("Corrigir");
    setBorder(ui::FormBorder::FixedDialog);
    move(0, 0, 6525, 7230);

    Frame1.setCaption("Opções para efetuar a correção: ");
    Frame1.setForeColor(ui::colors::Blue);
    Frame1.move(120, 60, 6165, 2700);
    struct Row {
        ui::Label* game;
        const char* name;
        ui::Label* start;
        ui::ComboBox* combo;
        ui::Label* tier;
        // Null for Mega Sena, whose options stand directly in Frame1. The other groups need a
        // container each, or choosing a tier in one would clear the choice in another.
        ui::Control* panel;
    };
    const Row rows[] = {{&Label1, "Mega Sena:", &Label3, &Combo1, &Label4, nullptr},
                        {&Label5, "Super Sena:", &Label6, &Combo2, &Label7, &SSPanel1},
                        {&Label2, "Quina:", &Label8, &Combo3, &Label9, &SSPanel2},
                        {&Label12, "Trinca:", &Label11, &Combo4, &Label10, &SSPanel3}};
    for (int r = 0; r < 4; ++r) {
        // The rows start at 300, 900, 1500 and 2100.
        const int top = 300 + r * 600;
        const Row& row = rows[r];
        row.game->setContainer(Frame1);
        row.game->setCaption(row.name);
        row.game->setForeColor(ui::colors::Blue);
        row.game->move(120, top, 1095, 255);
        row.start->setContainer(Frame1);
        row.start->setCaption("Concurso Inicial:");
        row.start->move(120, top + 300, 1335, 255);
        row.combo->setContainer(Frame1);
        row.combo->setStyle(ui::ComboStyle::DropDownList);
        row.combo->move(1440, top + 240, 960, 315);
        row.tier->setContainer(Frame1);
        row.tier->setCaption("Premiação Inicial:");
        row.tier->move(2640, top, 1335, 255);
        if (row.panel) {
            row.panel->setContainer(Frame1);
            row.panel->move(2640, top + 210, 3405, 375);
        }
    }
    SSPanel1.setCaption("");
    SSPanel2.setCaption("");
    SSPanel3.setCaption("");
    auto placeOptions = [](ui::ControlArray<ui::OptionButton>& options, ui::Control* container,
                           int left, int top) {
        for (int i : options.indices()) {
            if (container) options[i].setContainer(*container);
            // The caption is the number of hits the option stands for, the same index plus one
            // that minimumHits returns.
            options[i].setCaption(std::to_string(i + 1));
            options[i].move(left + i * 555, top, 450, 255);
        }
    };
    // Option1 stands in Frame1 itself, the only group there.
    placeOptions(Option1, &Frame1, 2730, 570);
    placeOptions(Option2, &SSPanel1, 90, 60);
    placeOptions(Option3, &SSPanel2, 90, 60);
    placeOptions(Option4, &SSPanel3, 90, 60);
    // Three hits for the first three games and one for Trinca, as the double-click in Form26
    // passes them.
    Option1[2].setValue(true);
    Option2[2].setValue(true);
    Option3[2].setValue(true);
    Option4[0].setValue(true);

    List1.move(120, 2880, 6165, 3315);
    Command3.setCaption("&Imprimir");
    Command3.move(120, 6330, 1335, 375);
    Command2.setCaption("&Conferir");
    Command2.move(3480, 6330, 1335, 375);
    Command1.setCaption("&Ok");
    Command1.move(4950, 6330, 1335, 375);
    Command1.setCancel(true);

    onLoad = [this] { Form_Load(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
}

ui::ComboBox& Form28::startCombo(int game) {
    switch (game) {
        case 1:
            return Combo1;
        case 2:
            return Combo2;
        case 3:
            return Combo3;
        default:
            return Combo4;
    }
}

// Returns the lowest number of hits to list: the fourth option set gives 4. With no option set it
// is 1.
int Form28::minimumHits(int game) {
    auto chosen = [](ui::ControlArray<ui::OptionButton>& options) {
        for (int i : options.indices())
            if (options[i].value()) return i + 1;
        return 1;
    };
    switch (game) {
        case 1:
            return chosen(Option1);
        case 2:
            return chosen(Option2);
        case 3:
            return chosen(Option3);
        default:
            return chosen(Option4);
    }
}

// Each combo offers "0001" to the draw number of its file's last draw and shows the last; an
// empty file leaves it empty. Records after the last draw that are no draw (a damaged file's
// tail) are skipped, as the listing skips them.
void Form28::Form_Load() {
    centre();
    core::Common& c = core::common();
    core::Files& files = core::files();
    for (int game = 1; game <= 4; ++game) {
        ui::ComboBox& combo = startCombo(game);
        combo.clear();
        const int number = core::game(game).drawFile;
        // A closed draw file leaves the combo empty, and Command2_Click then lists no draws for
        // that game.
        if (!files.isOpen(number)) continue;
        // The call leaves the draw it found in the shared DrawBuffer, which the next lines read,
        // so nothing may load another record in between.
        if (core::lastValidDraw(files.record(number), game, c.DrawBuffer) == 0) continue;
        for (int i = 1; i <= c.DrawBuffer.DrawNumber; ++i) combo.addItem(pad(i, 4));
        // The last draw is preselected, so an unchanged combo checks that draw alone. Draw n
        // stands at index n - 1.
        combo.setListIndex(combo.listCount() - 1);
    }
}

void Form28::Command2_Click() {
    // The bets exist only as lines in that window; if it is not loaded there is nothing to check.
    Form26* saved = ui::app().loaded<Form26>();
    if (!saved) return;

    // Every bet is read first: a bet its game cannot have is refused before anything is listed.
    std::array<std::vector<std::vector<int>>, 5> bets;
    // bets is indexed by game from 1, which is why it has five slots.
    for (int game = 1; game <= 4; ++game) {
        const core::GameInfo& info = core::game(game);
        ui::ListBox& list = saved->betList(game);
        for (int g = 0; g < list.listCount(); ++g) {
            std::vector<int> numbers = betNumbers(list.list(g));
            // Both the count and the range are tested here, before the bets go on to NumberBits.
            bool bad = static_cast<int>(numbers.size()) > MaxNumbers;
            for (int n : numbers) bad = bad || n < 1 || n > info.highest;
            if (bad) {
                dialogs::ShowNotice("Erro na Correção",
                                    "O volante " + pad(g + 1, 4) + " da " + info.name +
                                        " tem números que o jogo não possui: os números vão de "
                                        "01 a " +
                                        pad(info.highest, 2) + ", no máximo " +
                                        std::to_string(MaxNumbers) + " por volante.");
                // Leaves before List1 is cleared, so an earlier result and its tiers stay as they
                // were.
                return;
            }
            // No bet is skipped, so positions here equal the positions in the window's list and
            // the counters agree.
            bets[game].push_back(std::move(numbers));
        }
    }

    setMousePointer(ui::MousePointer::Hourglass);
    List1.clear();
    // Zero marks a game without a section, which is how Command3_Click knows what was listed.
    listedTiers_.fill(0);
    core::Files& files = core::files();
    auto section = [&](int game) {
        const core::GameInfo& info = core::game(game);
        std::vector<std::vector<int>>& slips = bets[game];
        ui::ComboBox& combo = startCombo(game);
        // Separates the section from the one before. The blank ahead of Trinca is added outside
        // this lambda.
        if (game == 2 || game == 3) List1.addItem("");
        List1.addItem(sectionHeader(game));
        List1.addItem("");
        List1.addItem("Concursos: " + combo.text() + " ao " + combo.list(combo.listCount() - 1));
        List1.addItem("");
        // The count has to be taken here, because slips is moved away further down.
        List1.addItem("Quantidade de Volantes: " + pad(static_cast<long long>(slips.size()), 4));
        const int m = minimumHits(game);
        listedTiers_[game] = m;
        List1.addItem("");
        // Indexed by number of hits, 0 to 6. It stays all zero when no draw is read, and the
        // section then reports no prize.
        std::array<int64_t, 7> counters{};
        // The first draw, one of the combo's draw numbers: any other text lists no draw.
        const std::optional<long long> first = core::wholeNumber(combo.text(), 0, 99999);
        if (files.isOpen(info.drawFile) && first) {
            const int start = static_cast<int>(*first);
            auto results = std::make_shared<ResultLines>();
            results->draws = loadDraws(files.record(info.drawFile), game, start);
            results->bits.reserve(slips.size());
            // One entry per bet in the same order, since ResultLines uses a single index for bits
            // and bets.
            for (const std::vector<int>& bet : slips) results->bits.push_back(NumberBits::of(bet));
            results->hits = compareBets(results->draws, results->bits, m, counters);
            // Moved only now that the bits have been made from them; slips is not used after this.
            results->bets = std::move(slips);
            // Taken in a statement of its own: inside the call, results could already have been
            // moved from when its size was read.
            const int count = static_cast<int>(results->hits.size());
            // The list takes over the shared pointer, so the bets, draws and hits outlive this
            // method and can be read line by line.
            List1.addLines(std::move(results), count);
        }
        int64_t total = 0;
        // Sums from the chosen tier up to a full hit: with m = 4 and six numbers per draw, the
        // counters for 4, 5 and 6.
        for (int k = m; k <= info.perDraw; ++k) total += counters[k];
        const std::string rule(130, '-');
        List1.addItem(rule);
        // Tiers without a hit get no summary line.
        for (int k = m; k <= info.perDraw; ++k)
            if (counters[k] > 0) List1.addItem(SummaryLabels[k] + pad(counters[k], 2));
        if (total > 0) {
            List1.addItem(rule);
            List1.addItem("Total de Premiações encontradas: " + pad(total, 3));
        } else {
            List1.addItem("Nenhuma premiação foi encontrada.");
        }
        List1.addItem(rule);
    };
    for (int game = 1; game <= 3; ++game)
        if (saved->betList(game).listCount() > 0) section(game);
    // Added even when Trinca has no bets; it is then the last line of the list, the one
    // Command3_Click leaves out.
    List1.addItem("");
    if (saved->betList(4).listCount() > 0) section(4);
    setMousePointer(ui::MousePointer::Arrow);
}

void Form28::Command3_Click() {
    if (List1.listCount() == 0) {
        dialogs::ShowNotice("Erro na Impressão", "Não há nada para ser impresso.");
        return;
    }
    // The sections and tiers of the list, whatever the options show now.
    auto hasBets = [this](int game) { return listedTiers_[game] > 0; };
    dialogs::ReportFrame(*this, dialogs::reports::SavedGamesCheck, [&](ui::Printer& printer) {
        printer.setFontName("Courier New");
        printer.setFontBold(true);
        printer.print("  Conferir Jogos Pessoais");
        printer.setFontBold(false);
        const char* const tierLabels[] = {"     Faixa de  Premiação Inicial para a Mega Sena: ",
                                          "     Faixa de Premiação Inicial para a Super Sena: ",
                                          "     Faixa de      Premiação Inicial para a Quina: "};
        for (int game = 1; game <= 3; ++game)
            if (hasBets(game))
                printer.print(std::string(tierLabels[game - 1]) + " " +
                              std::to_string(listedTiers_[game]));
        printer.setFontName("Times New Roman");
        printer.print(dialogs::reportRule());
        if (hasBets(1)) printer.print(" ");
        // Each line made as it is printed, none kept: the list may hold a million of them.
        for (int i = 0; i + 1 < List1.listCount(); ++i) {
            const std::string line = List1.readLine(i);
            // Result lines begin with their counter, so a leading '-' means a rule. It is replaced
            // by the report's own, since 130 dashes are meant for the list.
            if (!line.empty() && line[0] == '-') {
                printer.print(dialogs::reportRule());
            } else if (!line.empty() && line[0] == '*' &&
                       (line.find("Mega") != std::string::npos ||
                        line.find("Super") != std::string::npos ||
                        line.find("Quina") != std::string::npos)) {
                // The row of asterisks is replaced by a bold heading, and the font goes back
                // before the rule so that the lines after it print as before.
                printer.setFontName("Courier New");
                printer.setFontBold(true);
                printer.print(line.find("Mega") != std::string::npos    ? "   Mega Sena"
                              : line.find("Super") != std::string::npos ? "   Super Sena"
                                                                        : "   Quina");
                printer.setFontBold(false);
                printer.setFontName("Times New Roman");
                printer.print(dialogs::reportRule());
            } else {
                // Everything else, blank lines included, is printed as it stands with an indent.
                printer.print("     " + line);
            }
        }
    });
}

void Form28::Command1_Click() { unload(); }

}  // namespace checking
