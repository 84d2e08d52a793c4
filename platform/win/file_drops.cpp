#include "platform/win/file_drops.h"

#include <algorithm>
#include <cstring>

#include "platform/win/host_windows.h"
#include "platform/win/queue.h"
#include "platform/win/window_system.h"
#include "pm/host.h"

namespace win {

namespace {

// The top-level window a drop went to: the one the host names, else (a
// host that names none) the active frame.
Window* DropTarget(uint32_t hostId) {
  if (Window* top = TopLevelOfHost(hostId)) return top;
  return FindWindow(System().active);
}

}  // namespace

void HandleDroppedFile(const display::Event& event) {
  Window* top = DropTarget(event.window);
  // A frame under a modal dialog takes no drops, as it takes no clicks.
  if (!top || top->Disabled() || event.text.empty()) return;
  HWND target = WinWindowFromID(top->handle, FID_CLIENT);
  if (target == NULLHANDLE) target = top->handle;
  System().droppedFiles.push_back({target, event.text});
  Enqueue(target, WM_DROPFILE, nullptr, nullptr);
}

}  // namespace win

USHORT WinQueryDroppedFile(HWND hwnd, PSZ buf, USHORT size) {
  if (!win::Initialized() || buf == nullptr || size == 0) return 0;
  auto& dropped = win::System().droppedFiles;
  // The first match is the oldest, so several drops on one window come out in the order they were
  // made.
  const auto it = std::find_if(dropped.begin(), dropped.end(), [hwnd](const win::DroppedFile& f) { return f.target == hwnd; });
  if (it == dropped.end()) return 0;
  // One byte is kept for the terminator: with size 10, a 12-byte path is cut to 9 bytes.
  const size_t length = std::min<size_t>(it->hostPath.size(), size - 1u);
  std::memcpy(buf, it->hostPath.data(), length);
  buf[length] = '\0';
  dropped.erase(it);
  return static_cast<USHORT>(length);
}
