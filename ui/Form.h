// A window of the program: caption, frame, geometry in twips, its life cycle (Load,
// show, modal show, hide, Unload), the Default and Cancel buttons, key preview, the mouse
// pointer, and the list of the controls it owns in creation order.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/HandlerGuard.h"
#include "ui/Observer.h"
#include "ui/Types.h"

namespace ui {

class Control;
class CommandButton;
class Timer;

// The frame of a window.
enum class FormBorder { None = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3 };
enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

// A window class derives from Form, names itself in the constructor and declares its
// controls as members (`ui::CommandButton Command1{this, "Command1"};`); the constructor
// builds the design state. Forms are neither copyable nor movable.
//
// Life cycle: a new form is not loaded. load() marks it loaded and runs Load (which may
// unload it at once). show() and showModal() load it first when needed. unload() runs
// Unload, hides the form and marks it unloaded; the object stays valid (a handler may go
// on running after its form unloaded), and the registry (ui::app()) hands out a fresh
// design-state object on the next use.
class Form {
  public:
    explicit Form(std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return name_; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);

    // Outer geometry in twips, on the screen.
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setLeft(int twips);
    void setTop(int twips);
    // Setting the size fires Resize when the size changes (as the window system does).
    void setWidth(int twips);
    void setHeight(int twips);
    void move(int left, int top);
    void move(int left, int top, int width, int height);
    // Puts the form in the middle of the host's screen: left = (screen width - width) / 2,
    // top = (screen height - height) / 2 (whole twips, rounded down).
    void centre();

    // Sizable frame without maximize: setBorder(Sizable) and setMaxButton(false).
    // Fixed dialog: setBorder(FixedDialog) (no minimize, maximize or task-bar entry).
    FormBorder border() const { return border_; }
    void setBorder(FormBorder border);
    bool controlBox() const { return controlBox_; }
    void setControlBox(bool on);
    bool minButton() const { return minButton_; }
    void setMinButton(bool on);
    bool maxButton() const { return maxButton_; }
    void setMaxButton(bool on);
    bool showInTaskbar() const { return showInTaskbar_; }
    void setShowInTaskbar(bool on);

    WindowState windowState() const { return windowState_; }
    // Fires Resize when the state changes.
    void setWindowState(WindowState state);

    Color backColor() const { return backColor_; }
    void setBackColor(Color color);
    const Font& font() const { return font_; }
    void setFont(const Font& font);

    // Key preview: the form's KeyPress and KeyDown run before the focused control's.
    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool on);

    MousePointer mousePointer() const { return mousePointer_; }
    void setMousePointer(MousePointer pointer);

    // The buttons that take Enter and Esc. At most one of each per form; a button
    // becomes one through CommandButton::setDefault / setCancel, which moves the flag.
    CommandButton* defaultButton() const { return defaultButton_; }
    CommandButton* cancelButton() const { return cancelButton_; }

    // Events. Load, Unload and Resize take no arguments; the key events see every key
    // first when keyPreview() is on, and the keys no control takes otherwise.
    std::function<void()> onLoad;
    std::function<void()> onUnload;
    std::function<void()> onResize;
    std::function<void()> onClick;
    std::function<void(int& key)> onKeyPress;
    std::function<void(int& keyCode, int shift)> onKeyDown;
    std::function<void(int button, int shift, double x, double y)> onMouseMove;

    // Life cycle.
    bool isLoaded() const { return loaded_; }
    bool isVisible() const { return visible_; }
    bool isModal() const { return modal_; }
    // Loads the form when not loaded: marks it loaded, then runs Load.
    void load();
    // Loads when needed, then shows the form without waiting. A form that becomes
    // visible with no control holding the focus gives it to the first control in tab
    // order that can take it (its GotFocus runs), as the window system does.
    void show();
    // Loads when needed, then shows the form modally through the host and returns when
    // the form has been hidden or unloaded. Returns at once when Load unloaded the form.
    void showModal();
    // Hides the form (it stays loaded); ends its modal display.
    void hide();
    // Runs Unload, hides the form, drops the focus and marks it unloaded. Does nothing
    // when the form is not loaded.
    void unload();

    // The controls in creation order (array elements at their array's place, elements
    // loaded at run time at the end).
    const std::vector<Control*>& controls() const { return controls_; }
    // The control named "Command1" or "Check1(3)", or nullptr.
    Control* findControl(std::string_view displayName) const;
    // The control that holds the focus, or nullptr.
    Control* activeControl() const { return activeControl_; }
    // The timers of this form.
    std::vector<Timer*> timers() const;

    // What a user does on the window as a whole.
    // A key pressed: Tab moves the focus (userTab); Enter goes to the focused button, else
    // to the Default button;
    // Esc to the Cancel button (neither then reaches KeyPress handlers); every other key
    // goes to the form's KeyPress when keyPreview() is on, then to the focused control's
    // KeyPress, then to the control itself (a text box inserts it).
    void userKeyPress(int key);
    // The KeyPress handlers of a key for the focused control target (the form's first when
    // keyPreview() is on, then the control's), with the control shown as it will be after
    // the key; false when a handler swallowed the key or the form was unloaded.
    bool keyPressHandlers(Control& target, int& key);
    // A key going down: the form's KeyDown when keyPreview() is on, then the focused
    // control's KeyDown, then the control itself (Delete in a text box, arrows in a list).
    void userKeyDown(int keyCode, int shift = shift::None);
    // Tab (or Shift+Tab): the focus moves to the next (previous) control in tab order
    // that can take it and has TabStop set.
    void userTab(bool backwards = false);
    // Alt with a letter: clicks the button, check box or option button whose caption
    // has that access key (first in creation order); returns whether one took it.
    bool userAccessKey(char key);
    // The close box: unloads the form.
    void userClose();
    // The user resized the window (outer size in twips): fires Resize.
    void userResize(int width, int height);
    void userMinimize();
    void userRestore();
    void userMouseMove(int button, int shift, double x, double y);
    void userClick();

    void addObserver(FormObserver* observer);
    void removeObserver(FormObserver* observer);

    // True while one of the form's handlers runs (see HandlerGuard).
    bool isBusy() const { return busy_ > 0; }

    // Used by the controls; not for window code.
    void registerControl(Control* control);
    void unregisterControl(Control* control);
    void retireControl(std::unique_ptr<Control> control);
    void setActiveControl(Control* control);
    void setDefaultButton(CommandButton* button);
    void setCancelButton(CommandButton* button);
    void controlLoaded(Control& control);
    void notifyControlRemoved(Control& control);
    void aboutToDestroy();

  private:
    void focusFirst();
    friend class HandlerGuard;
    void changed(Property property);
    void fire(const std::function<void()>& handler);
    void timersChanged();

    std::string name_;
    std::string caption_;
    int left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
    FormBorder border_ = FormBorder::Sizable;
    bool controlBox_ = true;
    bool minButton_ = true;
    bool maxButton_ = true;
    bool showInTaskbar_ = true;
    WindowState windowState_ = WindowState::Normal;
    Color backColor_ = colors::ButtonFace;
    Font font_;
    bool keyPreview_ = false;
    MousePointer mousePointer_ = MousePointer::Default;
    CommandButton* defaultButton_ = nullptr;
    CommandButton* cancelButton_ = nullptr;
    bool loaded_ = false;
    bool visible_ = false;
    bool modal_ = false;
    bool unloadedDuringLoad_ = false;
    bool unloading_ = false;
    int busy_ = 0;
    std::vector<Control*> controls_;
    Control* activeControl_ = nullptr;
    std::vector<std::unique_ptr<Control>> retiredControls_;
    std::vector<FormObserver*> observers_;
};

}  // namespace ui
