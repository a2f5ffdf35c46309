// CheckSlip: the bet check's reading of the bet, its profile, the scan of the game's draws and
// the summary.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "checking/BetText.h"
#include "checking/Form23.h"
#include "checking/GroupCheck.h"
#include "core/Common.h"
#include "core/Draws.h"
#include "core/Files.h"
#include "core/Format.h"
#include "core/GameTable.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "dialogs/Form27.h"
#include "patterns/Metrics.h"

namespace checking {

namespace {

// The heading of each game's check (92, 92, 96 and 97 characters).
std::string heading(int game) {
    // Command3_Click looks for Mega Sena, Super Sena or Quina in this text to title the printout,
    // then prints from the second line on, so the heading must stay the first line of List1 and
    // keep the game's name.
    switch (game) {
        case 1:
            return " " + std::string(39, '-') + "> Mega Sena <" + std::string(39, '-');
        case 2:
            return " " + std::string(39, '-') + "> Super Sena <" + std::string(38, '-');
        case 3:
            return " " + std::string(42, '-') + ">   Quina   <" + std::string(40, '-');
        default:
            return " " + std::string(42, '-') + ">   Trinca   <" + std::string(40, '-');
    }
}

// The two bounds cut the game's range in half: 60 numbers at 30/31, 48 at 24/25, 80 at 40/41. The
// 25 numbers of the Trinca split unevenly, 12 low and 13 high. This is only the label;
// LowHighPattern does the counting.
const char* lowHighLabel(int game) {
    switch (game) {
        case 1:
            return "                 <=30 e >=31 ----> ";
        case 2:
            return "                 <=24 e >=25 ----> ";
        case 3:
            return "                 <=40 e >=41 ----> ";
        default:
            return "                 <=12 e >=13 ----> ";
    }
}

// The nineteen profile lines of the bet text (two-digit numbers separated by single blanks).
std::vector<std::string> profile(int game, const std::string& bet,
                                 const std::vector<int>& numbers) {
    using namespace patterns;
    // The patterns read the bet as text and the sum reads the numbers, so both arguments must hold
    // the same bet in the same order. Patterns that depend on the game also take its number as 16
    // bits.
    const auto g = static_cast<int16_t>(game);
    long long sum = 0;
    for (int n : numbers) sum += n;
    return {
        "                            Linha ----> " + RowPattern(bet),
        "                          Coluna ----> " + ColumnPattern(bet),
        "                     Par/Impar ----> " + EvenOddPattern(bet),
        "          Esquerda/Direita ----> " + LeftRightPattern(bet),
        lowHighLabel(game) + LowHighPattern(g, bet),
        "      Moldura/Ñ Moldura ----> " + FramePattern(g, bet),
        "                  Quadrantes ----> " + QuadrantPattern(g, bet),
        "           Primos/Ñ Primos ----> " + PrimePattern(bet),
        "        Peneira/Fora Dela ----> " + SievePattern(bet),
        "      Soma das Dezenas ----> " + std::to_string(sum),
        "Dezenas na Seqüência ----> " + SequencePattern(bet),
        "     Seqüência de Pares ----> " + EvenSequencePattern(bet),
        "  Seqüência de Ímpares ----> " + OddSequencePattern(bet),
        "       Números Invertidos ----> " + ReversedPairPattern(bet),
        "     Números no Espelho ----> " + MirrorPairPattern(bet),
        "               Quatro Cantos ----> " + CornerPattern(g, bet),
        "         Diagonal Principal ----> " + MainDiagonalPattern(bet),
        "    Diagonal Secundaria ----> " + SecondDiagonalPattern(bet),
        "             Maior Distância ----> " + LargestGapPattern(bet),
    };
}

// hits indexes the array directly, so it must lie between 0 and 6. The scan passes at least the
// chosen tier, which is never below 1.
const char* tierLabel(int hits) {
    static const char* const labels[] = {"",           "  (Um Pt.)", "  (Duque)", "  (Terno)",
                                         "  (Quadra)", "  (Quina)",  "  (Sena)"};
    return labels[hits];
}

}  // namespace

bool Form23::CheckSlip() {
    // Until the bet has passed the range and size tests nothing is changed, so a refusal leaves
    // the list, the grid and the remembered choice as they were.
    const int m = selectedTier();
    const int game = selectedGame();
    const core::GameInfo& info = core::game(game);

    const std::string text = core::trim(Text1.text());
    // An oversized token is held to the 16-bit limit instead of wrapping round, so 99999 still
    // lies above the game's highest number and is refused below.
    std::vector<int> numbers = betTokens(text);
    const bool outOfRange = std::any_of(numbers.begin(), numbers.end(),
                                        [&](int n) { return n < 1 || n > info.highest; });
    // The size limit guards the copy into SlipNumbers further down, which has no bound check of
    // its own. An empty bet passes both tests and is handled later.
    if (outOfRange || static_cast<int>(numbers.size()) > MaxNumbers) {
        dialogs::ShowNotice("Erro na Conferência", "Os números de um volante da " + info.name +
                                                       " vão de 01 a " + pad(info.highest, 2) +
                                                       ", e um volante tem no máximo " +
                                                       std::to_string(MaxNumbers) + " números.");
        return false;
    }
    // Recorded only once the bet is accepted, because putBackChoice returns to these two values
    // after a later refusal.
    checkedGame_ = game;
    checkedTier_ = m;

    List1.clear();
    Text1.setText(text);
    // A Trinca bet keeps the order it was typed in, since the scan compares it position by
    // position; the other games list the bet in ascending order.
    if (game != core::Trinca) std::sort(numbers.begin(), numbers.end());
    core::Common& c = core::common();
    for (size_t i = 0; i < numbers.size(); ++i) c.SlipNumbers[i] = static_cast<int16_t>(numbers[i]);
    // Done before the test for an empty bet, so that emptying the box also removes the old bet's
    // red cells.
    colourGrid(game, numbers);

    // An empty bet counts as accepted: the list returns to the first three lines of the
    // explanation, and the result is true so that the callers keep the new option.
    if (numbers.empty()) {
        for (int i = 0; i < 3; ++i)
            List1.addItem(i == 0   ? "Saiba quantas vezes o seu volante já foi premiado com "
                          : i == 1 ? "Ternos, Quadras, Quinas e Senas em  todos os concur-"
                                   : "sos já sorteados e Boa Sorte.");
        return true;
    }

    List1.addItem(heading(game));
    List1.addItem("");
    std::string betLine = "Estudo do Volante ----> ";
    for (int n : numbers) betLine += pad(n, 2) + " ";
    List1.addItem(betLine);
    List1.addItem("");
    // The label before the numbers is 24 characters long, so the bet starts at character 25. The
    // longest bet takes 31 * 3 = 93 characters and fits in the 100; trimming drops the blank after
    // the last number.
    const std::string bet = core::trim(core::midChars(betLine, 25, 100));
    for (const std::string& line : profile(game, bet, numbers)) List1.addItem(line);
    List1.addItem("");

    // The scan, every usable draw once in file order.
    std::array<int64_t, 7> counters{};
    // prizes counts every draw that reaches the tier, while counters splits the same draws by
    // their number of hits.
    int64_t prizes = 0;
    int highestDraw = 0, lowestDraw = 9999;
    const NumberBits betBits = NumberBits::of(numbers);
    core::Files& files = core::files();
    // When the draw file is not open the scan is skipped, and the summary is still written with a
    // total of 00.
    if (files.isOpen(info.drawFile)) {
        core::forEachValidDraw(
            files.record(info.drawFile), game, [&](long, const core::DrawRecord& d) {
                c.DrawBuffer = d;
                // The range is taken before the hits are tested, so it spans every draw scanned
                // and not just those listed. A draw number of 0 is kept out of the lowest.
                if (d.DrawNumber > highestDraw) highestDraw = d.DrawNumber;
                if (d.DrawNumber != 0 && d.DrawNumber < lowestDraw) lowestDraw = d.DrawNumber;
                const std::vector<int> drawn = core::drawNumbers(d, game);
                const int hits = betBits.hitsIn(NumberBits::of(drawn));
                // With tier 3, a bet of 08 12 25 43 54 55 against a draw of 08 12 25 30 41 60 has
                // 3 hits: it is listed and adds one to counters[3]. With tier 4 the same draw
                // would be passed over.
                if (hits < m) return;
                ++prizes;
                ++counters[hits];
                std::string line = pad(d.DrawNumber, 4) + " -  ";
                for (int n : drawn) line += pad(n, 2) + " ";
                // Only the first three numbers of the bet are compared by position. A bet typed 7
                // 3 9 against 3 7 9 has all three hits but is marked out of order.
                if (game == core::Trinca && hits == 3) {
                    const bool inOrder = numbers.size() >= 3 && numbers[0] == drawn[0] &&
                                         numbers[1] == drawn[1] && numbers[2] == drawn[2];
                    line += inOrder ? "  (Terno na Ordem)" : "  (Terno Fora de Ordem)";
                } else {
                    line += tierLabel(hits);
                }
                List1.addItem(line);
            });
    }

    const std::string separator(103, '-');
    List1.addItem("");
    // The separators frame the hit counts, so they are left out when no draw reached the tier.
    // Command3_Click recognises them by their run of dashes.
    if (prizes > 0) List1.addItem(separator);
    for (int k = 1; k <= 5; ++k)
        if (counters[k] > 0) List1.addItem(SummaryLabels[k] + pad(counters[k], 2));
    // Six hits are summarised only for the two games whose bets can reach a Sena.
    if (counters[6] > 0 && (game == core::MegaSena || game == core::SuperSena))
        List1.addItem(SummaryLabels[6] + pad(counters[6], 2));
    if (prizes > 0) List1.addItem(separator);
    List1.addItem("");
    List1.addItem("Total de Premiações Encontradas: " + pad(prizes, 2));
    List1.addItem("");
    List1.addItem("Estudo Realizado entre os concursos " + pad(lowestDraw, 4) + " e " +
                  pad(highestDraw, 4));
    return true;
}

}  // namespace checking
