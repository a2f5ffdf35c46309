// The whole demonstration data set: which draws each game has, the result files, and the
// writing of every file.
#include "tools/demodata/DemoData.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace demodata {

namespace {

// Each stream starts from this value plus 0x1000 times its family number, so changing it changes
// the random content of every file.
constexpr uint64_t seed = 0x5A454C564F5241ull;
// Every file family has its own stream, so a change in one leaves the others as they were.
DemoRandom stream(int family) { return DemoRandom(seed + 0x1000u * static_cast<uint64_t>(family)); }

// The last draw day of every game: a Saturday in December 2026.
constexpr Date lastDay{2026, 12, 19};
// The order gives the same numbers as weekday(), Sunday being 0. The enum is unscoped so that its
// names convert to int in the weekday lists.
enum Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// Binary mode keeps CR LF pairs and record bytes unaltered on Windows. A failed open leaves the
// stream in error, so the test after the write reports that too.
void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Text files end every line, the last one too, with CR LF.
std::string textBytes(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

std::string resultHead(int number, Date date) {
    char text[40];
    std::snprintf(text, sizeof text, "Conc. %04d ( %s ) -- ", number, shortDate(date).c_str());
    return text;
}

}  // namespace

// Meant for amounts of zero or more: 105 gives "1.05". A negative amount would carry a second
// minus sign into the decimals.
std::string amountText(long long cents) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%02lld", cents / 100, cents % 100);
    return text;
}

std::string twoDigits(int n) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

std::vector<std::string> federalLines(DemoRandom& random, int count, Date last) {
    std::vector<std::string> lines;
    const std::vector<Date> days = drawDays(last, {Wednesday, Saturday}, count);
    for (int i = 0; i < count; ++i) {
        std::string line = resultHead(i + 1, days[i]);
        std::vector<int> tickets;
        // A repeated ticket is drawn again, so the five are distinct but stay in drawn order. The
        // number of random values used therefore varies from line to line.
        while (tickets.size() < 5) {
            const int ticket = random.below(100000);
            bool seen = false;
            for (int t : tickets) seen = seen || t == ticket;
            if (!seen) tickets.push_back(ticket);
        }
        for (int t : tickets) {
            char text[16];
            // Ticket 4071 becomes "04.071 ", with both parts padded with zeros. The blank after
            // the last ticket stays in the line.
            std::snprintf(text, sizeof text, "%02d.%03d ", t / 1000, t % 1000);
            line += text;
        }
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> esportivaLines(DemoRandom& random, int count, Date last) {
    // Each of the 13 games: "1" home win, "X" draw, "2" away win.
    static const char* const results[] = {"1", "1", "1", "X", "X", "2", "2"};
    std::vector<std::string> lines;
    const std::vector<Date> days = drawDays(last, {Sunday}, count);
    for (int i = 0; i < count; ++i) {
        std::string line = resultHead(i + 1, days[i]);
        // The repeated entries of the table are the weights: a home win has 3 chances in 7, a draw
        // and an away win 2 in 7 each.
        for (int game = 0; game < 13; ++game) line += std::string(results[random.below(7)]) + " ";
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> writeDemoData(const std::filesystem::path& folder) {
    DemoRandom megaDraws = stream(1), superDraws = stream(2), quinaDraws = stream(3),
               trincaDraws = stream(4);
    // All games share the same last day, but each ends on its own latest weekday up to it: the
    // Friday game on the 18th, the Saturday games on the 19th.
    const auto mega = makeDraws(megaDraws, 2100, 6, 60, false, lastDay, {Wednesday, Saturday});
    const auto super = makeDraws(superDraws, 450, 6, 48, false, lastDay, {Wednesday});
    const auto quina =
        makeDraws(quinaDraws, 3000, 5, 80, false, lastDay, {Monday, Wednesday, Friday});
    const auto trinca = makeDraws(trincaDraws, 350, 3, 25, true, lastDay, {Friday});

    DemoRandom megaPrizes = stream(11), superPrizes = stream(12), quinaPrizes = stream(13),
               trincaPrizes = stream(14), federal = stream(21), esportiva = stream(22);
    // Both Super Sena files come from a single run because they share winners and carried amounts.
    // A second run would continue the stream and tell a different story.
    const SuperDetails superDetails = superDetailLines(super, superPrizes);
    // All contents are built in memory before the first file is written. Each random text has its
    // own stream, so the order of the entries has no effect on the contents.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"msena.dat", drawFileBytes(mega)},
        {"ssena.dat", drawFileBytes(super)},
        {"quina.dat", drawFileBytes(quina)},
        {"trinca.dat", drawFileBytes(trinca)},
        {"megasena.dat", textBytes(megaDetailLines(mega, megaPrizes))},
        {"ssenad.dat", textBytes(superDetails.superLines)},
        {"novassen.dat", textBytes(superDetails.doubleChanceLines)},
        {"quinad.dat", textBytes(quinaDetailLines(quina, quinaPrizes))},
        {"trincad.dat", textBytes(trincaDetailLines(trinca, trincaPrizes))},
        {"federal.dat", textBytes(federalLines(federal, 1040, lastDay))},
        {"esporte.dat", textBytes(esportivaLines(esportiva, 520, lastDay))},
    };
    std::vector<std::string> names;
    // A write that fails throws out of the loop: the files before it stay written, and no names
    // are returned.
    for (const auto& [name, bytes] : files) {
        writeFile(folder / name, bytes);
        names.push_back(name);
    }
    return names;
}

}  // namespace demodata
