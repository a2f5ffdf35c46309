// Small value types shared by every control: colours, fonts, alignments, key codes,
// the properties that observers hear about, screen metrics and the clock's reading.
#pragma once

#include <cstdint>
#include <string>

namespace ui {

// A colour as the window system writes it: &H00BBGGRR (blue, green, red bytes), or a
// system colour (high bit set, the low byte naming which one).
using Color = std::uint32_t;

namespace colors {
constexpr Color Black = 0x00000000;
constexpr Color White = 0x00FFFFFF;
constexpr Color Red = 0x000000FF;
constexpr Color Green = 0x0000FF00;
constexpr Color Blue = 0x00FF0000;
constexpr Color Yellow = 0x0000FFFF;
constexpr Color Magenta = 0x00FF00FF;
constexpr Color Cyan = 0x00FFFF00;
constexpr Color LightYellow = 0x00C0FFFF;
constexpr Color Gray = 0x00C0C0C0;
constexpr Color DarkGray = 0x00808080;
// System colours.
constexpr Color WindowBackground = 0x80000005;
constexpr Color WindowText = 0x80000008;
constexpr Color ButtonFace = 0x8000000F;
constexpr Color ButtonShadow = 0x80000010;
constexpr Color ButtonText = 0x80000012;
constexpr Color Highlight = 0x8000000D;
constexpr Color HighlightText = 0x8000000E;
}  // namespace colors

constexpr bool isSystemColor(Color c) { return (c & 0x80000000u) != 0; }

// The plain &H00BBGGRR value of a colour; system colours map to the classic defaults
// (button face light grey, window white, text black).
Color resolveColor(Color c);

struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

enum class Alignment { Left = 0, Right = 1, Center = 2 };
enum class BorderStyle { None = 0, FixedSingle = 1 };
enum class BackStyle { Transparent = 0, Opaque = 1 };
enum class ScrollBars { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };
enum class MultiSelect { None = 0, Simple = 1, Extended = 2 };
enum class ComboStyle { DropDownCombo = 0, Simple = 1, DropDownList = 2 };
enum class MousePointer { Default = 0, Arrow = 1, Hourglass = 11 };

// Shift state bits of key and mouse events.
namespace shift {
constexpr int None = 0;
constexpr int Shift = 1;
constexpr int Ctrl = 2;
constexpr int Alt = 4;
}  // namespace shift

// Mouse button values of mouse events.
namespace mouse {
constexpr int None = 0;
constexpr int Left = 1;
constexpr int Right = 2;
constexpr int Middle = 4;
}  // namespace mouse

// Key codes of KeyDown (KeyPress receives character codes: 8 Backspace, 13 Enter, 27 Esc).
namespace keys {
constexpr int Back = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int PageUp = 33;
constexpr int PageDown = 34;
constexpr int End = 35;
constexpr int Home = 36;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Insert = 45;
constexpr int Delete = 46;
constexpr int F1 = 112;
}  // namespace keys

// Which property of a control or form changed (observers receive one per change).
enum class Property {
    Name,
    Container,
    Left,
    Top,
    Width,
    Height,
    Visible,
    Enabled,
    Caption,
    Text,
    ForeColor,
    BackColor,
    BackStyle,
    Font,
    Alignment,
    BorderStyle,
    WordWrap,
    AutoSize,
    TabIndex,
    TabStop,
    Tag,
    Focus,
    Value,    // check box, option button, chart values
    Default,  // command button
    Cancel,   // command button
    Style,    // combo style, command button style
    MaxLength,
    Locked,
    MultiLine,
    ScrollBars,
    Selection,  // text box caret and selected text
    ListIndex,
    TopIndex,
    Sorted,
    MultiSelect,
    ItemSelection,  // list lines' Selected flags (details through the item notifications)
    Picture,
    Stretch,
    LineGeometry,  // X1, Y1, X2, Y2 of a line
    BorderColor,
    BorderWidth,
    FillColor,
    FillStyle,
    ShapeKind,
    Interval,
    PointCount,
    ChartStyle,
    Bevel,
    // Forms only.
    FormBorder,
    ControlBox,
    MinButton,
    MaxButton,
    ShowInTaskbar,
    WindowState,
    MousePointer,
    KeyPreview,
    Loaded,
    Modal,
};

// The screen as the host reports it: size in twips and twips per pixel.
struct Screen {
    int width = 12000;  // twips
    int height = 9000;  // twips
    int twipsPerPixelX = 15;
    int twipsPerPixelY = 15;
    int widthPixels() const { return width / twipsPerPixelX; }
    int heightPixels() const { return height / twipsPerPixelY; }
};

// A reading of the clock (local time).
struct DateTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool operator==(const DateTime&) const = default;
};

}  // namespace ui
