// Conversions between the control layer's values and Qt's: twips and pixels, colours,
// fonts (with the metric-compatible free fonts for the system's own), texts and keys.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <string>
#include <string_view>

#include "ui/Types.h"

namespace desktop {

// Twips to whole pixels (rounded) at tpp twips per pixel, and back.
int toPixels(double twips, int tpp);
double toTwips(double pixels, int tpp);

// A colour &H00BBGGRR (or a system colour) as Qt's.
QColor toQColor(ui::Color color);

// The installed font that stands in for a font name the program uses: "Times New Roman"
// is drawn in Liberation Serif, "Courier New" in Liberation Mono, "Arial" and the system's
// sans serif in Liberation Sans; other names are kept.
QString mappedFontFamily(std::string_view name);
QFont toQFont(const ui::Font& font);

QString toQString(std::string_view utf8);
std::string toStdString(const QString& text);

// The key code of a Qt key (as KeyDown receives it: 65 for A, 46 for Delete, 112 for F1),
// or 0 when the program has no code for it.
int keyCode(int qtKey);
// The shift state bits (ui::shift) of Qt modifiers.
int shiftState(Qt::KeyboardModifiers modifiers);
// The mouse button bits (ui::mouse) of Qt buttons.
int mouseButtons(Qt::MouseButtons buttons);

}  // namespace desktop
