// The check of saved games: the sections of a group from a chosen draw with each game's tier,
// the Trinca rule, empty draw files, long counts, refused bets and the printout.
#include <algorithm>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "CheckingFixture.h"
#include "checking/Form26.h"
#include "checking/Form28.h"
#include "core/Format.h"
#include "dialogs/PrintProgress.h"
#include "dialogs/ReportFrame.h"

namespace checktest {
namespace {

using checking::Form26;
using checking::Form28;

// Lines of the result list exactly as the window builds them. The tests compare whole strings, so
// the rule's 130 dashes and the unequal star runs (42 before and 40 after the Mega Sena name, 45
// and 43 for Quina) must match to the character.
const std::string Rule(130, '-');
const std::string MegaHeader = std::string(42, '*') + " Mega Sena " + std::string(40, '*');
const std::string SuperHeader = std::string(42, '*') + " Super Sena " + std::string(40, '*');
const std::string QuinaHeader = std::string(45, '*') + " Quina " + std::string(43, '*');
const std::string TrincaHeader = std::string(45, '*') + " Trinca " + std::string(43, '*');

// Tests write their draw files and saved games first and then call inCheck, which opens the files
// and plays a script in the check window. Data written after inCheck has opened the files is not
// what these tests rely on.
class GroupCheck : public CheckingFixture {
  protected:
    // Opens the saved games on the first group and runs the script in the check window.
    void inCheck(const std::function<void(Form28&)>& script) {
        openFiles();
        Form26& f = ui::app().form<Form26>();
        f.show();
        // The script is registered before the click that brings up the window, because the host
        // runs it while that click is still in progress. A failed ASSERT inside the script returns
        // from the script alone, so the key press after it still happens.
        host.whenShown<Form28>([&](Form28& w) {
            script(w);
            // Key 27 is Escape. It closes the check window, which lets the click on Command15
            // return.
            w.userKeyPress(27);
        });
        f.Command15.userClick();
        // A script still pending means the check window did not appear. Without this line such a
        // test would pass with none of its expectations run.
        EXPECT_EQ(host.pendingScripts(), 0);
    }
    // Hits by draw: the first Mega Sena bet has 4, 3 and 4, the second 6, 3 and 4. The Trinca bet
    // stands between them in the file, which shows that bets are numbered within their own game. A
    // record with no numbers and kind 0 creates the group; kinds 1 to 4 are Mega Sena, Super Sena,
    // Quina and Trinca.
    void megaAndTrinca() {
        putDraws("msena.dat",
                 {{1, {1, 2, 3, 4, 5, 6}}, {2, {1, 2, 3, 10, 11, 12}}, {3, {1, 2, 3, 4, 50, 51}}});
        // Trinca numbers may repeat, and a number counts as often as both sides hold it, in
        // whatever order. Bet 05 05 09 has 3 hits against 5, 9, 5 and 2 hits against 5, 5, 5,
        // where the 09 finds no partner.
        putDraws("trinca.dat", {{1, {5, 9, 5}}, {2, {5, 5, 5}}});
        putSavedGames({{"Semana", "", 0},
                       {"Semana", "01 02 03 04 20 30", 1},
                       {"Semana", "05 05 09", 4},
                       {"Semana", "01 02 03 04 05 06", 1}});
    }
};

TEST_F(GroupCheck, EveryBetFromTheChosenDrawOnWithEachGamesTier) {
    megaAndTrinca();
    inCheck([&](Form28& w) {
        // Combo1 holds the Mega Sena start draws and Combo4 the Trinca ones. Both open on the last
        // draw, so a check without a selection covers that draw alone.
        EXPECT_EQ(lines(w.Combo1), (std::vector<std::string>{"0001", "0002", "0003"}));
        EXPECT_EQ(w.Combo1.text(), "0003");
        EXPECT_EQ(w.Combo4.text(), "0002");
        EXPECT_EQ(w.Combo2.listCount(), 0);  // an empty draw file offers nothing
        // Index 0 is draw 1, so both games are now checked over their whole files.
        w.Combo1.userSelect(0);
        w.Combo4.userSelect(0);
        w.Command2.userClick();
        const std::string a = "0001 - 01 02 03 04 20 30  ( ", b = "0002 - 01 02 03 04 05 06  ( ";
        // Results run by draw and, within a draw, by bet. The summary names the tiers that
        // occurred: the six Mega Sena results are 2 with three hits, 3 with four and 1 with six,
        // and five hits gets no line. Games without bets in the group get no section.
        EXPECT_EQ(lines(w.List1),
                  (std::vector<std::string>{MegaHeader,
                                            "",
                                            "Concursos: 0001 ao 0003",
                                            "",
                                            "Quantidade de Volantes: 0002",
                                            "",
                                            a + "04 ponto(s) no Conc. 0001 )",
                                            b + "06 ponto(s) no Conc. 0001 )",
                                            a + "03 ponto(s) no Conc. 0002 )",
                                            b + "03 ponto(s) no Conc. 0002 )",
                                            a + "04 ponto(s) no Conc. 0003 )",
                                            b + "04 ponto(s) no Conc. 0003 )",
                                            Rule,
                                            "                03 pontos --> 02",
                                            "                04 pontos --> 03",
                                            "                06 pontos --> 01",
                                            Rule,
                                            "Total de Premiações encontradas: 006",
                                            Rule,
                                            "",
                                            TrincaHeader,
                                            "",
                                            "Concursos: 0001 ao 0002",
                                            "",
                                            "Quantidade de Volantes: 0001",
                                            "",
                                            "0001 - 05 05 09  ( 03 ponto(s) no Conc. 0001 )",
                                            "0001 - 05 05 09  ( 02 ponto(s) no Conc. 0002 )",
                                            Rule,
                                            "                02 pontos --> 01",
                                            "                03 pontos --> 01",
                                            Rule,
                                            "Total de Premiações encontradas: 002",
                                            Rule}));

        // The shown start draw and a higher tier: only draw 3, only 4 hits or more.
        w.Combo1.userSelect(2);
        // The option index is the tier less one: Option1[3] asks for 4 hits or more in Mega Sena,
        // Option4[2] for 3 in Trinca.
        w.Option1[3].userClick();
        w.Option4[2].userClick();
        w.Command2.userClick();
        const std::vector<std::string> out = lines(w.List1);
        // Skips the header and the blank line after it, then takes the ten lines up to the total.
        // A second check replaces the list, so nothing of the first may show here.
        EXPECT_EQ(
            std::vector<std::string>(out.begin() + 2, out.begin() + 12),
            (std::vector<std::string>{
                "Concursos: 0003 ao 0003", "", "Quantidade de Volantes: 0002", "",
                a + "04 ponto(s) no Conc. 0003 )", b + "04 ponto(s) no Conc. 0003 )", Rule,
                "                04 pontos --> 02", Rule, "Total de Premiações encontradas: 002"}));
        // Combo4 still stands on draw 1, so both Trinca draws are checked again. The 2 hits of
        // draw 2 now fall below the tier, which leaves the one result of draw 1.
        EXPECT_EQ(std::vector<std::string>(out.end() - 6, out.end()),
                  (std::vector<std::string>{"0001 - 05 05 09  ( 03 ponto(s) no Conc. 0001 )", Rule,
                                            "                03 pontos --> 01", Rule,
                                            "Total de Premiações encontradas: 001", Rule}));
    });
}

// Records after the last draw that are no draw (36 bytes of garbage, four whole records, the
// first of which reads as draw 9999, and a cut record): the combo ends at the last draw, as the
// listing does.
TEST_F(GroupCheck, RecordsThatAreNoDrawAreSkippedAsTheListingSkipsThem) {
    megaAndTrinca();
    // The length is passed because the bytes include zeros, at which a plain C string would end.
    // With the 27 bytes of the loop this makes 36, or four records of nine.
    std::string garbage("\x0f\x27\x00\xC8\x31\x12\x45\xFD\x00", 9);
    for (int i = 0; i < 27; ++i) garbage.push_back(static_cast<char>(0x80 + i * 5));
    // Appended to the file that megaAndTrinca has just written, so the real draws stay in front.
    // The Trinca file gets five bytes, less than a whole record.
    put("msena.dat", bytesOf("msena.dat") + garbage);
    put("trinca.dat", bytesOf("trinca.dat") + garbage.substr(0, 5));
    inCheck([&](Form28& w) {
        EXPECT_EQ(lines(w.Combo1), (std::vector<std::string>{"0001", "0002", "0003"}));
        EXPECT_EQ(w.Combo1.text(), "0003");
        EXPECT_EQ(w.Combo4.text(), "0002");
    });
}

TEST_F(GroupCheck, GamesWithoutPrizesEmptyFilesAndCountsAboveNinetyNine) {
    // Each of the 120 equal bets has 3 hits in draw 1 and none in draw 2, so there are 120 results
    // although two draws are checked. Equal bets are not merged: each keeps its own number.
    putDraws("ssena.dat", {{1, {1, 2, 3, 4, 5, 6}}, {2, {7, 8, 9, 10, 11, 12}}});
    std::vector<SavedGame> records = {{"Jogo", "", 0}, {"Jogo", "10 20 30 40 50", 3}};
    for (int i = 0; i < 120; ++i) records.push_back({"Jogo", "01 02 03 40 41 42", 2});
    putSavedGames(records);
    inCheck([&](Form28& w) {
        // There is a Quina bet but no Quina draw, so its start combo is empty. The section is
        // still listed, with its bet counted and both ends of the draw range left blank.
        EXPECT_EQ(w.Combo3.listCount(), 0);
        w.Combo2.userSelect(0);
        w.Command2.userClick();
        std::vector<std::string> out = lines(w.List1);
        ASSERT_GE(out.size(), 20u);
        // The Super Sena section opens with a blank line even at the top of the list. That puts
        // its header at index 1 and the first result at 7, and the 120th at 7 + 119 = 126.
        EXPECT_EQ(out[0], "");
        EXPECT_EQ(out[1], SuperHeader);
        EXPECT_EQ(out[5], "Quantidade de Volantes: 0120");
        EXPECT_EQ(out[7], "0001 - 01 02 03 40 41 42  ( 03 ponto(s) no Conc. 0001 )");
        EXPECT_EQ(out[126], "0120 - 01 02 03 40 41 42  ( 03 ponto(s) no Conc. 0001 )");
        // The tier count is padded to two digits and the total to three, and neither is cut when
        // it grows: 120 shows whole in both.
        const std::vector<std::string> tail(out.begin() + 127, out.end());
        EXPECT_EQ(tail, (std::vector<std::string>{Rule, "                03 pontos --> 120", Rule,
                                                  "Total de Premiações encontradas: 120", Rule, "",
                                                  QuinaHeader, "", "Concursos:  ao ", "",
                                                  "Quantidade de Volantes: 0001", "", Rule,
                                                  "Nenhuma premiação foi encontrada.", Rule, ""}));
    });
}

// Bets against draws in counts that are no multiple of sixteen bets nor of four draws: Quina
// bets of numbers up to 80 (two words a bet) and Mega Sena bets (one word a bet), of their
// game's size and of ten numbers. Every pair reaching the tier is listed, in draw order, then bet
// order, and counted by its hits.
TEST_F(GroupCheck, BetsAreListedPairByPairInDrawOrderThenBetOrder) {
    // One game's setup: numbers are picked from lowest to highest, perDraw of them for a draw, and
    // tier is the fewest hits to be listed.
    struct Case {
        const char* game;
        int kind, lowest, highest, perDraw, draws, bets, tier;
        const char* file;
    };
    // The narrow number ranges make hits frequent enough for many pairs to reach the tier. 21 bets
    // are one block of sixteen and five over, 37 are two blocks and five over.
    const Case cases[] = {{"Quina", 3, 50, 80, 5, 4, 21, 2, "quina.dat"},
                          {"Mega Sena", 1, 1, 18, 6, 7, 37, 3, "msena.dat"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        // Both cases run in one test, so the windows of the first are dropped before the second
        // writes its own files and opens its own check.
        ui::app().reset();
        // A fixed seed repeats the same picks on every run with the same standard library. The
        // expected lines are worked out from the picks, so they need no change if another library
        // picks differently.
        std::mt19937 random(20261227);
        // Draws until the set holds count different numbers, in ascending order. The range must
        // hold at least that many, or the loop would not end; the smallest here has 18 numbers for
        // a pick of 10.
        auto numbers = [&](int count) {
            std::set<int> picked;
            while (static_cast<int>(picked.size()) < count)
                picked.insert(std::uniform_int_distribution<int>(c.lowest, c.highest)(random));
            return picked;
        };
        auto two = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
        std::vector<Draw> draws;
        std::vector<std::set<int>> drawn;
        for (int d = 1; d <= c.draws; ++d) {
            drawn.push_back(numbers(c.perDraw));
            draws.push_back({d, std::vector<int>(drawn.back().begin(), drawn.back().end())});
        }
        std::vector<SavedGame> records = {{"Jogo", "", 0}};
        std::vector<std::set<int>> bets;
        for (int b = 0; b < c.bets; ++b) {
            // Bets 1, 4, 7 and so on get ten numbers, the others as many as a draw has.
            bets.push_back(numbers(b % 3 == 0 ? 10 : c.perDraw));
            std::string t;
            for (int n : bets.back()) t += (t.empty() ? "" : " ") + two(n);
            records.push_back({"Jogo", t, c.kind});
        }
        putDraws(c.file, draws);
        putSavedGames(records);

        std::vector<std::string> expected;
        // Indexed by hits, 0 to 6, since a draw has at most six numbers.
        std::array<int, 7> counts{};
        // The expected list comes from a plain set intersection, independent of the code under
        // test. The loops go by draw outside and by bet inside, and that nesting is the order the
        // list must show.
        for (size_t d = 0; d < drawn.size(); ++d) {
            for (size_t b = 0; b < bets.size(); ++b) {
                std::vector<int> common;
                std::set_intersection(bets[b].begin(), bets[b].end(), drawn[d].begin(),
                                      drawn[d].end(), std::back_inserter(common));
                const int hits = static_cast<int>(common.size());
                if (hits < c.tier) continue;
                ++counts[hits];
                // The fixed "00" before two digits gives the four-digit counter as long as there
                // are fewer than 100 bets and draws. The space after each number and the one
                // before the bracket make the two spaces seen in the list.
                std::string line = "00" + two(static_cast<int>(b) + 1) + " - ";
                for (int n : bets[b]) line += two(n) + " ";
                expected.push_back(line + " ( 0" + std::to_string(hits) + " ponto(s) no Conc. 00" +
                                   two(static_cast<int>(d) + 1) + " )");
            }
        }
        // Keeps the comparison from passing on an empty or nearly empty list.
        ASSERT_GT(expected.size(), 8u);
        inCheck([&](Form28& w) {
            w.startCombo(c.kind).userSelect(0);
            (c.kind == 3 ? w.Option3 : w.Option1)[c.tier - 1].userClick();
            w.Command2.userClick();
            const std::vector<std::string> out = lines(w.List1);
            // The Quina section starts with a blank line and the Mega Sena section does not, so
            // their first results stand at 7 and 6.
            const size_t first = c.kind == 3 ? 7 : 6;
            ASSERT_GT(out.size(), first + 1 + expected.size());
            EXPECT_EQ(std::vector<std::string>(out.begin() + first,
                                               out.begin() + first + expected.size()),
                      expected);
            std::vector<std::string> summary;
            for (int k = c.tier; k <= c.perDraw; ++k)
                if (counts[k] > 0)
                    summary.push_back("                0" + std::to_string(k) + " pontos --> " +
                                      two(counts[k]));
            // One more than the end of the results, to step over the rule between them and the
            // tier counts.
            const auto after = out.begin() + first + 1 + expected.size();
            EXPECT_EQ(std::vector<std::string>(after, after + summary.size()), summary);
        });
    }
}

TEST_F(GroupCheck, ABetItsGameCannotHaveIsRefusedBeforeAnythingIsListed) {
    putDraws("msena.dat", {{1, {1, 2, 3, 4, 5, 6}}});
    // The first bet has only three numbers and passes; the second is refused for its 99. The
    // refusal must come before any listing, so the good bet leaves no line either.
    putSavedGames({{"Jogo", "", 0}, {"Jogo", "01 02 03", 1}, {"Jogo", "01 02 99", 1}});
    inCheck([&](Form28& w) {
        std::vector<Asked> asked;
        // The answer is queued before the click, because the notice is modal and is answered while
        // the click runs. The notice's title and text are collected in asked.
        answer("Ok", &asked);
        w.Command2.userClick();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].title, "Erro na Correção");
        EXPECT_EQ(
            asked[0].text,
            "O volante 0002 da Mega Sena tem números que o jogo não possui: os números vão de 01 a "
            "60, no máximo 14 por volante.");
        EXPECT_EQ(w.List1.listCount(), 0);
    });
}

TEST_F(GroupCheck, AGroupWithoutBetsIsNotChecked) {
    // Only the group's own record, without a bet. inCheck does not fit here, since it expects the
    // check window to open and this click must end in a notice instead.
    putSavedGames({{"Vazio", "", 0}});
    openFiles();
    Form26& f = ui::app().form<Form26>();
    f.show();
    std::vector<Asked> asked;
    answer("Ok", &asked);
    f.Command15.userClick();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "Erro na Correção");
    EXPECT_EQ(asked[0].text, "Não há volantes para corrigir.");
    // The way out through the notice must also leave the normal pointer.
    EXPECT_EQ(f.mousePointer(), ui::MousePointer::Arrow);
}

TEST_F(GroupCheck, ThePrintoutFollowsTheListAndTheTiers) {
    megaAndTrinca();
    inCheck([&](Form28& w) {
        std::vector<Asked> asked;
        answer("Ok", &asked);
        // Nothing has been checked yet, so the list is empty: the notice comes and no document is
        // started.
        w.Command3.userClick();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].text, "Não há nada para ser impresso.");
        EXPECT_TRUE(host.recordingPrinter().documents().empty());

        // No start draw is selected, so each game is checked on its last draw only: Mega Sena draw
        // 3 with two results of 4 hits, Trinca draw 2 with one of 2 hits.
        w.Option1[3].userClick();
        w.Command2.userClick();
        answer("Sim");
        w.Command3.userClick();
        const std::vector<std::string> out = host.recordingPrinter().lastDocumentLines();
        const std::string rule = dialogs::reportRule();
        const std::string a = "     0001 - 01 02 03 04 20 30  ( ",
                          b = "     0002 - 01 02 03 04 05 06  ( ";
        // Lines of the list are printed behind a margin of five spaces, blank ones included, and
        // the list's rules become the report's rule. The first section's starred header is
        // replaced by a plain heading, while the later Trinca header is printed as it stands.
        EXPECT_EQ(out,
                  (std::vector<std::string>{"",
                                            "",
                                            "     ",
                                            dialogs::productLine(41),
                                            rule,
                                            "  Conferir Jogos Pessoais",
                                            "     Faixa de  Premiação Inicial para a Mega Sena:  4",
                                            rule,
                                            " ",
                                            "   Mega Sena",
                                            rule,
                                            "     ",
                                            "     Concursos: 0003 ao 0003",
                                            "     ",
                                            "     Quantidade de Volantes: 0002",
                                            "     ",
                                            a + "04 ponto(s) no Conc. 0003 )",
                                            b + "04 ponto(s) no Conc. 0003 )",
                                            rule,
                                            "                     04 pontos --> 02",
                                            rule,
                                            "     Total de Premiações encontradas: 002",
                                            rule,
                                            "     ",
                                            "     " + TrincaHeader,
                                            "     ",
                                            "     Concursos: 0002 ao 0002",
                                            "     ",
                                            "     Quantidade de Volantes: 0001",
                                            "     ",
                                            "     0001 - 05 05 09  ( 02 ponto(s) no Conc. 0002 )",
                                            rule,
                                            "                     02 pontos --> 01",
                                            rule,
                                            "     Total de Premiações encontradas: 001",
                                            rule}));
        // The text lines say nothing of fonts, so the runs themselves are looked at. They are
        // addressed by position: a line added to the page heading shifts these indices.
        const auto& runs = host.recordingPrinter().documents().back().pages[0].runs;
        EXPECT_TRUE(runs[5].bold);
        EXPECT_EQ(runs[5].fontName, "Courier New");
        EXPECT_TRUE(runs[9].bold);
        EXPECT_FALSE(runs[10].bold);
        EXPECT_EQ(runs[10].fontName, "Times New Roman");

        // A tier chosen after the check is not the list's: the printout keeps the list's.
        w.Option1[5].userClick();
        answer("Sim");
        w.Command3.userClick();
        // The whole document must repeat, including the heading line that names tier 4, although 6
        // is now the chosen option.
        EXPECT_EQ(host.recordingPrinter().lastDocumentLines(), out);
    });
}

// 500 result lines run to pages enough for the progress window: the printout tells its pages
// and holds every line; "Cancelar" stops the next one, and nothing is printed.
TEST_F(GroupCheck, ALongPrintoutShowsItsPagesAndCancelarStopsIt) {
    putDraws("msena.dat", {{1, {1, 2, 3, 4, 5, 6}}});
    std::vector<SavedGame> saved{{"Semana", "", 0}};
    // The group record counts in saved.size(), so the loops stop at 501 records, which is 500
    // bets. The pairs start at 7, so each bet has exactly the four hits 01 to 04. First numbers 7
    // to 16 give 53 + 52 + ... + 44 = 485 bets, and the 15th pair from 17 is 17 32, the last bet
    // expected below.
    for (int a = 7; a <= 60 && saved.size() <= 500; ++a)
        for (int b = a + 1; b <= 60 && saved.size() <= 500; ++b)
            saved.push_back({"Semana",
                             "01 02 03 04 " + core::ZeroPad(std::to_string(a), 2) + " " +
                                 core::ZeroPad(std::to_string(b), 2),
                             1});
    putSavedGames(saved);
    inCheck([&](Form28& w) {
        w.Option1[3].userClick();
        w.Command2.userClick();
        std::vector<std::string> shown;
        bool cancel = false;
        // Called while the printing works. One callback serves both printouts: it notes each
        // caption, and once cancel is set it presses the button at page 3. The space after the 3
        // in the prefix keeps page 30 and the like from matching.
        host.whileWorking([&] {
            auto* progress = ui::app().loaded<dialogs::PrintProgress>();
            ASSERT_NE(progress, nullptr);
            shown.push_back(progress->Label1.caption());
            if (cancel && shown.back().rfind("Imprimindo a página 3 ", 0) == 0)
                progress->Command1.userClick();
        });
        answer("Sim");
        w.Command3.userClick();
        const ui::RecordingPrinter& printer = host.recordingPrinter();
        ASSERT_EQ(printer.documents().size(), 1u);
        const ui::PrintedDocument& whole = printer.documents()[0];
        EXPECT_FALSE(whole.aborted);
        const std::vector<std::string> out = whole.lines();
        // Exactly 500 shows that no result is lost or printed twice where a page ends.
        EXPECT_EQ(std::count_if(out.begin(), out.end(),
                                [](const std::string& l) {
                                    return l.find("04 ponto(s) no Conc. 0001") != std::string::npos;
                                }),
                  500);
        // Six lines follow the last result: a rule, the tier count, a rule, the total, a rule and
        // a blank line.
        EXPECT_EQ(out[out.size() - 7],
                  "     0500 - 01 02 03 04 17 32  ( 04 ponto(s) no Conc. 0001 )");
        // The page count is taken from the document and not fixed here. The lower bound makes sure
        // there is a page 3 to cancel at, with more to come after it.
        const std::string pages = std::to_string(whole.pages.size());
        ASSERT_GE(whole.pages.size(), 7u);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), "Imprimindo a página " + pages + " de " + pages);

        cancel = true;
        // Emptied so that the last caption checked below can only come from the second printout.
        shown.clear();
        std::vector<Asked> asked;
        // Answers are used in the order given: "Sim" starts the printing, "Ok" closes the notice
        // that it was cancelled.
        answer("Sim");
        answer("Ok", &asked);
        w.Command3.userClick();
        ASSERT_EQ(printer.documents().size(), 2u);
        EXPECT_TRUE(printer.documents()[1].aborted);
        // The cancel comes as page 3 is announced, so the two pages before it are all the aborted
        // document holds, and no later page is announced.
        EXPECT_EQ(printer.documents()[1].pages.size(), 2u);
        EXPECT_EQ(shown.back(), "Imprimindo a página 3 de " + pages);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].title, "Impressão");
        EXPECT_EQ(asked[0].text, "A impressão foi cancelada: nada foi impresso.");
        EXPECT_EQ(ui::app().loaded<dialogs::PrintProgress>(), nullptr);
        // The callback refers to shown and cancel, which end with this script, so it is taken off
        // the host before they go.
        host.whileWorking(nullptr);
    });
}

}  // namespace
}  // namespace checktest
