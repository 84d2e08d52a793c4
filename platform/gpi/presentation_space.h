// The presentation-space record behind an HPS, and the way drawing code gets
// at the pixels a presentation space may touch.
//
// A presentation space is associated with one window (through the window's
// device context for a micro PS, or directly for the cached ones handed out
// by WinGetPS and WinBeginPaint).  Drawing code does:
//
//   gpi::DrawTarget target;
//   if (!gpi::AcquireDrawTarget(hps, target)) return FALSE;
//   ... draw into target.surface, only inside target.clip, Touch() what changed ...
//   gpi::FinishDrawing(hps, target);   // presents the touched box
//
// The clip is the window's visible area (its own rectangle cut by its
// ancestors, minus its visible children and the siblings above it), cut
// further to the update region while the PS is between WinBeginPaint and
// WinEndPaint.  A hidden window, or one whose updates are disabled, gives an
// empty clip: drawing then changes nothing and still succeeds.
#pragma once

#include <vector>

#include "platform/display/surface.h"
#include "platform/gpi/draw_target.h"
#include "platform/gpi/text_engine.h"
#include "pm/gpi.h"
#include "pm/win.h"

namespace gpi {

struct PresentationSpace {
  HPS handle = NULLHANDLE;
  HWND window = NULLHANDLE;  // the window drawn into; NULLHANDLE for none
  HDC dc = NULLHANDLE;       // the device context of a micro PS
  bool cached = false;       // from WinGetPS or WinBeginPaint(.., NULLHANDLE, ..)
  bool rgbMode = false;      // GpiCreateLogColorTable(LCOLF_RGB): colours are 0xRRGGBB
  COLOR color = CLR_DEFAULT;
  COLOR backColor = CLR_DEFAULT;
  POINTL position{0, 0};  // the current position, window coordinates
  PsFonts fonts;
  // Between WinBeginPaint and WinEndPaint: the region being painted, as
  // non-overlapping rectangles in window coordinates.
  bool painting = false;
  std::vector<RECTL> paintClip;
  HWND windowBeforePaint = NULLHANDLE;  // `window` from before WinBeginPaint
  // While painting, what drawing changed; presented once at WinEndPaint.
  display::Box unpresented;
  // Where strings and rectangles are drawn, filled afresh for every call
  // (its clip list keeps its room, so drawing allocates nothing).
  DrawTarget scratchTarget;
  // The target of the paint under way, worked out at its first drawing.
  DrawTarget paintTarget;
  bool paintTargetReady = false;
};

// The record of a live presentation space, or null for a stale handle.
PresentationSpace* LookupPs(HPS hps);

// Creates a presentation space for `window` (cached = released by
// WinReleasePS / WinEndPaint).  Returns its handle.
HPS CreatePsForWindow(HWND window, HDC dc, bool cached);
void DestroyPs(HPS hps);

// The RGB pixel value of a colour in this presentation space: an index of
// the default colour table, a SYSCLR_ value, or (in RGB mode) 0xRRGGBB.
display::Pixel ColorToPixel(const PresentationSpace& ps, COLOR color, bool background = false);
// The current foreground and background colours as pixels.
display::Pixel CurrentColor(const PresentationSpace& ps);
display::Pixel CurrentBackColor(const PresentationSpace& ps);

// Fills `target` with the surface, clip and origin of the presentation
// space's window.  False for a stale handle or a PS without a window.
bool AcquireDrawTarget(HPS hps, DrawTarget& target);
// Shows the touched part of the target on the screen (while painting, at
// WinEndPaint, all at once).
void FinishDrawing(HPS hps, const DrawTarget& target);
// Presents what the painting of a presentation space has changed.
void PresentPainted(PresentationSpace& ps);

}  // namespace gpi
