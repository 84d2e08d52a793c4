#include "platform/gpi/presentation_space.h"

#include <algorithm>

#include "platform/gpi/colors.h"
#include "platform/win/handle_table.h"
#include "platform/win/window_dc.h"
#include "platform/win/window_surface.h"
#include "platform/win/window_system.h"

namespace gpi {

namespace {
win::HandleTable<PresentationSpace>& Spaces() {
  static win::HandleTable<PresentationSpace> table{win::HandleKind::Ps};
  return table;
}
}  // namespace

PresentationSpace* LookupPs(HPS hps) { return Spaces().Find(hps); }

HPS CreatePsForWindow(HWND window, HDC dc, bool cached) {
  auto ps = std::make_unique<PresentationSpace>();
  PresentationSpace* raw = ps.get();
  raw->window = window;
  raw->dc = dc;
  raw->cached = cached;
  raw->handle = Spaces().Add(std::move(ps));
  return raw->handle;
}

void DestroyPs(HPS hps) { Spaces().Remove(hps); }

display::Pixel ColorToPixel(const PresentationSpace& ps, COLOR color, bool background) {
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
  win::Window* w = win::FindWindow(ps->window);
  if (!w) return false;
  return win::WindowDrawTarget(*w, ps->painting ? &ps->paintClip : nullptr, target);
}

void FinishDrawing(HPS hps, const DrawTarget& target) {
  PresentationSpace* ps = LookupPs(hps);
  if (!ps || target.touched.Empty()) return;
  if (ps->painting) {
    const display::Box& t = target.touched;
    display::Box& u = ps->unpresented;
    u = u.Empty() ? t
                  : display::Box{std::min(u.left, t.left), std::min(u.top, t.top), std::max(u.right, t.right),
                                 std::max(u.bottom, t.bottom)};
    return;
  }
  if (win::Window* w = win::FindWindow(ps->window)) win::PresentWindow(*w, target.touched);
}

void PresentPainted(PresentationSpace& ps) {
  if (ps.unpresented.Empty()) return;
  if (win::Window* w = win::FindWindow(ps.window)) win::PresentWindow(*w, ps.unpresented);
  ps.unpresented = {};
}

}  // namespace gpi

// ---- The GPI calls on the record ------------------------------------------

HPS GpiCreatePS(HAB, HDC hdc, PSIZEL, ULONG flOptions) {
  HWND window = NULLHANDLE;
  if (hdc != NULLHANDLE) {
    window = win::WindowOfDc(hdc);
    if (window == NULLHANDLE) return NULLHANDLE;
  }
  HPS hps = gpi::CreatePsForWindow((flOptions & GPIA_ASSOC) ? window : NULLHANDLE, hdc, false);
  if (win::Window* w = win::FindWindow(window); w && (flOptions & GPIA_ASSOC)) w->microPs = hps;
  return hps;
}

BOOL GpiDestroyPS(HPS hps) {
  gpi::PresentationSpace* ps = gpi::LookupPs(hps);
  if (!ps) return FALSE;
  if (win::Window* w = win::FindWindow(ps->window); w && w->microPs == hps) w->microPs = NULLHANDLE;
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
