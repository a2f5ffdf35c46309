// Keeps a form and its controls alive and in use while one of its handlers runs.
#pragma once

namespace ui {

class Form;

// While a guard exists its form counts as busy: unloading it from a handler marks it
// unloaded at once, but the registry destroys the object (and its controls) only after
// the outermost handler of that form returned.
class HandlerGuard {
  public:
    explicit HandlerGuard(Form& form);
    ~HandlerGuard();
    HandlerGuard(const HandlerGuard&) = delete;
    HandlerGuard& operator=(const HandlerGuard&) = delete;

  private:
    Form& form_;
};

}  // namespace ui
