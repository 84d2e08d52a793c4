// The window manager's own tables: windows, classes, the message queue,
// focus, activation, capture, timers, hooks and the switch list.  There is
// one window system per process and one thread uses it.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/common/handle_table.h"
#include "platform/kernel/files/files.h"
#include "platform/win/host_waits.h"
#include "platform/win/window.h"
#include "pm/win.h"

namespace win {

struct Timer {
  HWND hwnd = NULLHANDLE;
  USHORT id = 0;
  uint64_t interval = 0;
  uint64_t due = 0;
};

struct SwitchEntry {
  SWCNTRL data{};
};

struct HelpHook {
  PFNHELPHOOK proc = nullptr;
};

// A file dropped on a top-level window, waiting to be asked for.
struct DroppedFile {
  HWND target = NULLHANDLE;
  std::string hostPath;
};

// The descriptors waited on beside the host's events (host_waits.h).
struct HostWaits {
  struct Wait {
    int fd = -1;
    void (*take)() = nullptr;
  };
  int epoll = -1;
  Wait waits[kHostWaits];
};

// WinWatchFile: the watch and the window told of its changes, when the
// last WM_FILECHANGED was posted, whether changes taken since wait for the
// next display frame to be posted, and when a watch the host tells nothing
// of is checked next.  A slot without a watch is free.
struct FileWatching {
  std::unique_ptr<vexlor::kernel::FileWatch> watch;
  HWND watcher = NULLHANDLE;
  std::optional<uint64_t> postedAt;  // none since the watch began
  bool held = false;
  std::optional<uint64_t> checkDue;
};

struct Anchor {};
struct QueueRecord {};

struct WindowSystem {
  common::HandleTable<Window> windows{common::HandleKind::Window};
  common::HandleTable<Anchor> anchors{common::HandleKind::Anchor};
  common::HandleTable<QueueRecord> queues{common::HandleKind::Queue};
  common::HandleTable<SwitchEntry> switchEntries{common::HandleKind::Switch};
  std::map<std::string, std::unique_ptr<WindowClass>> classes;

  HAB hab = NULLHANDLE;
  HMQ hmq = NULLHANDLE;

  std::vector<HWND> topLevels;  // z-order of the desktop's children, front first
  HWND focus = NULLHANDLE;
  HWND active = NULLHANDLE;  // the active top-level window
  HWND capture = NULLHANDLE;

  std::deque<QMSG> posted;  // posted messages and translated input, in order
  std::vector<Timer> timers;
  std::vector<HelpHook> helpHooks;  // the latest first

  // Mouse: the last button-1 press, for double clicks.
  HWND lastDownWindow = NULLHANDLE;
  uint64_t lastDownTime = 0;
  LONG lastDownX = 0;
  LONG lastDownY = 0;
  bool lastDownWasDouble = false;
  // Keyboard: Alt pressed with no other key since; the character a key gave
  // by itself when no text followed it (the text, if it comes late, is
  // then not given again).
  bool altAlone = false;
  USHORT charFromKey = 0;
  // A display event taken for look-ahead and put back.
  std::optional<display::Event> heldBack;
  HPOINTER pointer = 0;
  // WinWatchFile: a window's watch in each slot that holds one.
  std::array<FileWatching, kFileWatches> fileWatches;
  // When the program's last host window with the host's keyboard focus
  // lost it while a menu was active; none once one of them gains it.
  std::optional<uint64_t> hostFocusLeftAt;
  HostWaits waits;
  // Paint pacing (paint_pacing.h): when the last WM_PAINT was sent, and
  // whether a press (key, button, wheel) has arrived since.
  std::optional<uint64_t> paintedAt;
  bool pressSincePaint = false;
  // Files dropped and not yet asked for, oldest first.
  std::deque<DroppedFile> droppedFiles;
  // The display's resolution the windows are sized for (at WinInitialize,
  // and again at each change).
  display::ScreenDpi laidOutDpi;
};

WindowSystem& System();
// True between WinInitialize and WinTerminate.
bool Initialized();

// The window record of a live handle, or null (stale, destroyed, a special
// handle such as HWND_DESKTOP, or not a window at all).
Window* FindWindow(HWND hwnd);

// The class record for a class name as WinRegisterClass and WinCreateWindow
// take it (a string or one of the WC_ values).
std::string ClassKey(PCSZ className);
const WindowClass* FindClass(PCSZ className);

// The current time in milliseconds, from the display's clock.
uint64_t Now();

}  // namespace win
