// Qt's label, push button, check box and option button with their captions laid out and
// drawn by desktop/Captions.h, so that each reads as the window was designed; the rest of
// each widget (bevel, check mark, focus) is the style's.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "desktop/Captions.h"

namespace desktop {

// A label's caption starts at its top-left corner (inside its border) and wraps at words
// unless the label sizes itself to one line.
class CaptionLabel : public QLabel, public CaptionArea {
  public:
    using QLabel::QLabel;
    QString captionText() const override { return text(); }
    QRect captionBox() const override { return contentsRect(); }
    CaptionPlacement captionPlacement() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// The caption centred in the button's face, wrapped at words when it is wider than the face.
class CaptionButton : public QPushButton, public CaptionArea {
  public:
    using QPushButton::QPushButton;
    QString captionText() const override { return text(); }
    QRect captionBox() const override;
    CaptionPlacement captionPlacement() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// Check boxes and option buttons: the box or circle, centred vertically, and beside it the
// caption, centred vertically and wrapped at words where the control's height holds more
// than one line. A click anywhere on the control toggles it, as in the window system.
template <class Base>
class CaptionToggle : public Base, public CaptionArea {
  public:
    using Base::Base;
    QString captionText() const override { return this->text(); }
    QRect captionBox() const override;
    CaptionPlacement captionPlacement() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

// A drop-down list whose closed face shows the current line in one line, as a caption.
class CaptionCombo : public QComboBox, public CaptionArea {
  public:
    using QComboBox::QComboBox;
    QString captionText() const override { return currentText(); }
    QRect captionBox() const override;
    CaptionPlacement captionPlacement() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

using CaptionCheck = CaptionToggle<QCheckBox>;
using CaptionOption = CaptionToggle<QRadioButton>;

}  // namespace desktop
