// A control array: controls of one kind sharing a name, indexed like the program's
// (`Check1[i]`, `Label1[4]`), with gaps allowed, and elements loaded or unloaded at run
// time.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/Form.h"

namespace ui {

// Declared as a member of a form: `ui::ControlArray<ui::CheckBox> Check1{this, "Check1", 6};`
// makes Check1[0] to Check1[5]; `{this, "Label1", {0, 1, 4, 5, 6}}` makes those indices.
// Handlers are connected per element and receive the index from the connecting lambda:
//   for (int i : Check1.indices()) Check1[i].onClick = [this, i] { Check1_Click(i); };
template <class T>
class ControlArray {
  public:
    ControlArray(Form* form, std::string name, int count) : form_(form), name_(std::move(name)) {
        for (int i = 0; i < count; ++i) create(i);
    }
    ControlArray(Form* form, std::string name, std::initializer_list<int> indices)
        : form_(form), name_(std::move(name)) {
        for (int i : indices) create(i);
    }
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    // The element of that index; throws std::out_of_range for an index the array lacks.
    T& operator[](int index) { return *checked(index); }
    const T& operator[](int index) const { return *checked(index); }
    bool contains(int index) const {
        return index >= 0 && index < static_cast<int>(slots_.size()) && slots_[index] != nullptr;
    }
    // Lowest and highest index (-1 and -1 when the array is empty).
    int lbound() const {
        for (int i = 0; i < static_cast<int>(slots_.size()); ++i)
            if (slots_[i]) return i;
        return -1;
    }
    int ubound() const {
        for (int i = static_cast<int>(slots_.size()) - 1; i >= 0; --i)
            if (slots_[i]) return i;
        return -1;
    }
    int count() const {
        return static_cast<int>(std::count_if(slots_.begin(), slots_.end(),
                                              [](const auto& p) { return p != nullptr; }));
    }
    // The indices present, ascending.
    std::vector<int> indices() const {
        std::vector<int> result;
        for (int i = 0; i < static_cast<int>(slots_.size()); ++i)
            if (slots_[i]) result.push_back(i);
        return result;
    }

    // Adds an element at run time in its design state (hidden, as the window system
    // makes new elements), placed in the container of the lowest element. Throws
    // std::invalid_argument when the index is taken or negative.
    T& load(int index) {
        if (index < 0 || contains(index))
            throw std::invalid_argument(name_ + ": index already loaded or negative");
        T& element = create(index);
        if (int low = lbound(); low >= 0 && low != index && slots_[low]->container())
            element.setContainer(*slots_[low]->container());
        element.setVisible(false);
        form_->controlLoaded(element);
        return element;
    }
    // Removes an element loaded at run time (or any element); the object is kept until
    // the form's running handlers return. Ignored for an absent index.
    void unload(int index) {
        if (!contains(index)) return;
        std::unique_ptr<Control> element = std::move(slots_[index]);
        form_->notifyControlRemoved(*element);
        form_->retireControl(std::move(element));
    }

    // Iterates over the present elements in index order.
    template <class Ptr>
    class Iterator {
      public:
        Iterator(Ptr* at, Ptr* end) : at_(at), end_(end) { skip(); }
        auto& operator*() const { return **at_; }
        Iterator& operator++() {
            ++at_;
            skip();
            return *this;
        }
        bool operator!=(const Iterator& other) const { return at_ != other.at_; }

      private:
        void skip() {
            while (at_ != end_ && !*at_) ++at_;
        }
        Ptr* at_;
        Ptr* end_;
    };
    auto begin() {
        return Iterator<std::unique_ptr<T>>(slots_.data(), slots_.data() + slots_.size());
    }
    auto end() {
        return Iterator<std::unique_ptr<T>>(slots_.data() + slots_.size(),
                                            slots_.data() + slots_.size());
    }
    auto begin() const {
        return Iterator<const std::unique_ptr<T>>(slots_.data(), slots_.data() + slots_.size());
    }
    auto end() const {
        return Iterator<const std::unique_ptr<T>>(slots_.data() + slots_.size(),
                                                  slots_.data() + slots_.size());
    }

  private:
    T& create(int index) {
        if (index < 0) throw std::invalid_argument(name_ + ": negative index");
        if (index >= static_cast<int>(slots_.size())) slots_.resize(index + 1);
        slots_[index] = std::make_unique<T>(form_, name_, index);
        return *slots_[index];
    }
    T* checked(int index) const {
        if (!contains(index))
            throw std::out_of_range(name_ + "(" + std::to_string(index) + ") does not exist");
        return static_cast<T*>(slots_[index].get());
    }

    Form* form_;
    std::string name_;
    std::vector<std::unique_ptr<T>> slots_;
};

}  // namespace ui
