/*
 * Translates values between the control layer and Qt through free functions that keep no state.
 * Views and the host call them whenever a size, colour, font, text or input event crosses the
 * border. Inputs without a counterpart get a fallback: key code 0, a default font size, or the
 * font name as given.
 */
#include "desktop/Convert.h"

#include <cmath>

namespace desktop {

// Halves round away from zero. At 15 twips per pixel 112 gives 7 and 113 gives 8, so going back
// through toTwips yields 120, not 113. tpp is a divisor and must not be 0.
int toPixels(double twips, int tpp) { return static_cast<int>(std::lround(twips / tpp)); }

double toTwips(double pixels, int tpp) { return pixels * tpp; }

QColor toQColor(ui::Color color) {
    // A system colour has to be resolved before its bytes mean anything. Red is the lowest byte:
    // 0x0000FF becomes (255, 0, 0).
    const ui::Color c = ui::resolveColor(color);
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

QString mappedFontFamily(std::string_view name) {
    const QString n = toQString(name).trimmed();
    // The lower-case copy serves the comparisons; an unlisted name is returned trimmed but with
    // its own case.
    const QString lower = n.toLower();
    if (lower == "times new roman" || lower == "times" || lower == "ms serif")
        return QStringLiteral("Liberation Serif");
    if (lower == "courier new" || lower == "courier" || lower == "fixedsys" ||
        lower == "lucida console")
        return QStringLiteral("Liberation Mono");
    if (lower == "arial" || lower == "ms sans serif" || lower == "helvetica" ||
        lower == "microsoft sans serif" || lower == "system" || lower.isEmpty())
        return QStringLiteral("Liberation Sans");
    return n;
}

QFont toQFont(const ui::Font& font) {
    QFont f(mappedFontFamily(font.name));
    // Qt refuses point sizes of zero or less, so such a size becomes 8.25.
    f.setPointSizeF(font.size > 0 ? font.size : 8.25);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string toStdString(const QString& text) { return text.toUtf8().toStdString(); }

int keyCode(int qtKey) {
    // The letters, digits and function keys are contiguous in Qt's enum, so an offset is enough:
    // F5 gives 112 + 4 = 116.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
        case Qt::Key_Backspace: return ui::keys::Back;
        case Qt::Key_Tab:
        // Qt reports Shift+Tab as a key of its own; the shift itself is told by shiftState.
        case Qt::Key_Backtab: return ui::keys::Tab;
        case Qt::Key_Return:
        case Qt::Key_Enter: return ui::keys::Return;
        case Qt::Key_Escape: return ui::keys::Escape;
        case Qt::Key_Space: return ui::keys::Space;
        case Qt::Key_PageUp: return ui::keys::PageUp;
        case Qt::Key_PageDown: return ui::keys::PageDown;
        case Qt::Key_End: return ui::keys::End;
        case Qt::Key_Home: return ui::keys::Home;
        case Qt::Key_Left: return ui::keys::Left;
        case Qt::Key_Up: return ui::keys::Up;
        case Qt::Key_Right: return ui::keys::Right;
        case Qt::Key_Down: return ui::keys::Down;
        case Qt::Key_Insert: return ui::keys::Insert;
        case Qt::Key_Delete: return ui::keys::Delete;
        case Qt::Key_Shift: return 16;
        case Qt::Key_Control: return 17;
        case Qt::Key_Alt: return 18;
        default: return 0;
    }
}

int shiftState(Qt::KeyboardModifiers modifiers) {
    // Modifiers other than these three are dropped.
    int s = ui::shift::None;
    if (modifiers & Qt::ShiftModifier) s |= ui::shift::Shift;
    if (modifiers & Qt::ControlModifier) s |= ui::shift::Ctrl;
    if (modifiers & Qt::AltModifier) s |= ui::shift::Alt;
    return s;
}

int mouseButtons(Qt::MouseButtons buttons) {
    int b = ui::mouse::None;
    if (buttons & Qt::LeftButton) b |= ui::mouse::Left;
    if (buttons & Qt::RightButton) b |= ui::mouse::Right;
    if (buttons & Qt::MiddleButton) b |= ui::mouse::Middle;
    return b;
}

}  // namespace desktop
