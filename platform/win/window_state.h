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

#include "platform/win/window_system.h"
#include "pm/win.h"

namespace win {

// The state records of a live window, or null for any other handle.
inline std::vector<std::unique_ptr<WindowState>>* WindowStates(HWND hwnd) {
  Window* w = FindWindow(hwnd);
  return w != nullptr ? &w->states : nullptr;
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
