// What a screen reader is told of the program's windows: the things it can
// point at (a window, or an item of one: a menu's item, a list's item),
// their roles, names and states, and the window system that knows them.
// The window system answers for its windows (Source); this layer turns the
// answers into ATK objects for the bridge and the changes into events.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace a11y {

enum class Role : uint8_t {
  Unknown,
  Application,
  Frame,
  Dialog,
  Alert,
  MenuBar,
  Menu,
  MenuItem,
  CheckMenuItem,
  Separator,
  PushButton,
  RadioButton,
  CheckBox,
  Text,
  Label,
  List,
  ListItem,
  ScrollBar,
  StatusBar,
  Panel,
};

// The states a thing can have, as bits.
enum State : uint32_t {
  kEnabled = 1u << 0,
  kVisible = 1u << 1,
  kShowing = 1u << 2,
  kFocusable = 1u << 3,
  kFocused = 1u << 4,
  kChecked = 1u << 5,
  kSelected = 1u << 6,
  kSelectable = 1u << 7,
  kEditable = 1u << 8,
  kActive = 1u << 9,
  kModal = 1u << 10,
  kMultiLine = 1u << 11,
  kSingleLine = 1u << 12,
  kReadOnly = 1u << 13,
  kVertical = 1u << 14,
  kHorizontal = 1u << 15,
  kDefault = 1u << 16,
  kResizable = 1u << 17,
  kCheckable = 1u << 18,
  kHasPopup = 1u << 19,
};

// A window (item -1) or the item of one at an index.  Window 0 is the
// application itself.
struct Ref {
  uint32_t window = 0;
  int item = -1;
  bool operator==(const Ref&) const = default;
  bool operator<(const Ref& o) const { return window != o.window ? window < o.window : item < o.item; }
};

// A rectangle on the screen, y down from the top.
struct ScreenBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// One text attribute run: [start, end) in characters and its attributes
// ("name", "value").
struct TextRun {
  int start = 0;
  int end = 0;
  std::vector<std::pair<std::string, std::string>> attributes;
  bool operator==(const TextRun&) const = default;
};

// Everything a screen reader may ask of one thing.  Texts are UTF-8;
// offsets into `text` count characters, as ATK's do.
struct Facts {
  Role role = Role::Unknown;
  std::string name;
  std::string description;
  uint32_t states = 0;
  // Text objects: their text, the caret (-1: none) and the selection
  // [selectionStart, selectionEnd), empty when they are equal.
  bool hasText = false;
  std::string text;
  int caret = -1;
  int selectionStart = 0;
  int selectionEnd = 0;
  // Attribute runs beyond the defaults: what colour shows (the selection,
  // the marks), sorted and apart.
  std::vector<TextRun> runs;
  // Value objects (scroll bars).
  bool hasValue = false;
  double value = 0;
  double minimum = 0;
  double maximum = 0;
  // Menu items: the key that chooses them ("Ctrl+O").
  std::string keyBinding;
  // The control a label names, and the label that names a control.
  Ref labelFor;
  Ref labelledBy;
  ScreenBox box;
};

// What the window system knows, asked whenever a screen reader asks.
class Source {
 public:
  virtual ~Source() = default;
  // The program's top-level windows that are shown, front-most first.
  virtual std::vector<Ref> TopLevels() = 0;
  virtual std::vector<Ref> Children(Ref ref) = 0;
  // The application (Ref{}) for a top-level window.
  virtual Ref Parent(Ref ref) = 0;
  virtual bool Exists(Ref ref) = 0;
  virtual Facts Describe(Ref ref) = 0;
  // The item of a window that has the keyboard's attention (the highlighted
  // menu item, the list's cursor item), -1 for none.
  virtual int FocusedItem(uint32_t window) = 0;
  // Does what a click would (a button, a menu item); false when it cannot.
  virtual bool Press(Ref ref) = 0;
  // Gives the keyboard focus to the thing.
  virtual bool Focus(Ref ref) = 0;
};


}  // namespace a11y
