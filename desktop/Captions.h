// The captions of labels, buttons, check boxes, option buttons, frames and panels, broken
// into lines and drawn as the windows were laid out: in the widths of "MS Sans Serif" at
// 8 points (lines of 13 pixels), the font every window was designed in. Each line is drawn
// in Liberation Sans, stretched horizontally to the width the line has in the original
// font, so a caption breaks where it was meant to break and fills what it was meant to
// fill, at any scale and without the original font on the machine.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <vector>

#include "ui/Types.h"

class QPainter;
class QWidget;

namespace desktop {

// One line of a laid-out caption: its shown text (access-key marks removed) and its width
// in pixels in the font it was laid out in.
struct CaptionLine {
    QString text;
    double width = 0;
    int first = 0;  // index of its first character in the shown caption
};

// The widths a caption is laid out in. Captions in "MS Sans Serif" (or the default font) at
// about 8 points use the original font's widths, read from a table made from the font
// (`ms_sans_serif.ttf` of Debian's fonts-wine, its 13-pixel face; bold adds a pixel to
// every character, as the window system's bold does); other fonts use their own widths.
class CaptionFont {
  public:
    CaptionFont();
    explicit CaptionFont(const ui::Font& font);

    // Whether the original font's widths are used.
    bool original() const { return original_; }
    // The font that draws.
    const QFont& drawn() const { return drawn_; }
    // The height of a line in pixels.
    int lineHeight() const;
    // The width of shown text in pixels.
    double width(const QString& shown) const;

    // The caption's lines in room pixels: broken at blanks where a word would pass the room
    // (the blanks at a break end the line and are not drawn; a word wider than the room
    // breaks between characters), at a run of four or more blanks in a caption that wraps
    // (the texts push a word onto the next line so), and at every line break of the text;
    // with wrap false, only at the line breaks.
    std::vector<CaptionLine> lines(const QString& shown, double room, bool wrap) const;

  private:
    bool original_ = true;
    bool bold_ = false;
    QFont drawn_;
};

// A caption as the window system shows it: the text without its access-key marks ("&"
// before a letter underlines it; "&&" shows one "&") and the underlined character's index
// (-1 for none).
struct ShownCaption {
    QString text;
    int underline = -1;
};
ShownCaption shownCaption(const QString& caption, bool mnemonics);

// How a caption is placed in its box.
struct CaptionPlacement {
    Qt::Alignment horizontal = Qt::AlignLeft;
    bool centredVertically = false;
    bool wrap = true;
    bool mnemonics = true;
};

// A caption laid out in its box: its lines and the horizontal scale they are drawn at. A
// caption that needs more lines than the box holds (or, unwrapped, is wider than the box)
// is narrowed until it fits, down to kNarrowestCaption of its width.
struct CaptionLayout {
    ShownCaption shown;
    std::vector<CaptionLine> lines;
    double scale = 1;
    bool whole = true;  // false: too long even narrowed, and cut at the box
};
inline constexpr double kNarrowestCaption = 0.85;
CaptionLayout layOutCaption(const CaptionFont& font, const QString& caption, const QRect& box,
                            const CaptionPlacement& placement);

// Draws the caption's lines into box with the painter's pen; returns the rectangle the
// lines cover.
QRect drawCaption(QPainter& painter, const QRect& box, const CaptionFont& font,
                  const QString& caption, const CaptionPlacement& placement);

// A widget that shows a caption: what it shows, where and how; the fit test reads it.
class CaptionArea {
  public:
    virtual ~CaptionArea() = default;
    virtual QString captionText() const = 0;
    // The box the caption's lines must stay in, in the widget's pixels.
    virtual QRect captionBox() const = 0;
    virtual CaptionPlacement captionPlacement() const = 0;
    const CaptionFont& captionFont() const { return captionFont_; }
    void setCaptionFont(const CaptionFont& font) { captionFont_ = font; }

  private:
    CaptionFont captionFont_;
};

}  // namespace desktop
