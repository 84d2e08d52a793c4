// The state records of the windows of system classes (a frame, a menu, a
// button, a scroll bar, a message box, a dialog): typed objects owned by the
// window record and found from the window by their type.  A window holds at
// most one record of each type (a dialog's frame holds the frame's and the
// dialog manager's).
//
//   case WM_CREATE:  AttachState<PushButton>(hwnd, hwnd);   // made here
//   ...              StateOf<PushButton>(hwnd)               // null for a window without one
//   case WM_DESTROY: DetachState<PushButton>(hwnd);          // freed here
//
// StateOf<T> finds only a record attached as a T, so asking a menu for a
// frame's state gives null.  Records still attached when the window goes
// are freed with it.  The window words (QWL_USER) stay free for the program.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "pm/win.h"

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

// The state records of a live window, or null for any other handle.
std::vector<std::unique_ptr<WindowState>>* WindowStates(HWND hwnd);

template <class State>
TypedWindowState<State>* FindState(std::vector<std::unique_ptr<WindowState>>& states) {
  for (const std::unique_ptr<WindowState>& state : states)
    if (auto* typed = dynamic_cast<TypedWindowState<State>*>(state.get())) return typed;
  return nullptr;
}

// Frees the State of hwnd.
template <class State>
void DetachState(HWND hwnd) {
  auto* states = WindowStates(hwnd);
  if (states == nullptr) return;
  std::unique_ptr<WindowState> gone;
  for (auto it = states->begin(); it != states->end(); ++it) {
    if (dynamic_cast<TypedWindowState<State>*>(it->get()) != nullptr) {
      gone = std::move(*it);
      states->erase(it);
      break;
    }
  }
  // `gone` is freed here, after the list no longer holds it.
}

// Makes the State of hwnd (replacing one it had); null when hwnd is no window.
template <class State, class... Args>
State* AttachState(HWND hwnd, Args&&... args) {
  auto* states = WindowStates(hwnd);
  if (states == nullptr) return nullptr;
  DetachState<State>(hwnd);
  auto state = std::make_unique<TypedWindowState<State>>(std::forward<Args>(args)...);
  State* value = &state->value;
  states->push_back(std::move(state));
  return value;
}

// The State of hwnd, or null when it has none.
template <class State>
State* StateOf(HWND hwnd) {
  auto* states = WindowStates(hwnd);
  if (states == nullptr) return nullptr;
  auto* typed = FindState<State>(*states);
  return typed != nullptr ? &typed->value : nullptr;
}

}  // namespace win
