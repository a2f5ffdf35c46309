// The base of every control: name and array index, the owning form and the container,
// geometry in twips, Visible and Enabled, colours and font, focus, and the mouse and key
// events that most controls share.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/HandlerGuard.h"
#include "ui/Observer.h"
#include "ui/Types.h"

namespace ui {

class Form;

enum class ControlKind {
    CommandButton,
    Label,
    TextBox,
    CheckBox,
    OptionButton,
    ListBox,
    ComboBox,
    Frame,
    Panel3D,
    Frame3D,
    PictureBox,
    Image,
    Line,
    Shape,
    Timer,
    Chart,
};

// The kind's name as a text ("CommandButton").
const char* kindName(ControlKind kind);

// A control belongs to exactly one form, which lists it in creation order; it is created
// as a member of its form (or by a ControlArray member) and lives as long as the form.
// Positions are in twips relative to the container (the form's client area when the
// container is the form itself).
//
// Setters notify observers when the value changes and fire no event unless their
// comment says so. The user* entry points stand for what a user does (the desktop host
// and tests call them); they do nothing when the control cannot take user input: its
// form is not loaded, or it or one of its containers is hidden or disabled.
class Control {
  public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    ControlKind kind() const { return kind_; }
    Form& form() const { return *form_; }
    const std::string& name() const { return name_; }
    // The index within its control array, -1 for a control outside any array.
    int index() const { return index_; }
    // "Check1" or "Check1(3)".
    std::string displayName() const;

    // The container (a Frame, Panel3D, Frame3D or PictureBox), or nullptr for the form.
    Control* container() const { return container_; }
    // Puts the control into a container of the same form; throws std::invalid_argument
    // for a control that cannot contain others or belongs to another form.
    void setContainer(Control& container);
    void setContainer(std::nullptr_t);
    // Frames, the 3-D panel and frame and picture boxes contain other controls.
    bool isContainer() const;

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);
    void move(int left, int top);
    void move(int left, int top, int width, int height);

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Visible, and every container visible.
    bool isShown() const;
    // Enabled, and every container enabled.
    bool isEnabledInTree() const;
    // Whether a user could act on it now: form loaded, shown and enabled in its tree.
    bool acceptsUserInput() const;

    Color foreColor() const { return foreColor_; }
    void setForeColor(Color color);
    Color backColor() const { return backColor_; }
    void setBackColor(Color color);

    const Font& font() const { return font_; }
    void setFont(const Font& font);
    void setFontName(const std::string& name);
    void setFontSize(double points);
    void setFontBold(bool bold);
    void setFontItalic(bool italic);

    int tabIndex() const { return tabIndex_; }
    void setTabIndex(int tabIndex);
    bool tabStop() const { return tabStop_; }
    void setTabStop(bool tabStop);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);

    // Buttons, boxes, lists and combos can hold the focus.
    virtual bool canFocus() const { return false; }
    bool hasFocus() const;
    // Moves the focus here from code: LostFocus of the control that had it, then
    // GotFocus here. Ignored when the control cannot take the focus now.
    void setFocus();

    void addObserver(ControlObserver* observer);
    void removeObserver(ControlObserver* observer);

    // Events shared by most controls. Handlers may be empty.
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;
    // key: a character code; set it to 0 to swallow the key, or to another code to
    // replace it.
    std::function<void(int& key)> onKeyPress;
    // keyCode: a key code (Delete is 46); set it to 0 to swallow the key.
    std::function<void(int& keyCode, int shift)> onKeyDown;
    std::function<void(int& keyCode, int shift)> onKeyUp;
    // Positions in twips from the control's top-left corner.
    std::function<void(int button, int shift, double x, double y)> onMouseMove;
    std::function<void(int button, int shift, double x, double y)> onMouseDown;
    std::function<void(int button, int shift, double x, double y)> onMouseUp;

    // What a user does. Each takes the focus first where the control can hold it.
    void userFocus();
    void userKeyPress(int key);
    void userKeyDown(int keyCode, int shift = shift::None);
    void userMouseMove(int button, int shift, double x, double y);
    void userMouseDown(int button, int shift, double x, double y);
    void userMouseUp(int button, int shift, double x, double y);

    // Called by the form for the focused control around the KeyPress handlers of a key, so
    // that the handlers see the control as it will be after the key (a text box shows its
    // text without the selection the key replaces).
    virtual void keyPressStarts(int key) { (void)key; }
    virtual void keyPressEnds() {}
    // Called by the form for the focused control: the key after the handlers kept it.
    virtual void defaultKeyPress(int key) { (void)key; }
    virtual void defaultKeyDown(int keyCode, int shift) { (void)keyCode, (void)shift; }

  protected:
    Control(Form* form, ControlKind kind, std::string name, int index);

    // Tells every observer that a property changed (after onPropertyChanged).
    void changed(Property property);
    // A hook for kinds that react to their own changes (a timer restarting its clock).
    virtual void onPropertyChanged(Property property) { (void)property; }
    // Runs a handler of this control while its form stays alive and fully usable:
    // a handler may unload the form; the form object and its controls are kept until
    // the outermost handler returns.
    void fire(const std::function<void()>& handler);
    template <class... Args, class... Values>
    void fireWith(const std::function<void(Args...)>& handler, Values&&... values);

    const std::vector<ControlObserver*>& observers() const { return observers_; }

  private:
    friend class Form;
    Form* form_;
    ControlKind kind_;
    std::string name_;
    int index_;
    Control* container_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 1215, height_ = 495;
    bool visible_ = true;
    bool enabled_ = true;
    Color foreColor_ = colors::ButtonText;
    Color backColor_ = colors::ButtonFace;
    Font font_;
    int tabIndex_ = 0;
    bool tabStop_ = true;
    std::string tag_;
    std::vector<ControlObserver*> observers_;
};

// A control with a caption: an '&' marks the access key ("&Ok"), "&&" is a literal '&'.
class CaptionedControl : public Control {
  public:
    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    // The access key in lower case, or 0 when the caption has none.
    char accessKey() const;
    // The caption as shown: without the access-key marks.
    std::string plainCaption() const;

  protected:
    using Control::Control;

  private:
    std::string caption_;
};

}  // namespace ui

template <class... Args, class... Values>
void ui::Control::fireWith(const std::function<void(Args...)>& handler, Values&&... values) {
    if (!handler) return;
    HandlerGuard guard(*form_);
    auto copy = handler;
    copy(std::forward<Values>(values)...);
}
