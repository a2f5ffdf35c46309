// The views of the control kinds that Qt's own widgets draw: buttons, labels, text
// boxes, check boxes, option buttons and frames. Lists and combos: ListViews.cpp; the
// drawn kinds: DrawnViews.cpp.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QApplication>
#include <QStyleHints>

#include "desktop/CaptionWidgets.h"
#include "desktop/ControlView.h"
#include "desktop/Convert.h"
#include "desktop/DesktopHost.h"
#include "desktop/FormWindow.h"
#include "desktop/ListViews.h"
#include "desktop/Painted.h"
#include "desktop/ViewParts.h"
#include "ui/Ui.h"
#include "ui/Utf8.h"

namespace desktop {
namespace {

using parts::AreaView;
using parts::ClickTiming;
using parts::horizontal;

// Each class here ties one ui control to one Qt widget, in both directions. Toward the widget,
// sync(p) copies the property p of the control; toward the control, Qt signals and mouseEvent turn
// into calls such as userClick. The callbacks test control_ before they use the typed reference
// the view holds, since the control can be gone by the time they run. SyncGuard marks a view's own
// writes, so that the signals they raise are not taken for input by the user. makeView, at the
// end, picks the class by the control's kind.
class ButtonView : public ControlView {
public:
    ButtonView(FormWindow& w, ui::CommandButton& b) : ControlView(w, b), button_(b) {
        auto* widget = new CaptionButton(w.parentFor(b));
        // Inside a QDialog a push button is auto-default and would become the default button on
        // getting the focus. With this off, only the Default property decides, through setDefault
        // in sync.
        widget->setAutoDefault(false);
        // Tab reaches the button, but a mouse press does not move Qt's focus to it.
        widget->setFocusPolicy(Qt::TabFocus);
        setWidget(widget);
        // The widget is also the context of the connection, so the connection ends when the widget
        // is destroyed. Qt raises clicked for the keyboard as well as for the mouse, so both
        // arrive here.
        QObject::connect(widget, &QPushButton::clicked, widget, [this] {
            if (control_) button_.userClick();
        });
    }

protected:
    void sync(ui::Property p) override {
        auto* w = static_cast<QPushButton*>(widget_.data());
        using P = ui::Property;
        if (p == P::Caption) w->setText(toQString(button_.caption()));
        if (p == P::Default) w->setDefault(button_.isDefault());
        // The three properties share one branch because the style sheet depends on all of them. A
        // graphical button gets both colours in one sheet; for any other the sheet is emptied,
        // which gives the drawing back to the Qt style after a change of Style.
        if (p == P::BackColor || p == P::ForeColor || p == P::Style) {
            applyColors(false);
            if (button_.graphical())
                w->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; }")
                                     .arg(toQColor(button_.backColor()).name(),
                                          toQColor(button_.foreColor()).name()));
            else
                w->setStyleSheet({});
        }
    }

private:
    ui::CommandButton& button_;
};

class LabelView : public ControlView {
public:
    LabelView(FormWindow& w, ui::Label& l) : ControlView(w, l), label_(l) {
        auto* widget = new CaptionLabel(w.parentFor(l));
        // QLabel guesses the format by default, so a caption such as "<b>x</b>" would be read as
        // markup. Plain text shows it as written.
        widget->setTextFormat(Qt::PlainText);
        // Without tracking, Qt sends mouse moves only while a button is held down.
        widget->setMouseTracking(true);
        setWidget(widget);
    }
    bool drawnBeneath() const override { return true; }

    bool mouseEvent(QMouseEvent& e, QPoint pos, QWidget* target) override {
        (void)target;
        reportMouse(e, pos);
        if (!control_) return true;
        if (e.type() == QEvent::MouseButtonRelease && e.button() == Qt::LeftButton) {
            // Qt sends a double-click as press, release, double-click, release. With an onDblClick
            // handler the first release only starts the wait, the double-click cancels it and
            // calls userDblClick, and the last release is swallowed here: no Click, one DblClick.
            // Without a handler the first release clicks at once, and the last one is still
            // swallowed, so there is one Click and not two.
            if (clicks_.swallowNextRelease) {
                clicks_.swallowNextRelease = false;
            } else {
                // The click may run later, from a timer, so the lambda tests control_ again. With
                // widget_ as the timer's context, it does not run at all once the widget is
                // destroyed.
                clicks_.release(widget_, static_cast<bool>(label_.onDblClick),
                                [this] { if (control_) label_.userClick(); }, [] {});
            }
        } else if (e.type() == QEvent::MouseButtonDblClick) {
            clicks_.swallowNextRelease = true;
            clicks_.doubleClick([this] { if (control_) label_.userDblClick(); });
        }
        return true;
    }

protected:
    void sync(ui::Property p) override {
        auto* w = static_cast<QLabel*>(widget_.data());
        using P = ui::Property;
        switch (p) {
            case P::Caption: w->setText(toQString(label_.plainCaption())); break;
            case P::Alignment:
            case P::Style:
                w->setAlignment(horizontal(label_.alignment()) | Qt::AlignTop);
                // Only a label with AutoSize on and WordWrap off stays on one line. With AutoSize
                // off the text wraps even when WordWrap is False. The WordWrap and AutoSize cases
                // below use the same rule, so the order in which the properties arrive does not
                // matter.
                w->setWordWrap(!(label_.autoSize() && !label_.wordWrap()));
                break;
            case P::BorderStyle:
                w->setFrameStyle(label_.borderStyle() == ui::BorderStyle::FixedSingle
                                     ? QFrame::Panel | QFrame::Sunken
                                     : QFrame::NoFrame);
                break;
            case P::WordWrap:
            case P::AutoSize: w->setWordWrap(!(label_.autoSize() && !label_.wordWrap())); break;
            case P::ForeColor:
            case P::BackColor:
            case P::BackStyle: applyColors(label_.backStyle() == ui::BackStyle::Opaque); break;
            default: break;
        }
    }

private:
    ui::Label& label_;
    ClickTiming clicks_;
};

// Character positions of the control (a line break "\r\n" counts two) to positions of
// Qt's plain text document (a break counts one), and back.
int toDocumentPosition(const std::string& text, int pos) {
    // Positions count decoded characters, not the bytes of the UTF-8 text.
    const std::vector<int> cps = ui::utf8::decode(text);
    int doc = 0;
    // The "\r" of a pair is skipped and its "\n" counted. In "a\r\nb", position 3 (before "b")
    // gives 2, and position 2 (inside the break) gives 1, the place before the break. A lone "\r"
    // or "\n" counts one, and a position past the end gives the length of the document.
    for (int i = 0; i < pos && i < static_cast<int>(cps.size()); ++i)
        if (!(cps[i] == '\r' && i + 1 < static_cast<int>(cps.size()) && cps[i + 1] == '\n')) ++doc;
    return doc;
}

int fromDocumentPosition(const std::string& text, int doc) {
    const std::vector<int> cps = ui::utf8::decode(text);
    int pos = 0, seen = 0;
    // Each round passes one document character, and a "\r\n" pair moves pos by two. In "a\r\nb",
    // document position 2 gives 3. The result cannot fall between the two halves of a break, and a
    // position past the end stops at the text's length.
    while (pos < static_cast<int>(cps.size()) && seen < doc) {
        if (cps[pos] == '\r' && pos + 1 < static_cast<int>(cps.size()) && cps[pos + 1] == '\n') ++pos;
        ++pos;
        ++seen;
    }
    return pos;
}

// Shows a text box as a QLineEdit or, when it is multi-line, as a QPlainTextEdit. Qt has no widget
// that does both, so a change of MultiLine replaces the widget. Caret and selection go both ways:
// caretFromModel writes them to the widget, caretToModel reads them back.
class TextView : public ControlView {
public:
    TextView(FormWindow& w, ui::TextBox& t) : ControlView(w, t), box_(t) { build(); }

    void focusedByQt() override {
        // A focus that the control already has is not reported again.
        if (control_ && !box_.hasFocus()) box_.userFocus();
    }

    bool mouseEvent(QMouseEvent& e, QPoint pos, QWidget* target) override {
        (void)target;
        reportMouse(e, pos);
        if (!control_) return true;
        // Only the press that finds the box without the focus calls userClick; later presses just
        // place the caret.
        if (e.type() == QEvent::MouseButtonPress && !box_.hasFocus()) box_.userClick();
        if (e.type() == QEvent::MouseButtonDblClick && box_.onDblClick) box_.userDblClick();
        return !box_.acceptsUserInput();
    }

protected:
    void sync(ui::Property p) override {
        using P = ui::Property;
        // plain_ tells which widget exists now. The comparison also ends the recursion: if syncAll
        // passes MultiLine here again, the new widget already agrees with the control.
        if (p == P::MultiLine && (box_.multiLine() != (plain_ != nullptr))) {
            delete widget_.data();
            // Both pointers refer to the widget just deleted or to none, and sync and the caret
            // methods choose their branch by them, so they are cleared before build sets the new
            // one.
            line_ = nullptr;
            plain_ = nullptr;
            build();
            // The new widget has only Qt's defaults, so all properties are copied again, not just
            // the one that changed.
            syncAll();
            return;
        }
        if (line_) syncLine(p);
        if (plain_) syncPlain(p);
    }

private:
    void build() {
        QWidget* parent = window_.parentFor(box_);
        if (box_.multiLine()) {
            plain_ = new QPlainTextEdit(parent);
            plain_->setContextMenuPolicy(Qt::NoContextMenu);
            plain_->setAcceptDrops(false);
            plain_->setFocusPolicy(Qt::ClickFocus);
            setWidget(plain_);
            // Qt delivers the mouse events of a scroll area to its viewport, a child widget. The
            // viewport therefore carries the same property value as the edit itself, read after
            // setWidget has run.
            plain_->viewport()->setProperty("zelvoraView", plain_->property("zelvoraView"));
            // A moved caret and a changed selection have separate signals. Hearing both for one
            // action does no harm, as caretToModel reads the whole state each time.
            QObject::connect(plain_, &QPlainTextEdit::cursorPositionChanged, plain_, [this] { caretToModel(); });
            QObject::connect(plain_, &QPlainTextEdit::selectionChanged, plain_, [this] { caretToModel(); });
        } else {
            line_ = new QLineEdit(parent);
            line_->setContextMenuPolicy(Qt::NoContextMenu);
            line_->setAcceptDrops(false);
            line_->setDragEnabled(false);
            line_->setFocusPolicy(Qt::ClickFocus);
            setWidget(line_);
            QObject::connect(line_, &QLineEdit::cursorPositionChanged, line_, [this] { caretToModel(); });
            QObject::connect(line_, &QLineEdit::selectionChanged, line_, [this] { caretToModel(); });
        }
        // StrongFocus adds the Tab key to the click focus set above.
        if (box_.tabStop()) widget_->setFocusPolicy(Qt::StrongFocus);
    }

    void syncLine(ui::Property p) {
        using P = ui::Property;
        switch (p) {
            case P::Text:
                // setText moves the cursor to the end and clears the undo history, so it is called
                // only when the text really differs. caretFromModel then puts the caret where the
                // control has it.
                if (line_->text() != toQString(box_.text())) line_->setText(toQString(box_.text()));
                caretFromModel();
                break;
            case P::Selection: caretFromModel(); break;
            case P::Alignment: line_->setAlignment(horizontal(box_.alignment()) | Qt::AlignVCenter); break;
            case P::Locked: line_->setReadOnly(box_.locked()); break;
            case P::BorderStyle: line_->setFrame(box_.borderStyle() != ui::BorderStyle::None); break;
            case P::ForeColor:
            case P::BackColor: colors(); break;
            default: break;
        }
    }

    void syncPlain(ui::Property p) {
        using P = ui::Property;
        switch (p) {
            case P::Text: {
                QString shown = toQString(box_.text());
                // toPlainText gives each break as "\n". Compared with the "\r\n" of the control, a
                // text with breaks would differ every time and be set anew.
                shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
                if (plain_->toPlainText() != shown) {
                    // setPlainText scrolls back to the top, so the scroll position is kept across
                    // it.
                    const int top = plain_->verticalScrollBar()->value();
                    plain_->setPlainText(shown);
                    plain_->verticalScrollBar()->setValue(top);
                }
                caretFromModel();
                break;
            }
            case P::Selection: caretFromModel(); break;
            case P::Locked: plain_->setReadOnly(box_.locked()); break;
            case P::ScrollBars: {
                const auto bars = box_.scrollBars();
                const bool v = bars == ui::ScrollBars::Vertical || bars == ui::ScrollBars::Both;
                const bool h = bars == ui::ScrollBars::Horizontal || bars == ui::ScrollBars::Both;
                plain_->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
                plain_->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
                // With a horizontal bar, long lines run on and are scrolled to; without one they
                // wrap at the widget's width.
                plain_->setLineWrapMode(h ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
                break;
            }
            case P::ForeColor:
            case P::BackColor: colors(); break;
            default: break;
        }
    }

    void colors() {
        // Edit widgets fill their background with the Base role and write with the Text role.
        // Starting from the current palette keeps its other roles.
        QPalette pal = widget_->palette();
        pal.setColor(QPalette::Text, toQColor(box_.foreColor()));
        pal.setColor(QPalette::Base, toQColor(box_.backColor()));
        widget_->setPalette(pal);
    }

    void caretFromModel() {
        // The calls below raise the same signals as a caret moved by the user. While the guard
        // lives, caretToModel returns at once and does not write a half-set state back.
        SyncGuard guard(*this);
        const int start = box_.selStart(), length = box_.selLength();
        if (line_) {
            if (length > 0)
                line_->setSelection(start, length);
            else
                line_->setCursorPosition(start);
        } else if (plain_) {
            QTextCursor c = plain_->textCursor();
            const int a = toDocumentPosition(box_.text(), start);
            // Start and end are converted separately, because a break inside the selection
            // shortens it. In "a\r\nbc", start 0 and length 4 become 0 to 3 in the document.
            const int b = toDocumentPosition(box_.text(), start + length);
            c.setPosition(a);
            // The anchor stays at a and the caret ends at b, the end of the selection.
            if (b != a) c.setPosition(b, QTextCursor::KeepAnchor);
            plain_->setTextCursor(c);
        }
    }

    void caretToModel() {
        if (syncing() || !control_) return;
        // If the setters below lead back to caretFromModel, the signals it raises stop at the test
        // above.
        SyncGuard guard(*this);
        if (line_) {
            if (line_->hasSelectedText()) {
                box_.setSelStart(line_->selectionStart());
                box_.setSelLength(line_->selectionLength());
            } else {
                box_.setSelStart(line_->cursorPosition());
                box_.setSelLength(0);
            }
        } else if (plain_) {
            const QTextCursor c = plain_->textCursor();
            const int a = fromDocumentPosition(box_.text(), c.selectionStart());
            const int b = fromDocumentPosition(box_.text(), c.selectionEnd());
            box_.setSelStart(a);
            // The length is taken after conversion. In "a\r\nb", a selected break is 1 to 2 in the
            // document but 1 to 3 in the control, so the length is 2.
            box_.setSelLength(b - a);
        }
    }

    ui::TextBox& box_;
    // After build one of these two is set and the other is null; the set one is the same widget as
    // widget_.
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* plain_ = nullptr;
};

class CheckView : public ControlView {
public:
    CheckView(FormWindow& w, ui::CheckBox& c) : ControlView(w, c), box_(c) {
        auto* widget = new CaptionCheck(w.parentFor(c));
        widget->setFocusPolicy(Qt::TabFocus);
        widget->setTristate(true);
        setWidget(widget);
        // Qt has already moved its own state on when clicked arrives, and a three-state box steps
        // from unchecked to partially checked. userClick lets the control decide, then the sync
        // shows its value: if that is 1, the box ends up checked.
        QObject::connect(widget, &QCheckBox::clicked, widget, [this] {
            if (!control_) return;
            box_.userClick();
            // Tested again because the program's handler, run by userClick, may have removed the
            // control.
            if (control_) sync(ui::Property::Value);
        });
    }

protected:
    void sync(ui::Property p) override {
        auto* w = static_cast<QCheckBox*>(widget_.data());
        using P = ui::Property;
        if (p == P::Caption) w->setText(toQString(box_.caption()));
        if (p == P::Value) {
            SyncGuard guard(*this);
            // 1 is checked, 2 is partially checked, and any other value shows as unchecked.
            // setCheckState does not raise clicked, so this cannot loop.
            w->setCheckState(box_.value() == 1   ? Qt::Checked
                             : box_.value() == 2 ? Qt::PartiallyChecked
                                                 : Qt::Unchecked);
        }
        // Right-to-left layout puts the box to the right of its caption.
        if (p == P::Alignment)
            w->setLayoutDirection(box_.alignment() == ui::Alignment::Right ? Qt::RightToLeft
                                                                           : Qt::LeftToRight);
        if (p == P::ForeColor || p == P::BackColor) applyColors(true);
    }

private:
    ui::CheckBox& box_;
};

class OptionView : public ControlView {
public:
    OptionView(FormWindow& w, ui::OptionButton& o) : ControlView(w, o), option_(o) {
        auto* widget = new CaptionOption(w.parentFor(o));
        // Left exclusive, Qt would itself uncheck the other radio buttons of the same parent and
        // refuse to uncheck the checked one. Here each button follows the Value of its own
        // control.
        widget->setAutoExclusive(false);
        widget->setFocusPolicy(Qt::TabFocus);
        setWidget(widget);
        QObject::connect(widget, &QRadioButton::clicked, widget, [this] {
            if (!control_) return;
            option_.userClick();
            // Without exclusivity a click on a checked button turns it off in Qt. The sync turns
            // it on again when the option's value is still true.
            if (control_) sync(ui::Property::Value);
        });
    }

protected:
    void sync(ui::Property p) override {
        auto* w = static_cast<QRadioButton*>(widget_.data());
        using P = ui::Property;
        if (p == P::Caption) w->setText(toQString(option_.caption()));
        if (p == P::Value) w->setChecked(option_.value());
        if (p == P::Alignment)
            w->setLayoutDirection(option_.alignment() == ui::Alignment::Right ? Qt::RightToLeft
                                                                              : Qt::LeftToRight);
        if (p == P::ForeColor || p == P::BackColor) applyColors(true);
    }

private:
    ui::OptionButton& option_;
};

// A frame draws its caption on its top edge, as the window system does (a group box of
// Qt's styles puts it above the border, where the program's controls may stand).
class FrameView : public AreaView<PanelWidget> {
public:
    FrameView(FormWindow& w, ui::Frame& f) : AreaView(w, f), frame_(f) {
        area()->frameStyle = true;
        area()->alignment = Qt::AlignLeft;
    }

protected:
    void click() override {
        // The click may come late, from the double-click wait in ClickTiming, hence the test.
        if (control_) frame_.userClick();
    }
    void sync(ui::Property p) override {
        using P = ui::Property;
        if (p == P::Caption) area()->caption = toQString(frame_.caption());
        if (p == P::BorderStyle) area()->border = frame_.borderStyle() != ui::BorderStyle::None;
        if (p == P::ForeColor || p == P::BackColor) applyColors(true);
        // Caption and border are plain fields of the panel, so setting them does not repaint it;
        // this call asks for that.
        area()->update();
    }

private:
    ui::Frame& frame_;
};

}  // namespace

// Each cast relies on kind() matching the control's real class. A Timer has nothing to show and
// gives null, so callers must be ready for an empty pointer.
std::unique_ptr<ControlView> makeView(FormWindow& window, ui::Control& control) {
    using K = ui::ControlKind;
    switch (control.kind()) {
        case K::CommandButton: return std::make_unique<ButtonView>(window, static_cast<ui::CommandButton&>(control));
        case K::Label: return std::make_unique<LabelView>(window, static_cast<ui::Label&>(control));
        case K::TextBox: return std::make_unique<TextView>(window, static_cast<ui::TextBox&>(control));
        case K::CheckBox: return std::make_unique<CheckView>(window, static_cast<ui::CheckBox&>(control));
        case K::OptionButton: return std::make_unique<OptionView>(window, static_cast<ui::OptionButton&>(control));
        case K::ListBox: return makeListView(window, static_cast<ui::ListBox&>(control));
        case K::ComboBox: return makeComboView(window, static_cast<ui::ComboBox&>(control));
        case K::Frame: return std::make_unique<FrameView>(window, static_cast<ui::Frame&>(control));
        case K::Timer: return nullptr;
        default: return makeDrawnView(window, control);
    }
    return nullptr;
}

}  // namespace desktop
