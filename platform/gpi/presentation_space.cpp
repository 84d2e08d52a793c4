/*
 * Keeps presentation spaces in one handle table and turns a handle into a clipped surface to draw
 * into. What it must know about windows comes through the callbacks set by InstallWindowPort;
 * without a drawTarget callback no target can be acquired. Drawing runs from AcquireDrawTarget to
 * FinishDrawing: outside a paint the touched box is presented at once, during one it is gathered
 * in the record until PresentPainted shows the union.
 */
#include "platform/gpi/presentation_space.h"

#include <algorithm>

#include "platform/common/handle_table.h"
#include "platform/gpi/colors.h"
#include "platform/gpi/window_port.h"

namespace gpi {

namespace {
common::HandleTable<PresentationSpace>& Spaces() {
  static common::HandleTable<PresentationSpace> table{common::HandleKind::Ps};
  return table;
}

WindowPort& Port() {
  static WindowPort port;
  return port;
}
}  // namespace

void InstallWindowPort(const WindowPort& port) { Port() = port; }

PresentationSpace* LookupPs(HPS hps) { return Spaces().Find(hps); }

HPS CreatePsForWindow(HWND window, HDC dc, bool cached) {
  auto ps = std::make_unique<PresentationSpace>();
  // Taken before the move, which leaves `ps` empty; the record is then filled in through this
  // pointer.
  PresentationSpace* raw = ps.get();
  raw->window = window;
  raw->dc = dc;
  raw->cached = cached;
  raw->handle = Spaces().Add(std::move(ps));
  return raw->handle;
}

void DestroyPs(HPS hps) { Spaces().Remove(hps); }

display::Pixel ColorToPixel(const PresentationSpace& ps, COLOR color, bool background) {
  // Negative values go to the default table even in RGB mode. The mask keeps the low 24 bits, so
  // 0x01FF8000 gives 0xFF8000.
  if (ps.rgbMode && color >= 0) return static_cast<display::Pixel>(color) & 0xFFFFFF;
  return DefaultTableColor(color, background);
}

display::Pixel CurrentColor(const PresentationSpace& ps) { return ColorToPixel(ps, ps.color, false); }

display::Pixel CurrentBackColor(const PresentationSpace& ps) {
  return ColorToPixel(ps, ps.backColor, true);
}

bool AcquireDrawTarget(HPS hps, DrawTarget& target) {
  PresentationSpace* ps = LookupPs(hps);
  if (!ps) return false;
  if (ps->window == NULLHANDLE || Port().drawTarget == nullptr) return false;
  // Outside a paint there is no region to cut by, and the target is worked out anew for each call.
  if (!ps->painting) return Port().drawTarget(ps->window, nullptr, target);
  // While painting, the window's place and the region stay as they are:
  // the target is worked out once per paint and copied for every call.
  if (!ps->paintTargetReady) {
    if (!Port().drawTarget(ps->window, &ps->paintClip, ps->paintTarget)) return false;
    ps->paintTargetReady = true;
  }
  // The clip is assigned into the caller's vector to reuse its storage, and `touched` starts empty
  // so that each call reports its own changes alone.
  target.surface = ps->paintTarget.surface;
  target.originX = ps->paintTarget.originX;
  target.originBottom = ps->paintTarget.originBottom;
  target.clip.assign(ps->paintTarget.clip.begin(), ps->paintTarget.clip.end());
  target.touched = {};
  return true;
}

void FinishDrawing(HPS hps, const DrawTarget& target) {
  PresentationSpace* ps = LookupPs(hps);
  if (!ps || target.touched.Empty()) return;
  if (ps->painting) {
    ps->unpresented = ps->unpresented.Union(target.touched);
    return;
  }
  if (Port().present != nullptr) Port().present(ps->window, target.touched);
}

void PresentPainted(PresentationSpace& ps) {
  // Reset before the early return, so that even a paint that changed nothing leaves no stale
  // target for the next one.
  ps.paintTargetReady = false;  // the paint ends
  if (ps.unpresented.Empty()) return;
  if (Port().present != nullptr) Port().present(ps.window, ps.unpresented);
  ps.unpresented = {};
}

}  // namespace gpi

// ---- The GPI calls on the record ------------------------------------------

HPS GpiCreatePS(HAB, HDC hdc, PSIZEL, ULONG flOptions) {
  HWND window = NULLHANDLE;
  if (hdc != NULLHANDLE) {
    window = gpi::Port().windowOfDc != nullptr ? gpi::Port().windowOfDc(hdc) : NULLHANDLE;
    // A device context that belongs to no window is refused, whereas a null one yields a space
    // without a window.
    if (window == NULLHANDLE) return NULLHANDLE;
  }
  // Without GPIA_ASSOC the window is dropped though the device context is recorded, so
  // AcquireDrawTarget then fails.
  return gpi::CreatePsForWindow((flOptions & GPIA_ASSOC) ? window : NULLHANDLE, hdc, false);
}

BOOL GpiDestroyPS(HPS hps) {
  gpi::PresentationSpace* ps = gpi::LookupPs(hps);
  if (!ps) return FALSE;
  gpi::DestroyPs(hps);
  return TRUE;
}

BOOL GpiMove(HPS hps, PPOINTL pptl) {
  gpi::PresentationSpace* ps = gpi::LookupPs(hps);
  if (!ps || !pptl) return FALSE;
  ps->position = *pptl;
  return TRUE;
}

BOOL GpiQueryCurrentPosition(HPS hps, PPOINTL pptl) {
  gpi::PresentationSpace* ps = gpi::LookupPs(hps);
  if (!ps || !pptl) return FALSE;
  *pptl = ps->position;
  return TRUE;
}
