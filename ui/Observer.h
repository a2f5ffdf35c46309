// The hooks through which a host (the desktop widgets, a test) follows a form and its
// controls: every property change, list items inserted, removed, changed and cleared.
#pragma once

#include "ui/Types.h"

namespace ui {

class Control;
class Form;

// Receives the changes of the controls it is attached to. Every setter that changes a
// value calls propertyChanged once, after the change, before any event handler runs.
// Setting a value that the control already has notifies nothing.
// A list or combo reports changes of its lines as ranges of line indices (0-based), so
// that a view can follow the model without copying it.
class ControlObserver {
  public:
    virtual ~ControlObserver() = default;
    virtual void propertyChanged(Control& control, Property property) {
        (void)control;
        (void)property;
    }
    // Lines [first, first + count) were inserted; lines at and after first moved down.
    virtual void itemsInserted(Control& control, int first, int count) {
        (void)control, (void)first, (void)count;
    }
    // Lines [first, first + count) were removed (indices as they were before).
    virtual void itemsRemoved(Control& control, int first, int count) {
        (void)control, (void)first, (void)count;
    }
    // The text, item data or Selected flag of lines [first, first + count) changed.
    virtual void itemsChanged(Control& control, int first, int count) {
        (void)control, (void)first, (void)count;
    }
    // Every line was removed.
    virtual void itemsCleared(Control& control) { (void)control; }
    // The control is being destroyed; no further notifications follow.
    virtual void controlDestroyed(Control& control) { (void)control; }
};

// Receives the changes of a form: its own properties and the controls added to or
// removed from it at run time (control arrays growing or shrinking).
class FormObserver {
  public:
    virtual ~FormObserver() = default;
    virtual void formChanged(Form& form, Property property) { (void)form, (void)property; }
    virtual void controlAdded(Form& form, Control& control) { (void)form, (void)control; }
    virtual void controlRemoved(Form& form, Control& control) { (void)form, (void)control; }
    // The form object is about to be destroyed (the registry replaces an unloaded form
    // by a fresh one, or the program ends).
    virtual void formDestroying(Form& form) { (void)form; }
};

}  // namespace ui
