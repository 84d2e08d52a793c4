// Accelerator tables as handles: loaded from resources, made from memory,
// copied out, and set on a frame (whose table the keyboard translation
// reads, accelerators.h).  WinQueryAccelTable gives a new handle holding a
// copy of the frame's table; every handle lives until WinDestroyAccelTable.
#include <cstring>
#include <map>
#include <vector>

#include "platform/win/accelerators/accelerators.h"
#include "platform/win/controls/frame.h"
#include "platform/win/resources/resources.h"

namespace {

// The platform's table of accelerator handles.
struct AccelHandles {
  std::map<HACCEL, std::vector<ACCEL>> tables;
  // Counting starts at 1, so a table's handle differs from NULLHANDLE, and a destroyed table's
  // number is not handed out again by the counter.
  HACCEL next = 1;

  HACCEL Add(std::vector<ACCEL> table) {
    const HACCEL h = next++;
    tables.emplace(h, std::move(table));
    return h;
  }
  // The pointer stays good while other tables are added or erased, because map nodes do not move;
  // it ends with its own table's erasure.
  const std::vector<ACCEL>* Find(HACCEL h) const {
    const auto it = tables.find(h);
    return it != tables.end() ? &it->second : nullptr;
  }
};

AccelHandles& Handles() {
  static AccelHandles handles;
  return handles;
}

// The size of an ACCELTABLE holding count entries: the fixed part before aaccel plus the entries,
// so TableBytes(0) is the header alone.
size_t TableBytes(size_t count) { return offsetof(ACCELTABLE, aaccel) + count * sizeof(ACCEL); }

}  // namespace

// A missing resource and bytes that do not parse both give NULLHANDLE, and no handle is used up.
HACCEL WinLoadAccelTable(HAB /*hab*/, HMODULE hmod, USHORT idAccelTable) {
  const auto bytes = win::LoadResourceBytes(hmod, RT_ACCELTABLE, idAccelTable);
  if (!bytes) return NULLHANDLE;
  auto table = win::ParseAccelTable(bytes->data(), bytes->size());
  if (!table) return NULLHANDLE;
  return Handles().Add(std::move(*table));
}

HACCEL WinCreateAccelTable(HAB /*hab*/, const ACCELTABLE* pAccelTable) {
  if (pAccelTable == nullptr) return NULLHANDLE;
  // The entries are copied into the handle's own vector, so the caller may free or change its
  // table afterwards.
  const ACCEL* entries = pAccelTable->aaccel;
  return Handles().Add(std::vector<ACCEL>(entries, entries + pAccelTable->cAccel));
}

// With a null destination this returns the bytes a full copy needs; otherwise it returns the bytes
// written, and 0 for an unknown handle or a buffer smaller than the header.
USHORT WinCopyAccelTable(HACCEL haccel, PACCELTABLE pacctDst, USHORT cbCopyMax) {
  const std::vector<ACCEL>* table = Handles().Find(haccel);
  if (table == nullptr) return 0;
  const size_t need = TableBytes(table->size());
  if (pacctDst == nullptr) return static_cast<USHORT>(need);
  if (cbCopyMax < TableBytes(0)) return 0;
  // Only whole entries are copied: room for two and a half gives two. The header check above keeps
  // the subtraction from wrapping.
  const size_t count = std::min(table->size(), (cbCopyMax - TableBytes(0)) / sizeof(ACCEL));
  pacctDst->cAccel = static_cast<USHORT>(count);
  pacctDst->codepage = TEMPLATE_CODEPAGE;
  std::memcpy(pacctDst->aaccel, table->data(), count * sizeof(ACCEL));
  return static_cast<USHORT>(TableBytes(count));
}

HACCEL WinQueryAccelTable(HAB /*hab*/, HWND hwndFrame) {
  const controls::FrameState* state = controls::FrameStateOf(hwndFrame);
  if (state == nullptr || !state->hasAccelerators) return NULLHANDLE;
  return Handles().Add(state->accelerators);
}

BOOL WinSetAccelTable(HAB /*hab*/, HACCEL haccel, HWND hwndFrame) {
  controls::FrameState* state = controls::FrameStateOf(hwndFrame);
  if (state == nullptr) return FALSE;
  // NULLHANDLE takes the frame's table away; the flag is cleared too, since it is what the
  // translation and WinQueryAccelTable test.
  if (haccel == NULLHANDLE) {
    state->accelerators.clear();
    state->hasAccelerators = false;
    return TRUE;
  }
  const std::vector<ACCEL>* table = Handles().Find(haccel);
  if (table == nullptr) return FALSE;
  // The frame gets its own copy, so destroying the handle later leaves the frame's accelerators
  // working.
  state->accelerators = *table;
  state->hasAccelerators = true;
  return TRUE;
}

BOOL WinDestroyAccelTable(HACCEL haccel) { return Handles().tables.erase(haccel) != 0 ? TRUE : FALSE; }
