// What a window record holds of a system class's state: typed objects
// behind a type-erased base, found by their type (window_state.h attaches
// and finds them by window handle).
#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace win {

// What a window record holds: the state object behind a type-erased base.
class WindowState {
 public:
  virtual ~WindowState() = default;
};

template <class T>
class TypedWindowState final : public WindowState {
 public:
  template <class... Args>
  explicit TypedWindowState(Args&&... args) : value(std::forward<Args>(args)...) {}
  T value;
};

template <class State>
TypedWindowState<State>* FindState(std::vector<std::unique_ptr<WindowState>>& states) {
  for (const std::unique_ptr<WindowState>& state : states)
    if (auto* typed = dynamic_cast<TypedWindowState<State>*>(state.get())) return typed;
  return nullptr;
}

}  // namespace win
