// The prize details of the demonstration draws. Each game runs a simple money model over all
// its draws (sales grow with the amount carried over; winners follow the odds of each tier; a
// top prize without a winner accumulates into the next draw), and every draw is written
// as detail lines: fields separated by ";", amounts in cents with "." before the decimals.
#include <cstdio>

#include "tools/demodata/DemoData.h"

namespace demodata {

namespace {

using Cents = long long;

// Adding 0.5 before the cast cuts off the fraction rounds to the nearest cent, for amounts of zero
// or more.
Cents scaled(Cents amount, double factor) { return static_cast<Cents>(amount * factor + 0.5); }

// An empty field still gets its separator, so the columns after the heading's pattern stay in
// place when a value is not published.
std::string join(const std::vector<std::string>& fields) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) line += (i ? ";" : "") + fields[i];
    return line;
}

std::string count(long long n) { return std::to_string(n); }
std::string drawNumber(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d", n);
    return text;
}
std::string numbersText(const std::vector<int>& numbers) {
    std::string text;
    for (size_t i = 0; i < numbers.size(); ++i) text += (i ? " " : "") + twoDigits(numbers[i]);
    return text;
}
// A tier without winners shows a zero share instead of dividing by zero. Odd cents are dropped:
// 100 cents among 3 winners pay 33 each.
Cents share(Cents pool, long long winners) { return winners > 0 ? pool / winners : 0; }

// The detail file holds the heading, one line per draw and the closing line; both framing
// lines begin with "c", which the viewer never lists.
std::vector<std::string> framed(const std::string& heading, std::vector<std::string> lines) {
    lines.insert(lines.begin(), heading);
    lines.push_back("c;fim do arquivo");
    return lines;
}

// Sales of a draw: a base that grows a little every year, a random swing, and half the
// amount carried over (a large top prize draws more bets).
Cents sales(DemoRandom& random, Cents base, size_t index, int drawsPerYear, Cents carried) {
    // The growth is linear, 4 % of the base a year, and the swing runs from 0.85 to just under
    // 1.15. With a base of 2,000,000,000 cents, index 104 at 104 draws a year and a random value
    // of 0.5, the result is 2,080,000,000 plus half of the amount carried. Each call takes exactly
    // one random value.
    const double years = static_cast<double>(index) / drawsPerYear;
    return scaled(base, (1 + 0.04 * years) * (0.85 + 0.3 * random.unit())) + carried / 2;
}

}  // namespace

// Two amounts live across the loop: the top prize carried from draw to draw and the reserve for
// draws ending in 0. Both make each line depend on all earlier ones, so the draws must come in
// order.
std::vector<std::string> megaDetailLines(const std::vector<Draw>& draws, DemoRandom& random) {
    // The amount set aside for the draws ending in 0 is published from this draw on.
    const int firstPublishedReserve = 1700;
    std::vector<std::string> lines;
    Cents accumulated = 0, reserve = 0;
    for (size_t i = 0; i < draws.size(); ++i) {
        const Draw& d = draws[i];
        // Uses the amount carried into this draw, so it must run before accumulated is updated
        // below.
        const Cents sold = sales(random, 2'000'000'000, i, 104, accumulated);
        const double bets = static_cast<double>(sold) / 350;
        // Amounts are split in whole cents, multiplying before dividing so that the percentage is
        // not lost to integer division.
        const Cents pool = sold * 46 / 100;
        Cents senaPool = pool * 35 / 100;
        const Cents quinaPool = pool * 19 / 100, quadraPool = pool * 19 / 100;
        // The reserve is paid out before this draw adds its own part. Draw 10 thus receives what
        // draws 1 to 9 set aside, and its own 22 % opens the reserve for draw 20.
        if (d.number % 10 == 0) {
            senaPool += reserve;
            reserve = 0;
        }
        reserve += pool * 22 / 100;
        // Winners depend on the number of bets, not on the numbers drawn. Sales of 2,000,000,000
        // cents make about 5,714,286 bets, with means of about 0.11, 37 and 2450 for the three
        // tiers. The order of the calls is part of the output, as all share one stream.
        const long long sena = random.poisson(bets / 50063860);
        const long long quina = random.poisson(bets / 154518);
        const long long quadra = random.poisson(bets / 2332);
        // The full prize is kept in its own variable because accumulated is reset when there is a
        // winner, while the share is still to be worked out from it.
        const Cents top = senaPool + accumulated;
        accumulated = sena == 0 ? top : 0;
        const bool nextEndsInZero = (d.number + 1) % 10 == 0;
        // Takes this draw's top pool as the guess for the next one and rounds down to steps of
        // 100,000.00: 123,456,789 cents become 120,000,000. The reserve is added after the
        // rounding, and only when the next draw will receive it.
        const Cents estimate =
            (accumulated + senaPool) / 10'000'000 * 10'000'000 + (nextEndsInZero ? reserve : 0);
        // The fields must keep the order and number of the names in the heading below, 14 in all.
        lines.push_back(join({drawNumber(d.number), detailDate(d.date), numbersText(d.numbers),
                              count(sena), count(quina), count(quadra),
                              amountText(share(top, sena)), amountText(share(quinaPool, quina)),
                              amountText(share(quadraPool, quadra)), sena == 0 ? "1" : "0",
                              amountText(accumulated), amountText(sold), amountText(estimate),
                              d.number >= firstPublishedReserve ? amountText(reserve) : ""}));
    }
    return framed(
        "concurso;data;dezenas;ganhadores sena;ganhadores quina;ganhadores quadra;rateio sena;"
        "rateio quina;rateio quadra;acumulou;valor acumulado;arrecadacao;estimativa;"
        "acumulado final 0",
        lines);
}

std::vector<std::string> quinaDetailLines(const std::vector<Draw>& draws, DemoRandom& random) {
    std::vector<std::string> lines;
    Cents accumulated = 0;
    for (size_t i = 0; i < draws.size(); ++i) {
        const Draw& d = draws[i];
        const Cents sold = sales(random, 300'000'000, i, 156, accumulated);
        const double bets = static_cast<double>(sold) / 75;
        const Cents pool = sold * 45 / 100;
        const Cents quinaPool = pool * 35 / 100, quadraPool = pool * 25 / 100,
                    ternoPool = pool * 25 / 100;
        // 24040016 is C(80,5), the number of possible cards of five. Sales of 300,000,000 cents
        // make 4,000,000 bets and means of about 0.17, 62 and 4619, so most draws carry the top
        // prize over.
        const long long quina = random.poisson(bets / 24040016);
        const long long quadra = random.poisson(bets / 64107);
        const long long terno = random.poisson(bets / 866);
        const Cents top = quinaPool + accumulated;
        accumulated = quina == 0 ? top : 0;
        lines.push_back(
            join({drawNumber(d.number), detailDate(d.date), numbersText(d.numbers), count(quina),
                  count(quadra), count(terno), amountText(share(top, quina)),
                  amountText(share(quadraPool, quadra)), amountText(share(ternoPool, terno)),
                  quina == 0 ? "1" : "0", amountText(accumulated), amountText(sold)}));
    }
    return framed(
        "concurso;data;dezenas;ganhadores quina;ganhadores quadra;ganhadores terno;rateio quina;"
        "rateio quadra;rateio terno;acumulou;valor acumulado;arrecadacao",
        lines);
}

std::vector<std::string> trincaDetailLines(const std::vector<Draw>& draws, DemoRandom& random) {
    // Tiers: "Faixa Especial" the three numbers in the drawn order, "1a Faixa" the same numbers
    // in another order, "2a Faixa" two numbers in their places, "3a Faixa" one.
    std::vector<std::string> lines;
    for (size_t i = 0; i < draws.size(); ++i) {
        const Draw& d = draws[i];
        // Nothing is carried over in this game: the 0 keeps sales free of earlier draws, and a
        // tier without winners simply shows a zero share.
        const Cents sold = sales(random, 30'000'000, i, 52, 0);
        const double bets = static_cast<double>(sold) / 100;
        const Cents pool = sold * 55 / 100;
        const int a = d.numbers[0], b = d.numbers[1], c = d.numbers[2];
        // Counts the different orders of the drawn numbers: 7 7 7 has 1, 7 7 9 has 3 and 7 8 9 has
        // 6. One of them is the drawn order itself, so a triple leaves a mean of 0 for the next
        // tier and never has winners there.
        const int orders = a == b && b == c ? 1 : (a == b || b == c || a == c ? 3 : 6);
        // There are 25 x 25 x 25 = 15625 ordered results. Two numbers in place allow 3 x 24 = 72
        // of them, and one in place allows 3 x 24 x 24 = 1728.
        const long long special = random.poisson(bets / 15625);
        const long long first = random.poisson(bets * (orders - 1) / 15625);
        const long long second = random.poisson(bets * 72 / 15625);
        const long long third = random.poisson(bets * 1728 / 15625);
        lines.push_back(
            join({drawNumber(d.number), detailDate(d.date), twoDigits(a), twoDigits(b),
                  twoDigits(c), count(special), amountText(share(pool * 30 / 100, special)),
                  count(first), amountText(share(pool * 25 / 100, first)), count(second),
                  amountText(share(pool * 20 / 100, second)), count(third),
                  amountText(share(pool * 25 / 100, third)), amountText(sold)}));
    }
    return framed(
        "concurso;data;1a dezena;2a dezena;3a dezena;ganhadores faixa especial;rateio faixa "
        "especial;ganhadores 1a faixa;rateio 1a faixa;ganhadores 2a faixa;rateio 2a faixa;"
        "ganhadores 3a faixa;rateio 3a faixa;arrecadacao",
        lines);
}

SuperDetails superDetailLines(const std::vector<Draw>& draws, DemoRandom& random) {
    SuperDetails out;
    Cents accumulated = 0;
    for (size_t i = 0; i < draws.size(); ++i) {
        const Draw& d = draws[i];
        const Cents sold = sales(random, 250'000'000, i, 52, accumulated);
        const double bets = static_cast<double>(sold) / 100;
        const Cents pool = sold * 45 / 100;
        const Cents quinaPool = pool * 20 / 100, quadraPool = pool * 25 / 100;
        const long long sena = random.poisson(bets / 12271512);
        const long long quina = random.poisson(bets / 48696);
        const long long quadra = random.poisson(bets / 950);
        // Adds the carried amount to 40 % of the pool before accumulated is set again. Only the
        // first drawing decides whether the prize is carried.
        const Cents top = pool * 40 / 100 + accumulated;
        accumulated = sena == 0 ? top : 0;
        const std::string flag = sena == 0 ? "1" : "0";
        out.superLines.push_back(
            join({drawNumber(d.number), detailDate(d.date), numbersText(d.numbers), count(sena),
                  flag, amountText(accumulated), count(quina), amountText(share(top, sena)),
                  amountText(share(quinaPool, quina)), count(quadra),
                  amountText(share(quadraPool, quadra))}));
        // Earlier draws end here with their first line only and take no random values for a second
        // drawing, so moving the limit changes the random results of every later draw.
        if (d.number < firstDoubleChanceDraw) continue;
        // The second drawing pays whoever hits the most of its numbers: 6, else 5, else 4.
        const std::vector<int> second = random.distinctAscending(6, 48);
        long long winners = random.poisson(bets / 12271512);
        int hits = 6;
        // A lower tier is drawn only when the one above has no winner. If none has 4 hits either,
        // the line keeps 4 with zero winners and a zero share.
        if (winners == 0) {
            winners = random.poisson(bets / 48696);
            hits = 5;
        }
        if (winners == 0) {
            winners = random.poisson(bets / 950);
            hits = 4;
        }
        // Assumes the next draw adds the same 40 % of the pool as this one, then rounds down to a
        // multiple of 100,000.00.
        const Cents estimate = (accumulated + pool * 40 / 100) / 10'000'000 * 10'000'000;
        // Repeats the first drawing's winners, flag and carried amount so that both files agree.
        // The second prize is 10 % of the sales themselves, not of the prize pool.
        out.doubleChanceLines.push_back(
            join({drawNumber(d.number), detailDate(d.date), numbersText(d.numbers), count(sena),
                  flag, amountText(accumulated), amountText(sold), amountText(share(top, sena)),
                  amountText(estimate), numbersText(second), count(winners),
                  amountText(share(sold * 10 / 100, winners)), count(hits)}));
    }
    // The framing comes after the loop, as the closing line must follow the last draw. With no
    // draws, each file still has its heading and closing line.
    out.superLines = framed(
        "concurso;data;dezenas;ganhadores sena;acumulou;valor acumulado;ganhadores quina;"
        "rateio sena;rateio quina;ganhadores quadra;rateio quadra",
        out.superLines);
    out.doubleChanceLines = framed(
        "concurso;data;dezenas 1o sorteio;ganhadores 1a faixa;acumulou;valor acumulado 1a faixa;"
        "arrecadacao;rateio 1a faixa;estimativa;dezenas 2o sorteio;ganhadores 2a faixa;"
        "rateio 2a faixa;qtd dezenas",
        out.doubleChanceLines);
    return out;
}

}  // namespace demodata
