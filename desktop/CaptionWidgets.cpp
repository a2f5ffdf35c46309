/*
 * Paints each control in two steps: the style draws the frame, bevel, indicator or arrow, then
 * drawCaption adds the text. Every paintEvent passes on the widget's own captionBox() and
 * captionPlacement(), so a change to either moves what is drawn. The pen has to be set before
 * drawCaption, which takes from it the colour of the text and of a mnemonic's underline.
 */
#include "desktop/CaptionWidgets.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace desktop {
namespace {

// The gap between a check box's box (or an option button's circle) and its caption.
constexpr int kToggleGap = 4;

// An enabled widget takes its Active colour even while its window is inactive, so captions don't
// change colour when the window loses activation.
QColor textColor(const QWidget& w, QPalette::ColorRole role) {
    return w.palette().color(w.isEnabled() ? QPalette::Active : QPalette::Disabled, role);
}

// The focus frame shows where the style shows it: on the focused control of a window that
// the keyboard moves through.
bool showsFocus(const QStyleOption& option) {
    return (option.state & QStyle::State_HasFocus) &&
           (option.state & QStyle::State_KeyboardFocusChange);
}

}  // namespace

CaptionPlacement CaptionLabel::captionPlacement() const {
    CaptionPlacement p;
    // The vertical alignment bits are dropped, and centredVertically is left unset here.
    p.horizontal = alignment() & Qt::AlignHorizontal_Mask;
    p.wrap = wordWrap();
    p.mnemonics = false;  // the label's text is shown as it stands
    return p;
}

void CaptionLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    drawFrame(&p);
    p.setPen(textColor(*this, QPalette::WindowText));
    drawCaption(p, captionBox(), captionFont(), text(), captionPlacement());
}

QRect CaptionButton::captionBox() const { return rect().adjusted(3, 2, -3, -2); }

CaptionPlacement CaptionButton::captionPlacement() const {
    CaptionPlacement p;
    p.horizontal = Qt::AlignHCenter;
    p.centredVertically = true;
    return p;
}

void CaptionButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &p, this);
    QRect box = captionBox();
    // A pressed button's caption moves down and right by a pixel.
    if (option.state & (QStyle::State_Sunken | QStyle::State_On)) box.translate(1, 1);
    p.setPen(textColor(*this, QPalette::ButtonText));
    // The style's bevel shows the focus.
    drawCaption(p, box, captionFont(), text(), captionPlacement());
}

template <class Base>
QRect CaptionToggle<Base>::captionBox() const {
    // Base is a template parameter, so its inherited members are found only through this->.
    QStyleOptionButton option;
    this->initStyleOption(&option);
    const bool check = std::is_same_v<Base, QCheckBox>;
    const QRect indicator = this->style()->subElementRect(
        check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option, this);
    const QRect all = this->rect();
    if (this->layoutDirection() == Qt::RightToLeft)
        return QRect(all.left(), all.top(), std::max(0, indicator.left() - kToggleGap - all.left()),
                     all.height());
    // right() is the last pixel inside a QRect, hence the + 1. With an indicator over x 0 to 12 in
    // a control 100 wide, the caption starts at 17 and is 83 wide.
    const int left = indicator.right() + 1 + kToggleGap;
    return QRect(left, all.top(), std::max(0, all.right() + 1 - left), all.height());
}

// With a line height of 13, a control 26 high wraps its caption and one 25 high keeps it on one
// line.
template <class Base>
CaptionPlacement CaptionToggle<Base>::captionPlacement() const {
    CaptionPlacement p;
    p.centredVertically = true;
    // A control whose height holds more than one line wraps its caption, as a label does.
    p.wrap = this->height() >= 2 * captionFont().lineHeight();
    return p;
}

template <class Base>
void CaptionToggle<Base>::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QStyleOptionButton option;
    this->initStyleOption(&option);
    const bool check = std::is_same_v<Base, QCheckBox>;
    // The primitive is drawn into option.rect, which initStyleOption set to the whole control; it
    // is narrowed to the indicator first.
    option.rect = this->style()->subElementRect(
        check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option, this);
    this->style()->drawPrimitive(
        check ? QStyle::PE_IndicatorCheckBox : QStyle::PE_IndicatorRadioButton, &option, &p, this);
    p.setPen(textColor(*this, QPalette::WindowText));
    const QRect covered =
        drawCaption(p, captionBox(), captionFont(), this->text(), captionPlacement());
    if (showsFocus(option) && !covered.isEmpty()) {
        QStyleOptionFocusRect focus;
        // initFrom sets rect to the whole widget, so the caption's rectangle must be assigned
        // after it.
        focus.initFrom(this);
        focus.rect = covered.adjusted(-1, 0, 1, 0) & this->rect();
        this->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

QRect CaptionCombo::captionBox() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                   this);
}

CaptionPlacement CaptionCombo::captionPlacement() const {
    CaptionPlacement p;
    p.centredVertically = true;
    p.wrap = false;
    // Items are data, so an ampersand is shown: with mnemonics on, "A & B" would lose it and
    // underline the blank after it.
    p.mnemonics = false;
    return p;
}

void CaptionCombo::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    p.drawComplexControl(QStyle::CC_ComboBox, option);
    p.setPen(textColor(*this, QPalette::ButtonText));
    drawCaption(p, captionBox(), captionFont(), currentText(), captionPlacement());
}

// The member templates are defined in this source file, so these instantiations supply the code
// other sources link to; a toggle over another Base needs its own line here.
template class CaptionToggle<QCheckBox>;
template class CaptionToggle<QRadioButton>;

}  // namespace desktop
