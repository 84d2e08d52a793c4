// Window words: the cbWindowData bytes of the class, and the id and style
// at their negative indexes.  Pointers are kept at full host width whatever
// the byte count.
#include <cstring>

#include "platform/win/window_system.h"

namespace {

bool InData(const win::Window& w, SHORT index, size_t size) {
  return index >= 0 && static_cast<size_t>(index) + size <= w.words.size();
}

// The word of type T at `index`: the window's own field (read by `field`)
// at its negative index `special`, else bytes of the window data; 0 for no
// window or an index outside the data.
template <class T, class Field>
T QueryWord(HWND hwnd, SHORT index, SHORT special, Field field) {
  const win::Window* w = win::FindWindow(hwnd);
  if (!w) return 0;
  if (index == special) return field(*w);
  if (!InData(*w, index, sizeof(T))) return 0;
  T value;
  std::memcpy(&value, w->words.data() + index, sizeof value);
  return value;
}

// Sets the word of type T at `index` (the field at `special` through
// `store`); FALSE for no window or an index outside the data.
template <class T, class Store>
BOOL SetWord(HWND hwnd, SHORT index, T value, SHORT special, Store store) {
  win::Window* w = win::FindWindow(hwnd);
  if (!w) return FALSE;
  if (index == special) {
    store(*w, value);
    return TRUE;
  }
  if (!InData(*w, index, sizeof(T))) return FALSE;
  std::memcpy(w->words.data() + index, &value, sizeof value);
  return TRUE;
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
  return QueryWord<USHORT>(hwnd, index, QWS_ID, [](const win::Window& w) { return w.id; });
}

BOOL WinSetWindowUShort(HWND hwnd, SHORT index, USHORT us) {
  return SetWord(hwnd, index, us, QWS_ID, [](win::Window& w, USHORT id) { w.id = id; });
}

ULONG WinQueryWindowULong(HWND hwnd, SHORT index) {
  return QueryWord<ULONG>(hwnd, index, QWL_STYLE, [](const win::Window& w) { return w.style; });
}

BOOL WinSetWindowULong(HWND hwnd, SHORT index, ULONG ul) {
  return SetWord(hwnd, index, ul, QWL_STYLE, [](win::Window& w, ULONG style) {
    // Visibility and enabling change through their own calls.
    w.style = (style & ~(WS_VISIBLE | WS_DISABLED)) | (w.style & (WS_VISIBLE | WS_DISABLED));
  });
}
