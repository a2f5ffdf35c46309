#include "desktop/Captions.h"

#include <QFontMetricsF>
#include <QPainter>
#include <array>
#include <cmath>

#include "desktop/Convert.h"

namespace desktop {
namespace {

// Advance widths in pixels of "MS Sans Serif" at 13 pixels (8 points), for the characters
// of code page 1252 from 0x20 to 0xFF, in code order; made from the font by
// tests/desktop/CaptionsTest.cpp, which checks them against it.
constexpr std::array<unsigned char, 224> kOriginalWidths = {
    3,  3, 5, 7, 6, 8, 6,  2,  3, 3,  4, 6, 3,  3, 3, 5,  //  !"#$%&'()*+,-./
    6,  6, 6, 6, 6, 6, 6,  6,  6, 6,  3, 3, 6,  6, 6, 6,  // 0-9 :;<=>?
    11, 7, 7, 7, 8, 7, 6,  8,  8, 3,  5, 7, 6,  9, 8, 8,  // @A-O
    7,  8, 8, 7, 7, 8, 7,  11, 7, 7,  7, 3, 5,  3, 6, 6,  // P-Z [\]^_
    3,  6, 6, 6, 6, 6, 3,  6,  6, 2,  2, 6, 2,  8, 6, 6,  // `a-o
    6,  6, 3, 5, 3, 6, 6,  8,  5, 5,  5, 4, 2,  4, 7, 3,  // p-z {|}~
    6,  3, 3, 3, 5, 6, 5,  5,  3, 11, 7, 6, 10, 3, 7, 3,  // 0x80
    3,  3, 3, 4, 4, 6, 5,  6,  3, 9,  5, 6, 10, 3, 5, 7,  // 0x90
    3,  3, 6, 6, 6, 6, 2,  6,  3, 9,  4, 6, 6,  0, 8, 6,  // 0xA0
    4,  6, 3, 3, 3, 6, 6,  3,  3, 3,  4, 6, 8,  8, 8, 6,  // 0xB0
    7,  7, 7, 7, 7, 7, 10, 7,  7, 7,  7, 7, 3,  3, 3, 3,  // 0xC0
    8,  8, 8, 8, 8, 8, 8,  6,  8, 8,  8, 8, 8,  7, 7, 6,  // 0xD0
    6,  6, 6, 6, 6, 6, 10, 6,  6, 6,  6, 6, 2,  4, 4, 4,  // 0xE0
    6,  6, 6, 6, 6, 6, 6,  6,  6, 6,  6, 6, 6,  5, 6, 5,  // 0xF0
};

// The characters of code page 1252 at 0x80-0x9F (0 where it has none).
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

constexpr int kOriginalLineHeight = 13;
// Blanks in a row that push the next word onto the next line of a wrapped caption.
constexpr int kPushingBlanks = 4;
constexpr int kOriginalAscent = 11;

// The original width of one character, or -1 where the table has none.
int originalWidth(char16_t c) {
    if (c >= 0x20 && c < 0x80) return kOriginalWidths[c - 0x20];
    if (c >= 0xA0 && c <= 0xFF) return kOriginalWidths[c - 0x20];
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] == c && c != 0) return kOriginalWidths[0x80 - 0x20 + i];
    return -1;
}

bool isOriginalFont(const ui::Font& font) {
    const QString name = toQString(font.name).trimmed().toLower();
    const bool sansSerif = name.isEmpty() || name == QLatin1String("ms sans serif");
    return sansSerif && font.size >= 7.5 && font.size <= 8.5 && !font.italic;
}

}  // namespace

CaptionFont::CaptionFont() : CaptionFont(ui::Font{}) {}

CaptionFont::CaptionFont(const ui::Font& font)
    : original_(isOriginalFont(font)), bold_(font.bold), drawn_(toQFont(font)) {}

int CaptionFont::lineHeight() const {
    if (original_) return kOriginalLineHeight;
    return static_cast<int>(std::ceil(QFontMetricsF(drawn_).height()));
}

double CaptionFont::width(const QString& shown) const {
    if (!original_) return QFontMetricsF(drawn_).horizontalAdvance(shown);
    double w = 0;
    for (const QChar ch : shown) {
        const int known = originalWidth(ch.unicode());
        // A character outside the table: its drawn width, narrowed as the drawn font is.
        w += known >= 0 ? known : std::round(QFontMetricsF(drawn_).horizontalAdvance(ch) * 0.965);
        if (bold_) w += 1;
    }
    return w;
}

std::vector<CaptionLine> CaptionFont::lines(const QString& shown, double room, bool wrap) const {
    const int n = static_cast<int>(shown.size());
    // The width of [a, b): in the original font the sum of its characters' widths.
    std::vector<double> before;
    if (original_) {
        before.resize(static_cast<std::size_t>(n) + 1);
        for (int i = 0; i < n; ++i) before[i + 1] = before[i] + width(QString(shown[i]));
    }
    auto span = [&](int a, int b) {
        return original_ ? before[b] - before[a] : width(shown.mid(a, b - a));
    };
    std::vector<CaptionLine> out;
    auto add = [&](int first, int end) {
        out.push_back({shown.mid(first, end - first), span(first, end), first});
    };
    int start = 0;
    while (start <= n) {
        int end = start;
        while (end < n && shown[end] != u'\n' && shown[end] != u'\r') ++end;
        // The paragraph [start, end).
        auto breakAt = [&](int k) { return shown[k] == u' ' && shown[k - 1] != u' '; };
        // The first run of pushing blanks after from (followed by a word), or -1.
        auto pushingRun = [&](int from) {
            for (int k = from + 1; k < end; ++k) {
                if (!breakAt(k)) continue;
                int run = k;
                while (run < end && shown[run] == u' ') ++run;
                if (run - k >= kPushingBlanks && run < end) return k;
            }
            return -1;
        };
        int first = start;
        // A caption that wraps goes on breaking at pushing blanks after its first line.
        while (wrap && first < end &&
               (span(first, end) > room || (first > start && pushingRun(first) >= 0))) {
            // The last break at blanks that keeps the line in the room.
            int lineEnd = -1;
            for (int k = first + 1; k < end; ++k) {
                if (!breakAt(k)) continue;
                if (span(first, k) > room) break;
                lineEnd = k;
            }
            // A run of blanks the text uses to push the next word onto the next line ends the
            // line there, whatever room the run would leave in a font of other widths.
            const int push = pushingRun(first);
            if (push > first && span(first, push) <= room) lineEnd = push;
            int next;
            if (lineEnd > first) {
                next = lineEnd;
                while (next < end && shown[next] == u' ') ++next;
            } else {
                // One word wider than the room: as many of its characters as fit, at least one.
                lineEnd = first + 1;
                while (lineEnd < end && span(first, lineEnd + 1) <= room) ++lineEnd;
                next = lineEnd;
            }
            add(first, lineEnd);
            first = next;
        }
        if (first < end || first == start) add(first, end);
        if (end >= n) break;
        start = end + ((shown[end] == u'\r' && end + 1 < n && shown[end + 1] == u'\n') ? 2 : 1);
        if (start == n) break;
    }
    return out;
}

ShownCaption shownCaption(const QString& caption, bool mnemonics) {
    if (!mnemonics) return {caption, -1};
    ShownCaption shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) {
            ++i;
            if (caption[i] != u'&' && shown.underline < 0)
                shown.underline = static_cast<int>(shown.text.size());
        }
        shown.text += caption[i];
    }
    return shown;
}

CaptionLayout layOutCaption(const CaptionFont& font, const QString& caption, const QRect& box,
                            const CaptionPlacement& placement) {
    CaptionLayout layout;
    layout.shown = shownCaption(caption, placement.mnemonics);
    const int held = std::max(1, box.height() / font.lineHeight());
    auto fits = [&](const std::vector<CaptionLine>& lines, double scale) {
        if (static_cast<int>(lines.size()) > held) return false;
        for (const CaptionLine& line : lines)
            if (line.width * scale > box.width()) return false;
        return true;
    };
    for (int percent = 100; percent >= static_cast<int>(kNarrowestCaption * 100); --percent) {
        const double scale = percent / 100.0;
        layout.lines = font.lines(layout.shown.text, box.width() / scale, placement.wrap);
        layout.scale = scale;
        if (fits(layout.lines, scale)) return layout;
    }
    // Too long even narrowed: laid out at its own width, cut at the box.
    layout.lines = font.lines(layout.shown.text, box.width(), placement.wrap);
    layout.scale = 1;
    layout.whole = false;
    return layout;
}

QRect drawCaption(QPainter& painter, const QRect& box, const CaptionFont& font,
                  const QString& caption, const CaptionPlacement& placement) {
    const CaptionLayout layout = layOutCaption(font, caption, box, placement);
    const ShownCaption& shown = layout.shown;
    if (shown.text.isEmpty()) return {};
    const std::vector<CaptionLine>& lines = layout.lines;
    const int lineHeight = font.lineHeight();
    const QFontMetricsF drawnMetrics(font.drawn());
    const double ascent = font.original() ? kOriginalAscent : drawnMetrics.ascent();
    int y = box.top();
    if (placement.centredVertically)
        y += (box.height() - lineHeight * static_cast<int>(lines.size())) / 2;
    painter.save();
    painter.setFont(font.drawn());
    painter.setClipRect(box, Qt::IntersectClip);
    QRect covered;
    for (const CaptionLine& line : lines) {
        const double width = line.width * layout.scale;
        double x = box.left();
        if (placement.horizontal & Qt::AlignHCenter) x += std::floor((box.width() - width) / 2);
        if (placement.horizontal & Qt::AlignRight) x += box.width() - width;
        const double natural = drawnMetrics.horizontalAdvance(line.text);
        // The line is drawn over the width it has in the font it was laid out in.
        const double stretch =
            natural > 0 ? (font.original() ? width / natural : layout.scale) : 1.0;
        painter.save();
        painter.translate(x, y);
        painter.scale(stretch, 1.0);
        painter.drawText(QPointF(0, ascent), line.text);
        const int u = shown.underline - line.first;
        if (u >= 0 && u < line.text.size()) {
            const double from = drawnMetrics.horizontalAdvance(line.text.left(u));
            const double to = from + drawnMetrics.horizontalAdvance(line.text[u]);
            painter.fillRect(QRectF(from, ascent + 1, to - from, 1), painter.pen().color());
        }
        painter.restore();
        covered |= QRect(static_cast<int>(std::floor(x)), y, static_cast<int>(std::ceil(width)),
                         lineHeight);
        y += lineHeight;
    }
    painter.restore();
    return covered & box;
}

}  // namespace desktop
