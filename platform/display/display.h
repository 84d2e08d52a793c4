// The host display behind the window manager: one interface, two backends.
// `sdl/` drives the real desktop; `headless/` keeps an in-memory screen for
// tests and screenshots.  Every top-level PM window is one host window with
// a software surface; the window manager draws child windows into it and
// asks the host window to present the parts that changed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/surface.h"

namespace display {

enum class WindowKind {
  Frame,   // decorated by the host: title bar, close button, maybe resizable
  Dialog,  // decorated as a dialog: never resizable, no minimise or maximise
           // (dialogs and message boxes)
  Popup,   // undecorated, e.g. an open pull-down menu
};

// The buttons and functions a decorated window offers beyond its title and
// close button (on X11 through _MOTIF_WM_HINTS); a dialog never has
// minimise or maximise.
struct Decorations {
  bool systemMenu = false;
  bool minimize = false;
  bool maximize = false;
};

// The host's decorations around a window's pixels (title bar, borders), in
// pixels on each side; all 0 where the host adds none or does not say.
struct FrameExtents {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  bool operator==(const FrameExtents&) const = default;
};

struct WindowSpec {
  WindowKind kind = WindowKind::Frame;
  Decorations decorations;
  std::string title;  // UTF-8
  // Position of the window's pixels on the screen in host coordinates (y
  // down from the top of the screen), inside the host's decorations;
  // placeAnywhere lets the host choose.
  int x = 0;
  int y = 0;
  bool placeAnywhere = false;
  int width = 1;
  int height = 1;
  bool resizable = false;
  bool visible = false;
};

enum class Cursor { Arrow, Wait, Text, Move, Size };

// Key modifiers, with the values of the KC_SHIFT, KC_CTRL and KC_ALT flags.
enum : uint16_t { kModShift = 0x0008, kModCtrl = 0x0010, kModAlt = 0x0020 };

// Kinds of input waiting (Display::WaitingInput).
enum : uint16_t { kInputKeys = 0x1, kInputButtons = 0x2, kInputMotion = 0x4, kInputWheel = 0x8 };

struct Event {
  enum class Type {
    None,
    Key,          // a key went down (or repeats) or up
    Text,         // text typed: UTF-8 in `text`
    MouseButton,  // a button went down or up
    MouseMove,
    Wheel,        // the wheel turned by wheelX, wheelY notches at (x, y)
    Close,        // the host's close button
    Resized,      // the host changed the window's size (width, height)
    Moved,        // the host moved the window (x, y)
    Minimized,    // the user minimised the window: it cannot be seen
    FocusGained,
    FocusLost,
    Exposed,      // the host lost the window's pixels: present them again
    Quit,         // the session ends (e.g. the display server went away)
    DropFile,     // a file dropped on the window: its host path in `text`
    Wake,         // the descriptor given to WatchDescriptor is readable
    // The desktop's resolution changed (Dpi() gives the new one: a Wayland
    // window went to an output of another scale).  Where the host sizes
    // windows by it, every window's pixels already have their new size
    // (Pixels(), kept at the top-left) and QueryPosition its new place.
    ResolutionChanged,
  };
  Type type = Type::None;
  uint32_t window = 0;  // the HostWindow::Id() it belongs to; 0 = none

  // Key: the PM virtual key (VK_*, 0 when the key has none), the PC scan
  // code, the character the key gives without Shift when it gives one
  // (letters lower case, 0 otherwise), and the modifiers held.
  uint16_t virtualKey = 0;
  uint8_t scanCode = 0;
  uint8_t character = 0;
  uint16_t modifiers = 0;
  bool keyUp = false;
  bool repeat = false;
  // A key down the host reports for a key already held as one of the
  // program's windows gained the keyboard focus: not a press.
  bool heldAtFocus = false;

  std::string text;  // Text; DropFile

  // Mouse: position inside the window in surface coordinates; button 1 is
  // the first (left) button; clicks counts 2 for the second click of a
  // double click.
  int x = 0;
  int y = 0;
  int button = 0;
  bool buttonUp = false;
  int clicks = 1;
  // Wheel: notches turned, positive away from the user (up) and to the
  // right; with the modifiers held.
  int wheelX = 0;
  int wheelY = 0;

  int width = 0;   // Resized
  int height = 0;  // Resized
};

class HostWindow {
 public:
  virtual ~HostWindow() = default;
  virtual uint32_t Id() const = 0;
  // The window's pixels; the backend resizes it when the window's size
  // changes (SetSize or a host resize, reported by a Resized event),
  // keeping the pixels that stay, anchored at the top-left corner
  // (Surface::ResizeKeeping), so the window manager can keep what is still
  // valid after a resize.
  virtual Surface& Pixels() = 0;
  // Shows the changed part of the surface on the screen.  A backend may
  // gather what it is given and show it at the next Flush (or once a
  // display frame while drawing goes on).
  virtual void Present(const Box& changed) = 0;
  // Shows what Present gathered; the window manager calls it whenever its
  // queue has nothing waiting.
  virtual void Flush() {}
  virtual void SetTitle(const std::string& utf8) = 0;
  virtual void SetPosition(int x, int y) = 0;
  virtual void SetSize(int width, int height) = 0;
  // A backend may show a hidden window on the screen only at the next
  // Flush, with what was drawn and sized meanwhile.
  virtual void Show(bool visible) = 0;
  // To the front, with the keyboard focus; a minimised window is restored
  // first.  Show(true) restores a minimised window too.
  virtual void Raise() = 0;
  // Whether the user has minimised the window (it cannot be seen).
  virtual bool Minimized() const { return false; }
  // Brings back a window the user may have minimised without the host
  // saying so (a Wayland compositor tells no client): shown, at the front,
  // with the keyboard focus.
  virtual void ShowAgain() { Raise(); }
  // The host's decorations around the window as the host reports them.
  virtual FrameExtents Extents() const { return {}; }
  // Makes the window a dialog of `owner`'s (transient and modal for it: the
  // host keeps it above its owner); null for none.
  virtual void SetTransientFor(HostWindow* owner) = 0;
  virtual void SetIcon(const Surface& argbIcon, const Surface& mask) = 0;
  // The buttons and functions the host offers on a frame (not a dialog,
  // which never has minimise or maximise, nor a popup).
  virtual void SetDecorations(const Decorations&) {}
  // The window's position on the screen (host coordinates of its pixels'
  // top-left corner, inside the decorations).
  virtual void QueryPosition(int& x, int& y) const = 0;
};

struct ScreenInfo {
  int width = 1024;   // usable bounds of the screen (the desktop's work area)
  int height = 768;
  int dpiX = 96;
  int dpiY = 96;
  int x = 0;          // where the usable bounds start on the screen
  int y = 0;
};

struct ScreenDpi {
  int x = 96;
  int y = 96;
};

class Display {
 public:
  virtual ~Display() = default;
  virtual ScreenInfo Screen() const = 0;
  // The resolution Screen() reports, without the look at the work area
  // that Screen() may ask the host for: fonts and the sizes of window
  // parts want it at every turn.
  virtual ScreenDpi Dpi() const {
    const ScreenInfo screen = Screen();
    return {screen.dpiX, screen.dpiY};
  }
  virtual std::unique_ptr<HostWindow> CreateWindow(const WindowSpec& spec) = 0;
  // Waits at most timeoutMs (-1: no limit) for the next host event.
  // Returns false when none arrived in that time.
  virtual bool WaitEvent(Event& event, int timeoutMs) = 0;
  // The same wait for input that is on its way, while a paint is held for
  // it: the headless display gives what is queued and lets the time pass,
  // without asking its idle handler (a test's next step is not input).
  virtual bool WaitForInput(Event& event, int timeoutMs) { return WaitEvent(event, timeoutMs); }
  // The screen's refresh rate in hertz: a display frame's length.
  virtual int RefreshRate() { return 60; }
  virtual void SetCursor(Cursor cursor) = 0;
  // Takes in what the host has sent meanwhile, so that it sees the program
  // alive during a long operation (the desktop's liveness checks are
  // answered), and keeps the events for later WaitEvent calls, except the
  // Esc key, which asks to stop the operation: true when it was pressed
  // (the key is taken, so it does nothing else afterwards).
  virtual bool KeepAlive() { return false; }
  // The kinds of user input (kInput* bits) that the host has sent and
  // WaitEvent has not returned yet; reads what the host has sent meanwhile
  // when it knows of none.
  virtual uint16_t WaitingInput() = 0;
  // A host descriptor to wait on beside the host's events (-1: none):
  // while it is readable, WaitEvent gives a Wake event, once for each time
  // it becomes readable after the caller has read it empty.
  virtual void WatchDescriptor(int fd) = 0;
  virtual bool IsHeadless() const = 0;
  // Milliseconds of a monotonic clock, for timers and double clicks.  The
  // headless display keeps a virtual clock that only moves when the window
  // manager waits, so tests never depend on real time.
  virtual uint64_t NowMs() const;
  // The host clipboard's text (UTF-8), empty when it holds none, cut to
  // `atMost` bytes (a paste takes no more than its field holds); and
  // putting a text on it.
  virtual std::string ClipboardText(size_t atMost) const = 0;
  std::string ClipboardText() const { return ClipboardText(SIZE_MAX); }
  virtual void SetClipboardText(const std::string& utf8) = 0;
  // The program's selection on the desktop (X11's PRIMARY, which a middle
  // click pastes elsewhere): from now on its text is asked of `render`
  // when another program wants it; null gives it up.  Nothing where the
  // desktop has no such selection.
  virtual void SetPrimarySelection(std::function<std::string()> render) = 0;
  // The text another program would get for it now.
  virtual std::string PrimarySelectionText(size_t atMost) const = 0;
};

// The display in use, installed once at start (WinInitialize opens the SDL
// display unless a test installed the headless one first).
Display* CurrentDisplay();
void InstallDisplay(std::unique_ptr<Display> display);
std::unique_ptr<Display> ReleaseDisplay();

// The host display went away for good (the X server ended, a forwarded
// connection dropped).  EndForLostDisplay runs the hook (the window
// system's last words, which must not touch the display), writes the
// message to stderr and ends the process at once with kExitDisplayLost:
// no exit handlers, nothing more asked of the lost connection.
inline constexpr int kExitDisplayLost = 8;
using LostDisplayHook = void (*)();
void SetLostDisplayHook(LostDisplayHook hook);
[[noreturn]] void EndForLostDisplay(const std::string& message);

// Sets what the SDL desktop takes from the process's environment (the
// compose cache libX11 is offered).  Called before the process starts any
// thread: setenv beside a thread that reads the environment (fontconfig
// does, as it starts) is undefined.  Opening the display then changes the
// environment no more.
void PrepareSdlEnvironment();

// Opens the real desktop through SDL; on failure returns null and sets
// `error` to a message for the user.
std::unique_ptr<Display> OpenSdlDisplay(std::string& error);

}  // namespace display
