// What push buttons and radio buttons share: how a button is pressed (the
// first mouse button held down on it, the pointer captured and the button
// shown pressed while the pointer stays over it, and Space held down while
// it has the focus), and the text they show.  ButtonPress tells its button
// when a press ends in a click; what a click does is the button's own.
#pragma once

#include <string>

#include "platform/win/controls/control_support.h"
#include "pm/win.h"

namespace controls {

// A button's text as it is shown: its first 255 bytes.
std::string ButtonText(HWND hwnd);

class ButtonPress {
 public:
  explicit ButtonPress(HWND hwnd) : hwnd_(hwnd) {}

  // Whether the button is drawn pressed.
  bool Pressed() const { return pressed_; }

  // The first mouse button went down on the button: the pointer is
  // captured and the button shows pressed.
  void Begin();
  void MouseMove(POINTL pt) {
    if (tracking_) SetPressed(Inside(pt));
  }
  // The first mouse button came up at pt: true when that makes a click (the
  // press began on the button and ends over it).
  bool Release(POINTL pt);
  // Ends a press by the mouse without a click.
  void End();

  enum class KeyOutcome { NotSpace, Taken, Click };
  // Space without modifiers, down or up; Click when its release ends a
  // press that its own key-down began.
  KeyOutcome SpaceKey(const KeyStroke& key);

 private:
  bool Inside(POINTL pt) const;
  void SetPressed(bool pressed);

  HWND hwnd_;
  bool pressed_ = false;
  bool tracking_ = false;  // the mouse button went down on it
  bool spaceDown_ = false;
};

}  // namespace controls
