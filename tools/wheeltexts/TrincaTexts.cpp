// The Trinca wheel help texts.
#include "tools/wheeltexts/TrincaTexts.h"

#include <climits>
#include <vector>

#include "generators/TrincaWheels.h"
#include "tools/wheeltexts/Prizes.h"
#include "tools/wheeltexts/TextFrame.h"

namespace wheeltexts {

namespace {

// Gives the "min MAX" cell of a prize column: two numbers of at least three digits with a blank
// between, so 2 and 15 read "002 015". A cell is thus seven characters wide while both values stay
// below 1000, and the column heads in prizeTable count on that.
std::string range(const PrizeRange& r) {
    // No draw of that kind at all reads as none.
    const long least = r.least == LONG_MAX ? 0 : r.least;
    return digits(least, 3) + " " + digits(r.most, 3);
}

// The bets that the window lists for the wheel, as the window builds them from the picks
// 1..n: each card, then its other orders, at most `multiplier` lines a card.
std::vector<TrincaNumbers> wheelBets(const core::RecordFile& table, int kind, int n,
                                     int multiplier) {
    // The table is worked out for the picks 1 to n themselves. These stand for any n numbers a
    // user may mark, and trincaPrizeRanges gets the same n, so both sides must keep to this
    // numbering.
    std::vector<int> picks;
    for (int p = 1; p <= n; ++p) picks.push_back(p);
    std::vector<TrincaNumbers> bets;
    // The order of the bets is part of the result: each card comes first as the table gives it,
    // then its extra orders, before the next card begins.
    for (const generators::TrincaCard& card : generators::trincaTableCards(table, kind, picks)) {
        bets.push_back({card[0], card[1], card[2]});
        const auto others = generators::otherOrders(card);
        // The card itself already used one of the multiplier's lines, hence multiplier - 1: with
        // multiplier 3 at most others[0] and others[1] follow. The size test ends the loop sooner
        // when a card has fewer other orders than asked for, so the number of bets can stay below
        // cards times multiplier.
        for (int k = 0; k < multiplier - 1 && k < static_cast<int>(others.size()); ++k)
            bets.push_back({others[k][0], others[k][1], others[k][2]});
    }
    return bets;
}

// Appends one complete table to `lines`, from its title to the closing rule, with one row per pick
// count. `kind` both selects the wheel in the record file and indexes Titles, so it must be 0
// (duplo) or 1 (triplo). The rows are computed afresh for each multiplier, as the extra orders
// change both the bet count and the prizes.
void prizeTable(std::vector<std::string>& lines, const core::RecordFile& table, int kind,
                int multiplier) {
    // The heads below and the rows built in the loop are all 80 characters wide, the same as this
    // rule. Whoever widens a column has to change the rule, the three head lines and the row
    // together.
    const std::string rule(80, '-');
    static const char* const Titles[] = {"$$ PREMIACOES $$ ** DUQUE   FECHADA **",
                                         "$$ PREMIACOES $$ ** TRIPLO  FECHADO **"};
    // Three different numbers have 3 x 2 x 1 = 6 orders, so six lines a card leave room for every
    // order of a triple. The triplo table therefore carries the title of a closed trinca at
    // multiplier 6; every other case takes the title of its kind.
    lines.push_back(kind == 1 && multiplier == 6 ? "$$ PREMIACOES $$ ** TRINCA  FECHADA **"
                                                 : Titles[kind]);
    lines.push_back("");
    lines.push_back(rule);
    // Above 1 the multiplier is only an upper limit on the lines of a card, which is why the
    // wording changes to "ATE" (up to).
    lines.push_back(multiplier == 1 ? "  JOGOS COM 1 ARRANJO POR COMBINACAO."
                                    : "JOGOS COM ATE " + std::to_string(multiplier) +
                                          " ARRANJOS POR COMBINACAO.");
    lines.push_back(
        "CUIDADO: Premiacao de ESPECIAL depende do jogo. Valores indicados sao extremos.");
    lines.push_back(rule);
    lines.push_back(
        "| QDE | QDE  |ACERTA 1 |   ACERTANDO 2    |             ACERTANDO 3            |");
    lines.push_back(
        "| DEZ.| VOL. |Especial |Especial  Faixa 3 |Especial  Faixa 3  Faixa 2  Faixa 1 |");
    lines.push_back(
        "|     |      | min MAX | min MAX  min MAX | min MAX  min MAX  min MAX  min MAX |");
    lines.push_back(rule);
    // The limits are those the manual gives for the wheels, 4 to 25 picks; 25 is also the highest
    // number drawn in the game, so the last row has every number picked.
    for (int n = 4; n <= 25; ++n) {
        // The bets are built once per row and serve all three calls below. The last argument of
        // trincaPrizeRanges is how many of the drawn numbers lie among the picks, and each result
        // fills one group of columns.
        const auto bets = wheelBets(table, kind, n, multiplier);
        const auto one = trincaPrizeRanges(bets, n, 1);
        const auto two = trincaPrizeRanges(bets, n, 2);
        const auto three = trincaPrizeRanges(bets, n, 3);
        // Only tiers that can be won are printed. With one drawn number among the picks no bet can
        // match two, so that group has the Especial alone; with two, Faixa 3 is added, and Faixa 2
        // and Faixa 1 need all three. The cells must follow the order of the heads. If the wheel
        // for 4 picks has 4 cards, multiplier 2 gives up to 8 bets, and the row starts "| 04  |
        // 0008 |".
        lines.push_back("| " + digits(n, 2) + "  | " + digits(static_cast<long>(bets.size()), 4) +
                        " | " + range(one.especial) + " | " + range(two.especial) + "  " +
                        range(two.faixa3) + " | " + range(three.especial) + "  " +
                        range(three.faixa3) + "  " + range(three.faixa2) + "  " +
                        range(three.faixa1) + " |");
    }
    lines.push_back(rule);
}

}  // namespace

// Puts the title lines first, then the duplo table (kind 0) and the triplo table (kind 1) with a
// blank line between them. The multiplier goes unchanged into the title and both tables, so one
// text describes one setting of the window.
std::string trincaPrizeText(const core::RecordFile& table, int multiplier) {
    std::vector<std::string> lines = {
        "ZELVORA - O SEU SOFTWARE LOTÉRICO FOR WINDOWS",
        "COMBINAÇÕES PARA A TRINCA - TABELA DE PREMIAÇÕES - MULTIPLICADOR " +
            std::to_string(multiplier),
        ""};
    prizeTable(lines, table, 0, multiplier);
    lines.push_back("");
    prizeTable(lines, table, 1, multiplier);
    return joined(lines);
}

// The text is fixed and reads nothing from the wheel tables, so a change in how bets are built or
// prizes are counted has to be carried over here by hand.
std::string trincaManualText() {
    // One entry is one line of the document, and an empty entry is a blank line. The frame near
    // the top is typed out, not made by framed(), so its edges line up only while each line keeps
    // its length in characters. The multiplier examples follow the rule of wheelBets: three cards
    // give 3 x 2 = 6 games with multiplier 2 and 3 x 3 = 9 with multiplier 3. The shares of the
    // three numbered tiers must go on adding up to 35 + 25 + 40 = 100.
    const std::vector<std::string> lines = {
        "ZELVORA - O SEU SOFTWARE LOTÉRICO FOR WINDOWS",
        "",
        "+--------------------------------------------------------------------------+",
        "| As faixas de premiação (Faixa Especial, primeira, segunda e terceira     |",
        "| faixa) estão explicadas no final deste texto.                            |",
        "+--------------------------------------------------------------------------+",
        "",
        "Combinações para a Trinca - Manual de Uso",
        "=========================================",
        "",
        "Com as combinações para a Trinca você combina de 4 a 25 dezenas, com ou sem",
        "repetição de dezenas. Na Trinca uma dezena pode sair mais de uma vez no mesmo",
        "sorteio (\"05 12 05\", \"04 04 04\"), e a ordem dos números conta: \"04 01 07\" não é",
        "a mesma aposta que \"01 04 07\".",
        "",
        "Há quatro tipos de combinação:",
        "  . Fecha Duplo (sem repetição de dezenas)",
        "  . Fecha Terno (sem repetição de dezenas)",
        "  . Fecha Duplo (com repetição de dezenas)",
        "  . Fecha Terno (com repetição de dezenas)",
        "",
        "O Duplo Fechado garante pelo menos um duplo (dois números em qualquer ordem)",
        "sempre que dois dos números sorteados estiverem entre as dezenas escolhidas. O",
        "Terno Fechado garante um triplo (os três números em qualquer ordem) sempre que",
        "os três números sorteados estiverem entre elas.",
        "",
        "Exemplo: com as dezenas 05 06 12 15 24 25, se forem sorteados 12 07 24, o Duplo",
        "Fechado garante pelo menos um volante com 12 e 24; se forem sorteados 25 05 15,",
        "o Terno Fechado garante um volante com 05, 15 e 25.",
        "",
        "As dezenas entram nas apostas na ordem em que você as marca.",
        "",
        "O que é o Multiplicador ?",
        "-------------------------",
        "",
        "O multiplicador acrescenta a cada volante outras ordens dos seus três números.",
        "Com o multiplicador 1 nenhuma ordem é acrescentada. Por exemplo, os três",
        "volantes 04 08 01, 04 01 10 e 01 08 10 dão, com o multiplicador 2, seis jogos:",
        "",
        "  04 08 01   01 04 08   04 01 10   10 04 01   01 08 10   10 01 08",
        "",
        "e, com o multiplicador 3, nove jogos:",
        "",
        "  04 08 01   01 04 08   08 04 01",
        "  04 01 10   10 04 01   01 04 10",
        "  01 08 10   10 01 08   08 01 10",
        "",
        "Multiplicador 1,2,3,4,5 ou 6 ?",
        "------------------------------",
        "",
        "Três números têm no máximo seis ordens diferentes; por isso 6 é o maior",
        "multiplicador. Nas combinações sem repetição a quantidade de jogos é multiplicada",
        "exatamente pelo multiplicador. Nas combinações com repetição nem sempre: \"01 01 02\"",
        "tem só três ordens diferentes (01 01 02, 01 02 01 e 02 01 01), e cada ordem é",
        "jogada uma vez só.",
        "",
        "Com Repetição e sem Repetição",
        "-----------------------------",
        "",
        "Um sorteio como 02 02 12, que repete uma dezena, só é coberto pelas combinações",
        "com repetição de dezenas.",
        "",
        "TRINCA - Como é este Jogo ?",
        "---------------------------",
        "",
        "Na Trinca são sorteados três números de 01 a 25, em três sorteios por semana. O",
        "mesmo número pode sair mais de uma vez. Com a Teimosinha o mesmo volante concorre",
        "em 3, 6 ou 12 sorteios seguidos; na Aposta Surpresa o sistema escolhe os números.",
        "Num volante pode-se apostar R$ 1,00, 2,00, 5,00, 10,00 ou 20,00.",
        "",
        "Das faixas de premiação: 44% da arrecadação vão para os prêmios.",
        "  . Faixa Especial: um número no lugar certo; prêmio fixo de R$ 1,00.",
        "  . Do restante, 35% para a Primeira Faixa: os três números na ordem sorteada.",
        "  . 25% para a Segunda Faixa: os três números em qualquer ordem.",
        "  . 40% para a Terceira Faixa: dois números em qualquer ordem.",
        "",
        "Quando não há ganhador numa faixa, o seu prêmio acumula para o sorteio seguinte.",
        "Os prêmios são pagos nas casas lotéricas e nas agências da Caixa.",
    };
    return joined(lines);
}

}  // namespace wheeltexts
