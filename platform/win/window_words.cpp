// Window words: the cbWindowData bytes of the class, and the id and style
// at their negative indexes.  Pointers are kept at full host width whatever
// the byte count.
#include <cstring>

#include "platform/win/window_system.h"

namespace {

bool InData(const win::Window& w, SHORT index, size_t size) {
  return index >= 0 && static_cast<size_t>(index) + size <= w.words.size();
}

}  // namespace

PVOID WinQueryWindowPtr(HWND hwnd, SHORT index) {
  win::Window* w = win::FindWindow(hwnd);
  if (!w || index < 0 || static_cast<size_t>(index) >= w->words.size()) return nullptr;
  auto it = w->pointerWords.find(index);
  return it == w->pointerWords.end() ? nullptr : it->second;
}

BOOL WinSetWindowPtr(HWND hwnd, SHORT index, PVOID p) {
  win::Window* w = win::FindWindow(hwnd);
  if (!w || index < 0 || static_cast<size_t>(index) >= w->words.size()) return FALSE;
  w->pointerWords[index] = p;
  return TRUE;
}

USHORT WinQueryWindowUShort(HWND hwnd, SHORT index) {
  win::Window* w = win::FindWindow(hwnd);
  if (!w) return 0;
  if (index == QWS_ID) return w->id;
  if (!InData(*w, index, sizeof(USHORT))) return 0;
  USHORT v;
  std::memcpy(&v, w->words.data() + index, sizeof v);
  return v;
}

BOOL WinSetWindowUShort(HWND hwnd, SHORT index, USHORT us) {
  win::Window* w = win::FindWindow(hwnd);
  if (!w) return FALSE;
  if (index == QWS_ID) {
    w->id = us;
    return TRUE;
  }
  if (!InData(*w, index, sizeof(USHORT))) return FALSE;
  std::memcpy(w->words.data() + index, &us, sizeof us);
  return TRUE;
}

ULONG WinQueryWindowULong(HWND hwnd, SHORT index) {
  win::Window* w = win::FindWindow(hwnd);
  if (!w) return 0;
  if (index == QWL_STYLE) return w->style;
  if (!InData(*w, index, sizeof(ULONG))) return 0;
  ULONG v;
  std::memcpy(&v, w->words.data() + index, sizeof v);
  return v;
}

BOOL WinSetWindowULong(HWND hwnd, SHORT index, ULONG ul) {
  win::Window* w = win::FindWindow(hwnd);
  if (!w) return FALSE;
  if (index == QWL_STYLE) {
    // Visibility and enabling change through their own calls.
    w->style = (ul & ~(WS_VISIBLE | WS_DISABLED)) | (w->style & (WS_VISIBLE | WS_DISABLED));
    return TRUE;
  }
  if (!InData(*w, index, sizeof(ULONG))) return FALSE;
  std::memcpy(w->words.data() + index, &ul, sizeof ul);
  return TRUE;
}
