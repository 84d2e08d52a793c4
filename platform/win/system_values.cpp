// System values, system colours, system pointers and the alarm.
#include "platform/gpi/colors.h"
#include "platform/kernel/sound/sound.h"
#include "platform/win/window_system.h"

namespace {

display::ScreenInfo Screen() {
  if (display::Display* d = display::CurrentDisplay()) return d->Screen();
  return {};
}

display::ScreenDpi Dpi() {
  if (display::Display* d = display::CurrentDisplay()) return d->Dpi();
  return {};
}

// System pointers are small handle values naming the host cursor.
constexpr HPOINTER kPointerBase = 0x0F000000;

display::Cursor CursorOf(SHORT iptr) {
  switch (iptr) {
    case SPTR_WAIT: return display::Cursor::Wait;
    case SPTR_TEXT: return display::Cursor::Text;
    case SPTR_MOVE: return display::Cursor::Move;
    case SPTR_SIZE: return display::Cursor::Size;
    default: return display::Cursor::Arrow;
  }
}

// Chrome sizes are pixels at 96 dpi; they grow with the display's
// resolution as the fonts do, so a HiDPI screen shows the same physical size.
LONG Scaled(LONG pixelsAt96, int dpi) { return dpi > 96 ? (pixelsAt96 * dpi + 48) / 96 : pixelsAt96; }
LONG ScaledX(LONG pixelsAt96) { return Scaled(pixelsAt96, Dpi().x); }
LONG ScaledY(LONG pixelsAt96) { return Scaled(pixelsAt96, Dpi().y); }

}  // namespace

LONG WinQuerySysValue(HWND, SHORT iSysValue) {
  switch (iSysValue) {
    case SV_SWAPBUTTON: return 0;
    case SV_DBLCLKTIME: return 500;
    case SV_CXDBLCLK: return ScaledX(4);
    case SV_CYDBLCLK: return ScaledY(4);
    case SV_CXSIZEBORDER: return ScaledX(4);
    case SV_CYSIZEBORDER: return ScaledY(4);
    case SV_ALARM: return 1;
    case SV_CURSORRATE: return 500;
    case SV_FIRSTSCROLLRATE: return 300;
    case SV_SCROLLRATE: return 60;
    case SV_CXSCREEN: return Screen().width;
    case SV_CYSCREEN: return Screen().height;
    case SV_CXVSCROLL:
    case SV_CXHSCROLLARROW: return ScaledX(16);
    case SV_CYHSCROLL:
    case SV_CYVSCROLLARROW: return ScaledY(16);
    case SV_CXBORDER: return ScaledX(1);
    case SV_CYBORDER: return ScaledY(1);
    case SV_CYTITLEBAR: return ScaledY(20);
    case SV_CYVSLIDER: return ScaledY(12);
    case SV_CXHSLIDER: return ScaledX(12);
    case SV_CYMENU: return ScaledY(20);
    case SV_CXICON:
    case SV_CYICON:
    case SV_CXPOINTER:
    case SV_CYPOINTER: return 32;
    default: return 0;
  }
}

COLOR WinQuerySysColor(HWND, COLOR clr, LONG) {
  return static_cast<COLOR>(gpi::SystemColor(clr));
}

HPOINTER WinQuerySysPointer(HWND, SHORT iptr, BOOL) {
  if (iptr < SPTR_ARROW || iptr > SPTR_MOVE) return NULLHANDLE;
  return kPointerBase + static_cast<HPOINTER>(iptr);
}

BOOL WinSetPointer(HWND, HPOINTER hptrNew) {
  if (hptrNew != NULLHANDLE && (hptrNew < kPointerBase + SPTR_ARROW || hptrNew > kPointerBase + SPTR_MOVE))
    return FALSE;
  win::System().pointer = hptrNew;
  if (display::Display* d = display::CurrentDisplay())
    d->SetCursor(CursorOf(hptrNew == NULLHANDLE ? SPTR_ARROW : static_cast<SHORT>(hptrNew - kPointerBase)));
  return TRUE;
}

// The alarms are short tones through the kernel's sound service (the
// headless display's recorder keeps them).
BOOL WinAlarm(HWND, USHORT rgfType) {
  switch (rgfType) {
    case WA_ERROR: vexlor::kernel::PlayTone(440, 120); return TRUE;
    case WA_WARNING: vexlor::kernel::PlayTone(660, 100); return TRUE;
    case WA_NOTE: vexlor::kernel::PlayTone(880, 80); return TRUE;
    default: return FALSE;
  }
}
