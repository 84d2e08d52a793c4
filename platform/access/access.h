// The accessibility layer: ATK objects for the windows of the window
// system, exported to AT-SPI by the ATK bridge when the desktop's
// accessibility bus runs.  The window system tells it what changed (a
// window's facts, a window gone); the layer turns that into the events a
// screen reader listens for, on the program's one thread, when it next
// waits.  Without a bus nothing is started: every call returns at once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/access/model.h"

namespace a11y {

enum class Bridge {
  Desktop,  // the bridge, when an accessibility bus runs (else nothing)
  None,     // the objects without a bridge: tests read them through ATK
};

// Starts the layer over the window system's facts; false (and nothing
// started) when it is not wanted.  The source outlives the layer.
bool Start(Source& source, Bridge bridge);
void Stop();
bool Running();
// Whether the ATK bridge exports the objects (a screen reader can listen).
bool Exported();

// The descriptor the host wait watches for the bridge's traffic (-1:
// none), and what to do when it is readable.
int Descriptor();
void TakeWake();

// A window's facts may have changed (its text, states, focus, children,
// items); window 0 is the application (its top-level windows changed).
// Noted now, compared and told when the program next waits.
void NoteChanged(uint32_t window);
inline void Changed(uint32_t window) {
  if (Running()) NoteChanged(window);
}
// A window is gone: its objects are let go.
void NoteGone(uint32_t window);
inline void Gone(uint32_t window) {
  if (Running()) NoteGone(window);
}
// Tells now what was noted (tests; the host wait does it by itself).
void Flush();

// What a window shows of its text by colour alone, told to a screen
// reader as text attributes: each kind of mark, its colour and its spans
// [start, end) in characters.
enum class Mark : uint8_t {
  Difference,  // bytes that differ from those of a compared file
  Bookmark,    // bytes the user marked to come back to
  Selection,   // the selected characters, where the selection's range
               // holds others between them (a dump's hex pairs and
               // characters)
};
struct MarkedSpan {
  int start = 0;
  int end = 0;
  bool operator==(const MarkedSpan&) const = default;
};
struct OwnMarks {
  Mark mark = Mark::Difference;
  uint32_t rgb = 0;  // 0xRRGGBB
  std::vector<MarkedSpan> spans;
  bool operator==(const OwnMarks&) const = default;
};

// What the program says of its own windows: a role, and a text with its
// caret, selection, marks and description in place of the window text.
struct OwnFacts {
  Role role = Role::Unknown;
  bool hasText = false;
  std::string text;  // UTF-8
  int caret = -1;
  int selectionStart = 0;
  int selectionEnd = 0;
  std::string description;
  std::vector<OwnMarks> marks;  // one entry a kind, spans sorted
};
void SetOwnRole(uint32_t window, Role role);
void SetOwnText(uint32_t window, const std::string& utf8, int caret, int selectionStart, int selectionEnd,
                const std::string& description);
// The spans of one kind of mark in the window's text (in place of those
// given before), in the colour that shows them.
void SetOwnMarks(uint32_t window, Mark mark, uint32_t rgb, const std::vector<MarkedSpan>& spans);
// What the program said of a window; null when nothing.
const OwnFacts* Own(uint32_t window);

}  // namespace a11y
