// Window manager services: anchor block and message queue, windows and
// classes, painting, frames, menus, accelerators, scroll bars, message boxes,
// hooks, profile, switch list, system values, colours and pointers.
//
// One thread and one queue.  WinSendMsg calls the window procedure at once;
// WinPostMsg queues; WM_PAINT is produced only when no posted message waits.
// Coordinates are pixels with y counted upward from a window's bottom edge;
// rectangles exclude their right and top edges.
//
// Paint-now and deferred calls: WinInvalidateRect and WinScrollWindow only
// mark areas (they paint later, at WM_PAINT); WinUpdateWindow paints at once;
// WinFillRect, WinInvertRect and WinDrawText draw at once into the window's
// pixels through a presentation space.
#pragma once

#include "pm/templates.h"
#include "pm/types.h"

using HRGN = LHANDLE;

// ---- Special window handles ---------------------------------------------
inline constexpr HWND HWND_DESKTOP = 1;
inline constexpr HWND HWND_OBJECT = 2;
// HWND_TOP and HWND_BOTTOM are places in the sibling order, meant for the hwndInsertBehind
// argument of WinCreateWindow and WinSetWindowPos. They are not windows that could take a message.
inline constexpr HWND HWND_TOP = 3;
inline constexpr HWND HWND_BOTTOM = 4;

// ---- Messages ------------------------------------------------------------
inline constexpr USHORT WM_NULL = 0x0000;
inline constexpr USHORT WM_CREATE = 0x0001;
inline constexpr USHORT WM_DESTROY = 0x0002;
inline constexpr USHORT WM_ENABLE = 0x0004;
inline constexpr USHORT WM_SHOW = 0x0005;
inline constexpr USHORT WM_MOVE = 0x0006;
inline constexpr USHORT WM_SIZE = 0x0007;
inline constexpr USHORT WM_ADJUSTWINDOWPOS = 0x0008;
inline constexpr USHORT WM_CALCVALIDRECTS = 0x0009;
inline constexpr USHORT WM_SETWINDOWPARAMS = 0x000A;
inline constexpr USHORT WM_QUERYWINDOWPARAMS = 0x000B;
inline constexpr USHORT WM_ACTIVATE = 0x000D;
inline constexpr USHORT WM_SETFOCUS = 0x000F;
inline constexpr USHORT WM_COMMAND = 0x0020;
inline constexpr USHORT WM_SYSCOMMAND = 0x0021;
inline constexpr USHORT WM_HELP = 0x0022;
inline constexpr USHORT WM_PAINT = 0x0023;
inline constexpr USHORT WM_TIMER = 0x0024;
inline constexpr USHORT WM_CLOSE = 0x0029;
inline constexpr USHORT WM_QUIT = 0x002A;
// The system values changed, and with them the display's font resolution
// (the desktop moved the windows to a screen of another resolution): sent
// to every frame window, which passes it on to its frame controls and
// client and lays itself out again.  mp1, mp2: the first and last SV_*
// value that may differ.
inline constexpr USHORT WM_SYSVALUECHANGED = 0x002D;
inline constexpr USHORT WM_CONTROL = 0x0030;
inline constexpr USHORT WM_VSCROLL = 0x0031;
inline constexpr USHORT WM_HSCROLL = 0x0032;
inline constexpr USHORT WM_INITMENU = 0x0033;
inline constexpr USHORT WM_MENUSELECT = 0x0034;
inline constexpr USHORT WM_MENUEND = 0x0035;
inline constexpr USHORT WM_INITDLG = 0x003B;
// Sent to the client windows when the session ends under the program (the
// display went away): the last chance to save what the program keeps.
inline constexpr USHORT WM_SAVEAPPLICATION = 0x003E;
// Frame formatting.  WM_UPDATEFRAME asks a frame to lay out its controls
// again (after one was added or removed).  The frame lays them out by
// sending itself WM_QUERYFRAMECTLCOUNT (the answer: how many frame controls
// it has) and WM_FORMATFRAME (mp1: an array of that many SWPs to fill;
// mp2: a PRECTL that holds the frame rectangle to lay out, in the frame's
// window coordinates, on entry and the client's rectangle on return; the
// answer: how many SWPs were filled), and then places them with
// WinSetMultWindowPos.  A program adds controls of its own to a frame by
// subclassing it: it adds its count to the frame's answer to
// WM_QUERYFRAMECTLCOUNT and, after the frame's WM_FORMATFRAME, moves the
// frame's controls aside and appends its own SWPs.  WM_CALCFRAMERECT (mp1:
// a PRECTL; mp2: TRUE to turn a frame rectangle into its client's, FALSE
// for the reverse) is answered from the same formatting (WinCalcFrameRect).
inline constexpr USHORT WM_FORMATFRAME = 0x0041;
inline constexpr USHORT WM_UPDATEFRAME = 0x0042;
inline constexpr USHORT WM_CALCFRAMERECT = 0x0053;
inline constexpr USHORT WM_QUERYFRAMECTLCOUNT = 0x0059;
inline constexpr USHORT WM_MOUSEMOVE = 0x0070;
inline constexpr USHORT WM_BUTTON1DOWN = 0x0071;
inline constexpr USHORT WM_BUTTON1UP = 0x0072;
inline constexpr USHORT WM_BUTTON1DBLCLK = 0x0073;
inline constexpr USHORT WM_BUTTON2DOWN = 0x0074;
inline constexpr USHORT WM_BUTTON2UP = 0x0075;
inline constexpr USHORT WM_BUTTON2DBLCLK = 0x0076;
inline constexpr USHORT WM_CHAR = 0x007A;
// A program numbers its own messages from here up. The system's ids lie below, those of the
// controls (0x0120 to 0x0193 and on) and the platform's WM_FILECHANGED (0x0F80) and WM_DROPFILE
// (0x0F81) included.
inline constexpr USHORT WM_USER = 0x1000;

// WM_CALCVALIDRECTS answers.
inline constexpr USHORT CVR_ALIGNLEFT = 0x0001;
// A horizontal and a vertical edge are combined to name the corner at which the old pixels are
// kept: CVR_ALIGNLEFT | CVR_ALIGNTOP is 0x0009, the top-left corner. Since y counts upward, top
// and bottom are not the same as the origin's side.
inline constexpr USHORT CVR_ALIGNBOTTOM = 0x0002;
inline constexpr USHORT CVR_ALIGNRIGHT = 0x0004;
inline constexpr USHORT CVR_ALIGNTOP = 0x0008;
inline constexpr USHORT CVR_REDRAW = 0x0010;

// WM_COMMAND sources (SHORT1FROMMP(mp2)).
inline constexpr USHORT CMDSRC_PUSHBUTTON = 1;
inline constexpr USHORT CMDSRC_MENU = 2;
inline constexpr USHORT CMDSRC_ACCELERATOR = 3;
inline constexpr USHORT CMDSRC_OTHER = 0;

// System commands (WM_SYSCOMMAND).
inline constexpr USHORT SC_CLOSE = 0x8004;

// ---- Message queue -------------------------------------------------------
struct QMSG {
  // The first four members are the arguments of a PFNWP in the same order. The time and the
  // pointer position are not among those arguments, so a window procedure does not get them from
  // its call.
  HWND hwnd;
  USHORT msg;
  MPARAM mp1;
  MPARAM mp2;
  ULONG time;
  POINTL ptl;
};
using PQMSG = QMSG*;

inline constexpr USHORT QS_KEY = 0x0001;
inline constexpr USHORT QS_MOUSEBUTTON = 0x0002;
inline constexpr USHORT QS_MOUSEMOVE = 0x0004;
// Both mouse bits together (0x0002 | 0x0004), so a test with & is true for either kind. Compare
// the masked value with 0x0006 to require both.
inline constexpr USHORT QS_MOUSE = 0x0006;
inline constexpr USHORT QS_TIMER = 0x0008;
inline constexpr USHORT QS_PAINT = 0x0010;
inline constexpr USHORT QS_POSTMSG = 0x0020;

// Leaves the message in the queue, so the next look finds the same one again; a loop that peeks
// this way must also take messages out, or it never gets past the first. The value is 0 and cannot
// be tested as a bit.
inline constexpr USHORT PM_NOREMOVE = 0x0000;
inline constexpr USHORT PM_REMOVE = 0x0001;

using PFNWP = MRESULT (*)(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);

// The anchor block comes first, then the message queue made with it, then the windows. The end
// runs the other way: windows, WinDestroyMsgQueue, WinTerminate.
HAB WinInitialize(USHORT fsOptions);
BOOL WinTerminate(HAB hab);
HMQ WinCreateMsgQueue(HAB hab, SHORT cmsg);
BOOL WinDestroyMsgQueue(HMQ hmq);
// The result is FALSE for WM_QUIT and TRUE for other messages. Filter values of 0 and 0 let every
// message number through; a narrower range leaves the rest waiting in the queue.
BOOL WinGetMsg(HAB hab, PQMSG pqmsg, HWND hwndFilter, USHORT msgFilterFirst, USHORT msgFilterLast);
BOOL WinPeekMsg(HAB hab, PQMSG pqmsg, HWND hwndFilter, USHORT msgFilterFirst, USHORT msgFilterLast,
                USHORT fs);
MRESULT WinDispatchMsg(HAB hab, PQMSG pqmsg);
// The kinds of messages waiting (low word, QS_* bits), the host's input not
// yet read included; the high word repeats them.
ULONG WinQueryQueueStatus(HWND hwndDesktop);
// Returns before the message is handled, so memory that mp1 or mp2 points to must live on until
// then. With WinSendMsg a local buffer is enough, since the window procedure has finished when the
// call returns.
BOOL WinPostMsg(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
MRESULT WinSendMsg(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
// A window procedure passes on the messages it does not handle and returns this call's result, so
// that the standard behaviour of the window is kept.
MRESULT WinDefWindowProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);

// ---- Window classes and windows -----------------------------------------
inline constexpr ULONG CS_MOVENOTIFY = 0x00000001;
inline constexpr ULONG CS_SIZEREDRAW = 0x00000004;
inline constexpr ULONG CS_HITTEST = 0x00000008;
inline constexpr ULONG CS_PUBLIC = 0x00000010;
inline constexpr ULONG CS_FRAME = 0x00000020;
// From here the CS_ bits have the same values as the WS_ bits of the same names (CS_CLIPCHILDREN
// and WS_CLIPCHILDREN are both 0x20000000). The class bits above have no such twin, so a change to
// one side of a pair must be made on the other.
inline constexpr ULONG CS_CLIPCHILDREN = 0x20000000;
inline constexpr ULONG CS_CLIPSIBLINGS = 0x10000000;
inline constexpr ULONG CS_PARENTCLIP = 0x08000000;
inline constexpr ULONG CS_SAVEBITS = 0x04000000;
inline constexpr ULONG CS_SYNCPAINT = 0x02000000;

// The WS_ bits all lie in the high word of the style. The low word belongs to the window's class,
// which is why BS_DEFAULT, ES_MARGIN or DT_ flags can be ORed in without touching them.
inline constexpr ULONG WS_VISIBLE = 0x80000000;
inline constexpr ULONG WS_DISABLED = 0x40000000;
inline constexpr ULONG WS_CLIPCHILDREN = 0x20000000;
inline constexpr ULONG WS_CLIPSIBLINGS = 0x10000000;
inline constexpr ULONG WS_PARENTCLIP = 0x08000000;
inline constexpr ULONG WS_SAVEBITS = 0x04000000;
inline constexpr ULONG WS_SYNCPAINT = 0x02000000;
inline constexpr ULONG WS_MINIMIZED = 0x01000000;
inline constexpr ULONG WS_MAXIMIZED = 0x00800000;
// Marks the first control of a group, which reaches up to the next control with this bit; the
// arrow keys move inside a group and the tab key moves between WS_TABSTOP controls.
inline constexpr ULONG WS_GROUP = 0x00010000;
inline constexpr ULONG WS_TABSTOP = 0x00020000;

// Predefined (system) classes.
inline const PCSZ WC_FRAME = reinterpret_cast<PCSZ>(uintptr_t{0xFFFF0001});
// These are numbers carried in a pointer and not addresses of names: they may be compared, but
// reading one as a string would access a meaningless address. They are const and not constexpr
// because a constant expression may not contain reinterpret_cast, so they cannot serve as case
// labels either.
inline const PCSZ WC_BUTTON = reinterpret_cast<PCSZ>(uintptr_t{0xFFFF0003});
inline const PCSZ WC_MENU = reinterpret_cast<PCSZ>(uintptr_t{0xFFFF0004});
inline const PCSZ WC_STATIC = reinterpret_cast<PCSZ>(uintptr_t{0xFFFF0005});
inline const PCSZ WC_ENTRYFIELD = reinterpret_cast<PCSZ>(uintptr_t{0xFFFF0006});
inline const PCSZ WC_LISTBOX = reinterpret_cast<PCSZ>(uintptr_t{0xFFFF0007});
inline const PCSZ WC_SCROLLBAR = reinterpret_cast<PCSZ>(uintptr_t{0xFFFF0008});
inline const PCSZ WC_TITLEBAR = reinterpret_cast<PCSZ>(uintptr_t{0xFFFF0009});

BOOL WinRegisterClass(HAB hab, PCSZ pszClassName, PFNWP pfnWndProc, ULONG flStyle, USHORT cbWindowData);
HWND WinCreateWindow(HWND hwndParent, PCSZ pszClass, PCSZ pszName, ULONG flStyle, SHORT x, SHORT y,
                     SHORT cx, SHORT cy, HWND hwndOwner, HWND hwndInsertBehind, USHORT id,
                     PVOID pCtlData, PVOID pPresParams);
BOOL WinDestroyWindow(HWND hwnd);
BOOL WinIsWindow(HAB hab, HWND hwnd);
// Gives hwnd the window procedure pfnwp and returns the one it had, which
// the new procedure calls for what it leaves alone; null when hwnd is no
// window or pfnwp is null.
PFNWP WinSubclassWindow(HWND hwnd, PFNWP pfnwp);

// WinQueryWindow relationships.
inline constexpr SHORT QW_NEXT = 0;
inline constexpr SHORT QW_PREV = 1;
// QW_TOP and QW_BOTTOM lead from a window to its children, while QW_NEXT and QW_PREV lead to its
// siblings. To visit the children, ask the parent for QW_TOP and then each window found for
// QW_NEXT until the answer is NULLHANDLE. Read the next one before destroying the current one.
inline constexpr SHORT QW_TOP = 2;
inline constexpr SHORT QW_BOTTOM = 3;
inline constexpr SHORT QW_OWNER = 4;
inline constexpr SHORT QW_PARENT = 5;
inline constexpr SHORT QW_NEXTTOP = 6;
inline constexpr SHORT QW_PREVTOP = 7;
inline constexpr SHORT QW_FRAMEOWNER = 8;
HWND WinQueryWindow(HWND hwnd, SHORT cmd, BOOL fLock);
HWND WinWindowFromID(HWND hwndParent, USHORT id);
BOOL WinSetParent(HWND hwnd, HWND hwndNewParent, BOOL fRedraw);
BOOL WinSetOwner(HWND hwnd, HWND hwndNewOwner);

// Window words: cbWindowData bytes given at class registration.
inline constexpr SHORT QWL_USER = 0;
// Negative indexes name the system's own words of a window; from 0 up the index is a byte offset
// into the program's window data. QWS_ marks a word for the UShort calls, QWL_ one for the ULong
// calls.
inline constexpr SHORT QWS_ID = -1;
inline constexpr SHORT QWL_STYLE = -2;
// Pointers must go through the Ptr pair. The ULong calls carry 32 bits, which would cut off the
// upper half of a 64-bit address.
PVOID WinQueryWindowPtr(HWND hwnd, SHORT index);
BOOL WinSetWindowPtr(HWND hwnd, SHORT index, PVOID p);
USHORT WinQueryWindowUShort(HWND hwnd, SHORT index);
BOOL WinSetWindowUShort(HWND hwnd, SHORT index, USHORT us);
ULONG WinQueryWindowULong(HWND hwnd, SHORT index);
BOOL WinSetWindowULong(HWND hwnd, SHORT index, ULONG ul);

BOOL WinShowWindow(HWND hwnd, BOOL fShow);
BOOL WinIsWindowVisible(HWND hwnd);
// A disabled window takes no mouse or keyboard input, but it stays visible and can still be sent
// messages by the program.
BOOL WinEnableWindow(HWND hwnd, BOOL fEnable);
BOOL WinIsWindowEnabled(HWND hwnd);
BOOL WinEnableWindowUpdate(HWND hwnd, BOOL fEnable);

BOOL WinSetFocus(HWND hwndDesktop, HWND hwndFocus);
HWND WinQueryFocus(HWND hwndDesktop, BOOL fLock);
BOOL WinSetActiveWindow(HWND hwndDesktop, HWND hwnd);
HWND WinQueryActiveWindow(HWND hwndDesktop, BOOL fLock);
// While a window has the capture, mouse messages go to it even when the pointer is outside it, so
// a drag can be followed to its end. NULLHANDLE releases it; this belongs in the button-up
// handling, or other windows stay cut off from the mouse.
BOOL WinSetCapture(HWND hwndDesktop, HWND hwnd);
HWND WinQueryCapture(HWND hwndDesktop, BOOL fLock);

// Position and size.
inline constexpr USHORT SWP_SIZE = 0x0001;
// These bits say which arguments of WinSetWindowPos count: SWP_MOVE uses x and y, SWP_SIZE cx and
// cy, SWP_ZORDER hwndInsertBehind. SWP_SIZE | SWP_MOVE | SWP_SHOW is 0x000B and ignores
// hwndInsertBehind.
inline constexpr USHORT SWP_MOVE = 0x0002;
inline constexpr USHORT SWP_ZORDER = 0x0004;
inline constexpr USHORT SWP_SHOW = 0x0008;
inline constexpr USHORT SWP_HIDE = 0x0010;
inline constexpr USHORT SWP_NOREDRAW = 0x0020;
inline constexpr USHORT SWP_NOADJUST = 0x0040;
inline constexpr USHORT SWP_ACTIVATE = 0x0080;
inline constexpr USHORT SWP_DEACTIVATE = 0x0100;
inline constexpr USHORT SWP_MINIMIZE = 0x0400;
inline constexpr USHORT SWP_MAXIMIZE = 0x0800;
inline constexpr USHORT SWP_RESTORE = 0x1000;

struct SWP {
  USHORT fs;
  // The order here is cy, cx, y, x, the reverse of the arguments of WinSetWindowPos. An
  // initialiser list written in argument order compiles and swaps the values silently, so set the
  // members by name.
  SHORT cy;
  SHORT cx;
  SHORT y;
  SHORT x;
  HWND hwndInsertBehind;
  HWND hwnd;
};
using PSWP = SWP*;

BOOL WinSetWindowPos(HWND hwnd, HWND hwndInsertBehind, SHORT x, SHORT y, SHORT cx, SHORT cy, USHORT fs);
// Each SWP of the array in turn, as WinSetWindowPos does it.
BOOL WinSetMultWindowPos(HAB hab, PSWP pswp, USHORT cswp);
BOOL WinQueryWindowPos(HWND hwnd, PSWP pswp);
BOOL WinQueryWindowRect(HWND hwnd, PRECTL prcl);
BOOL WinMapWindowPoints(HWND hwndFrom, HWND hwndTo, PPOINTL prgptl, SHORT cwpt);

BOOL WinSetWindowText(HWND hwnd, PCSZ pszText);
// cchBufferMax includes the NUL, so a buffer for the whole text needs WinQueryWindowTextLength
// plus 1. A smaller one gets the text cut short.
SHORT WinQueryWindowText(HWND hwnd, SHORT cchBufferMax, PSZ pszBuffer);
SHORT WinQueryWindowTextLength(HWND hwnd);

// Timers (WM_TIMER with the timer id in mp1).
USHORT WinStartTimer(HAB hab, HWND hwnd, USHORT idTimer, USHORT dtTimeout);
// A timer is known by hwnd and idTimer together, so stopping it takes the same pair that started
// it. dtTimeout of WinStartTimer is in milliseconds and 16 bits wide, which limits one interval to
// 65535, about 65 seconds.
BOOL WinStopTimer(HAB hab, HWND hwnd, USHORT idTimer);

// ---- Painting --------------------------------------------------------------
inline constexpr USHORT SW_SCROLLCHILDREN = 0x0001;
// Marks the area uncovered by the scroll as invalid, so that WM_PAINT fills it. Without it the
// caller has to repaint that area itself, for example from the rectangle stored in prclUpdate.
inline constexpr USHORT SW_INVALIDATERGN = 0x0002;
inline constexpr SHORT RGN_ERROR = 0;
inline constexpr SHORT RGN_NULL = 1;
inline constexpr SHORT RGN_RECT = 2;
inline constexpr SHORT RGN_COMPLEX = 3;

HDC WinOpenWindowDC(HWND hwnd);
// A presentation space for drawing outside WM_PAINT. Each one obtained must go back through
// WinReleasePS; one from WinBeginPaint goes back through WinEndPaint instead.
HPS WinGetPS(HWND hwnd);
BOOL WinReleasePS(HPS hps);
// Clips drawing to the area that needs paint and marks that area valid. A WM_PAINT handler that
// neither calls this nor passes the message to WinDefWindowProc leaves the area invalid, and
// WM_PAINT keeps coming.
HPS WinBeginPaint(HWND hwnd, HPS hps, PRECTL prclPaint);
BOOL WinEndPaint(HPS hps);
BOOL WinInvalidateRect(HWND hwnd, PRECTL prcl, BOOL fIncludeChildren);
BOOL WinValidateRect(HWND hwnd, PRECTL prcl, BOOL fIncludeChildren);
BOOL WinQueryUpdateRect(HWND hwnd, PRECTL prcl);
BOOL WinUpdateWindow(HWND hwnd);
// Moves the pixels by dx to the right and dy upward, both negative for the other way. To show
// later lines of a text its contents move up, so dy is positive. The result is one of the RGN_
// values and describes the uncovered area: RGN_NULL when there is none, RGN_ERROR on failure.
SHORT WinScrollWindow(HWND hwnd, SHORT dx, SHORT dy, PRECTL prclScroll, PRECTL prclClip,
                      HRGN hrgnUpdate, PRECTL prclUpdate, USHORT fs);
// The right and top edges stay unpainted: a rectangle of 0, 0, 10, 5 fills x 0 to 9 and y 0 to 4,
// which is 50 pixels. Neighbouring rectangles can therefore share an edge value without
// overlapping.
BOOL WinFillRect(HPS hps, PRECTL prcl, COLOR clr);
// Inverting the same rectangle a second time restores the pixels, which suits carets and
// selections. It also means that the calls must come in pairs, with nothing drawn there in
// between.
BOOL WinInvertRect(HPS hps, PRECTL prcl);

inline constexpr USHORT DT_LEFT = 0x0000;
inline constexpr USHORT DT_QUERYEXTENT = 0x0002;
inline constexpr USHORT DT_UNDERSCORE = 0x0010;
inline constexpr USHORT DT_STRIKEOUT = 0x0020;
// Takes the colours from the presentation space, as GpiSetColor and GpiSetBackColor left them, and
// ignores clrFore and clrBack.
inline constexpr USHORT DT_TEXTATTRS = 0x0040;
inline constexpr USHORT DT_EXTERNALLEADING = 0x0080;
// DT_LEFT and DT_TOP are 0 and simply hold when no other alignment bit of their direction is set.
// Centring in both directions is DT_CENTER | DT_VCENTER, 0x0500.
inline constexpr USHORT DT_CENTER = 0x0100;
inline constexpr USHORT DT_RIGHT = 0x0200;
inline constexpr USHORT DT_TOP = 0x0000;
inline constexpr USHORT DT_VCENTER = 0x0400;
inline constexpr USHORT DT_BOTTOM = 0x0800;
inline constexpr USHORT DT_HALFTONE = 0x1000;
inline constexpr USHORT DT_MNEMONIC = 0x2000;
// Ends the line at a word boundary instead of inside a word. To set a paragraph, call WinDrawText
// again and again, each time moving the text on by the returned count and the rectangle's top down
// by one line, until the text is used up or the count is 0.
inline constexpr USHORT DT_WORDBREAK = 0x4000;
inline constexpr USHORT DT_ERASERECT = 0x8000;
// Draws (or with DT_QUERYEXTENT measures into prcl) one line of text and
// returns the count of characters that form that line.
SHORT WinDrawText(HPS hps, SHORT cchText, PCSZ lpchText, PRECTL prcl, COLOR clrFore, COLOR clrBack,
                  USHORT rgfCmd);

// ---- Rectangles ------------------------------------------------------------
BOOL WinSetRect(HAB hab, PRECTL prcl, LONG xLeft, LONG yBottom, LONG xRight, LONG yTop);
BOOL WinSetRectEmpty(HAB hab, PRECTL prcl);
BOOL WinCopyRect(HAB hab, PRECTL prclDst, const RECTL* prclSrc);
// A rectangle is empty when its right edge is not beyond its left or its top not above its bottom,
// so one with swapped edges counts as empty too.
BOOL WinIsRectEmpty(HAB hab, const RECTL* prcl);
BOOL WinEqualRect(HAB hab, const RECTL* prcl1, const RECTL* prcl2);
// 0, 0, 10, 10 and 5, 5, 20, 20 give 5, 5, 10, 10. Rectangles that only touch, such as 0, 0, 10,
// 10 and 10, 0, 20, 10, have no pixel in common: the result is FALSE and the destination is empty.
BOOL WinIntersectRect(HAB hab, PRECTL prclDst, const RECTL* prcl1, const RECTL* prcl2);
// Gives the smallest rectangle around both, and so may cover pixels that lie in neither: 0, 0, 10,
// 10 and 5, 5, 20, 20 give 0, 0, 20, 20. An empty source adds nothing.
BOOL WinUnionRect(HAB hab, PRECTL prclDst, const RECTL* prcl1, const RECTL* prcl2);
BOOL WinOffsetRect(HAB hab, PRECTL prcl, LONG cx, LONG cy);
// Left and bottom edges belong to the rectangle, right and top do not: in 0, 0, 10, 10 the point
// (9, 9) is inside and (10, 9) is outside.
BOOL WinPtInRect(HAB hab, const RECTL* prcl, const POINTL* pptl);

// ---- Frame windows -----------------------------------------------------------
inline constexpr ULONG FCF_TITLEBAR = 0x00000001;
inline constexpr ULONG FCF_SYSMENU = 0x00000002;
inline constexpr ULONG FCF_MENU = 0x00000004;
inline constexpr ULONG FCF_SIZEBORDER = 0x00000008;
inline constexpr ULONG FCF_MINBUTTON = 0x00000010;
inline constexpr ULONG FCF_MAXBUTTON = 0x00000020;
// FCF_MINBUTTON | FCF_MAXBUTTON. A test with & is true when just one of the two is set.
inline constexpr ULONG FCF_MINMAX = 0x00000030;
inline constexpr ULONG FCF_VERTSCROLL = 0x00000040;
inline constexpr ULONG FCF_HORZSCROLL = 0x00000080;
inline constexpr ULONG FCF_DLGBORDER = 0x00000100;
inline constexpr ULONG FCF_BORDER = 0x00000200;
inline constexpr ULONG FCF_SHELLPOSITION = 0x00000400;
inline constexpr ULONG FCF_TASKLIST = 0x00000800;
inline constexpr ULONG FCF_ICON = 0x00004000;
inline constexpr ULONG FCF_ACCELTABLE = 0x00008000;
inline constexpr ULONG FCF_SYSMODAL = 0x00010000;

// FS_ bits go into the frame's style, FCF_ bits into the creation flags, and the values do not
// match: 0x00000008 is FS_TASKLIST here but FCF_SIZEBORDER there, while FS_SIZEBORDER is
// 0x00000800. Putting one into the other's place compiles and gives a different frame.
inline constexpr ULONG FS_ICON = 0x00000001;
inline constexpr ULONG FS_ACCELTABLE = 0x00000002;
inline constexpr ULONG FS_SHELLPOSITION = 0x00000004;
inline constexpr ULONG FS_TASKLIST = 0x00000008;
inline constexpr ULONG FS_NOBYTEALIGN = 0x00000010;
inline constexpr ULONG FS_NOMOVEWITHOWNER = 0x00000020;
inline constexpr ULONG FS_SYSMODAL = 0x00000040;
inline constexpr ULONG FS_DLGBORDER = 0x00000080;
inline constexpr ULONG FS_BORDER = 0x00000100;
inline constexpr ULONG FS_SCREENALIGN = 0x00000200;
inline constexpr ULONG FS_MOUSEALIGN = 0x00000400;
inline constexpr ULONG FS_SIZEBORDER = 0x00000800;

inline constexpr USHORT FID_SYSMENU = 0x8002;
inline constexpr USHORT FID_TITLEBAR = 0x8003;
inline constexpr USHORT FID_MINMAX = 0x8004;
inline constexpr USHORT FID_MENU = 0x8005;
inline constexpr USHORT FID_VERTSCROLL = 0x8006;
inline constexpr USHORT FID_HORZSCROLL = 0x8007;
inline constexpr USHORT FID_CLIENT = 0x8008;

// A frame rectangle (fClient TRUE) becomes the rectangle its client gets,
// or a client rectangle (FALSE) the frame rectangle that gives it, with
// the frame controls the frame has now (WM_CALCFRAMERECT).
BOOL WinCalcFrameRect(HWND hwndFrame, PRECTL prcl, BOOL fClient);

// Returns the frame and stores the client it made in *phwndClient; the frame is the one to move,
// size and destroy. The FCF_ flags are passed by address. idResources is shared: the menu, icon
// and accelerator table that FCF_MENU, FCF_ICON and FCF_ACCELTABLE ask for are all looked up under
// this one id.
HWND WinCreateStdWindow(HWND hwndParent, ULONG flStyle, PULONG pflCreateFlags, PCSZ pszClientClass,
                        PCSZ pszTitle, ULONG styleClient, HMODULE hmod, USHORT idResources,
                        PHWND phwndClient);

// ---- Menus -------------------------------------------------------------------
inline constexpr USHORT MIS_TEXT = 0x0001;
inline constexpr USHORT MIS_BITMAP = 0x0002;
inline constexpr USHORT MIS_SEPARATOR = 0x0004;
inline constexpr USHORT MIS_OWNERDRAW = 0x0008;
inline constexpr USHORT MIS_SUBMENU = 0x0010;
inline constexpr USHORT MIS_SYSCOMMAND = 0x0040;
inline constexpr USHORT MIS_HELP = 0x0080;
inline constexpr USHORT MIS_STATIC = 0x0100;
inline constexpr USHORT MIS_BUTTONSEPARATOR = 0x0200;
inline constexpr USHORT MIS_BREAK = 0x0400;
inline constexpr USHORT MIS_BREAKSEPARATOR = 0x0800;

inline constexpr USHORT MIA_NODISMISS = 0x0020;
inline constexpr USHORT MIA_FRAMED = 0x1000;
// A state of the item and not a style, so it is changed at run time with MM_SETITEMATTR, as are
// MIA_DISABLED and the others.
inline constexpr USHORT MIA_CHECKED = 0x2000;
inline constexpr USHORT MIA_DISABLED = 0x4000;
inline constexpr USHORT MIA_HILITED = 0x8000;

inline constexpr USHORT MM_INSERTITEM = 0x0180;
inline constexpr USHORT MM_DELETEITEM = 0x0181;
inline constexpr USHORT MM_QUERYITEM = 0x0182;
inline constexpr USHORT MM_SETITEM = 0x0183;
inline constexpr USHORT MM_QUERYITEMCOUNT = 0x0184;
inline constexpr USHORT MM_STARTMENUMODE = 0x0185;
inline constexpr USHORT MM_ENDMENUMODE = 0x0186;
// Takes the item out but leaves its submenu window alive for reuse, whereas MM_DELETEITEM destroys
// the submenu with the item.
inline constexpr USHORT MM_REMOVEITEM = 0x0188;
inline constexpr USHORT MM_SELECTITEM = 0x0189;
inline constexpr USHORT MM_QUERYSELITEMID = 0x018A;
inline constexpr USHORT MM_QUERYITEMTEXT = 0x018B;
inline constexpr USHORT MM_QUERYITEMTEXTLENGTH = 0x018C;
inline constexpr USHORT MM_SETITEMTEXT = 0x018E;
inline constexpr USHORT MM_ITEMPOSITIONFROMID = 0x018F;
inline constexpr USHORT MM_ITEMIDFROMPOSITION = 0x0190;
inline constexpr USHORT MM_QUERYITEMATTR = 0x0191;
// mp1 holds the item id and a flag to search submenus, mp2 the mask of bits to change and their
// new values. To check an item, mp2 is MPFROM2SHORT(MIA_CHECKED, MIA_CHECKED), 0x20002000; to
// uncheck it, MPFROM2SHORT(MIA_CHECKED, 0), 0x00002000. Bits outside the mask stay as they are.
inline constexpr USHORT MM_SETITEMATTR = 0x0192;
inline constexpr USHORT MM_ISITEMVALID = 0x0193;

inline constexpr SHORT MIT_END = -1;
// All three MIT_ values are -1, and the message decides which is meant. SHORT1FROMMR returns a
// USHORT, where -1 shows as 65535 and never equals MIT_NONE, so cast the result to SHORT before
// comparing.
inline constexpr SHORT MIT_NONE = -1;
inline constexpr SHORT MIT_ERROR = -1;

struct MENUITEM {
  SHORT iPosition;
  USHORT afStyle;
  USHORT afAttribute;
  USHORT id;
  // Used when afStyle has MIS_SUBMENU; for a plain item it is NULLHANDLE.
  HWND hwndSubMenu;
  ULONG hItem;
};
using PMENUITEM = MENUITEM*;

// A pull-down menu from the RT_MENU template `idMenu`, owned by
// hwndOwner, not shown; MM_INSERTITEM with MIS_SUBMENU and this window as
// hwndSubMenu puts it on an action bar.  MM_INSERTITEM: mp1 = the item
// (iPosition MIT_END for the end), mp2 = its text; returns the position.
HWND WinLoadMenu(HWND hwndOwner, HMODULE hmod, USHORT idMenu);

// ---- Accelerators --------------------------------------------------------
inline constexpr USHORT AF_CHAR = 0x0001;
inline constexpr USHORT AF_VIRTUALKEY = 0x0002;
inline constexpr USHORT AF_SCANCODE = 0x0004;
inline constexpr USHORT AF_SHIFT = 0x0008;
inline constexpr USHORT AF_CONTROL = 0x0010;
inline constexpr USHORT AF_ALT = 0x0020;
// AF_CHAR to AF_ALT have the values of the matching KC_ bits, but this one does not: KC_LONEKEY is
// 0x0100, and 0x0040 in a WM_CHAR is KC_KEYUP. Flags therefore cannot be compared as whole words.
// Ctrl+F4 is AF_VIRTUALKEY | AF_CONTROL, 0x0012, with VK_F4 as the key.
inline constexpr USHORT AF_LONEKEY = 0x0040;
inline constexpr USHORT AF_SYSCOMMAND = 0x0100;
inline constexpr USHORT AF_HELP = 0x0200;

// Accelerator tables: WinLoadAccelTable reads an RT_ACCELTABLE resource,
// WinCreateAccelTable copies a table from memory, WinCopyAccelTable
// copies one into memory (the bytes copied, or the size needed when
// pacctDst is null), WinQueryAccelTable gives the frame's table and
// WinSetAccelTable replaces it.
HACCEL WinLoadAccelTable(HAB hab, HMODULE hmod, USHORT idAccelTable);
HACCEL WinCreateAccelTable(HAB hab, const ACCELTABLE* pAccelTable);
// Call it first with a null destination for the size, then with a buffer of that size. A table
// takes 4 bytes of header and 6 for each entry, so three entries need 22 bytes, more than
// sizeof(ACCELTABLE), which has room for one.
USHORT WinCopyAccelTable(HACCEL haccel, PACCELTABLE pacctDst, USHORT cbCopyMax);
HACCEL WinQueryAccelTable(HAB hab, HWND hwndFrame);
BOOL WinSetAccelTable(HAB hab, HACCEL haccel, HWND hwndFrame);
BOOL WinDestroyAccelTable(HACCEL haccel);

// ---- Keyboard and mouse ----------------------------------------------------
inline constexpr USHORT KC_CHAR = 0x0001;
// The KC_ bits tell which parts of a WM_CHAR are filled in, so test KC_VIRTUALKEY before reading
// the virtual key and KC_CHAR before reading the character.
inline constexpr USHORT KC_VIRTUALKEY = 0x0002;
inline constexpr USHORT KC_SCANCODE = 0x0004;
inline constexpr USHORT KC_SHIFT = 0x0008;
inline constexpr USHORT KC_CTRL = 0x0010;
inline constexpr USHORT KC_ALT = 0x0020;
// WM_CHAR comes for the release of a key as well as for the press. A handler that does not test
// this bit acts twice for one keystroke.
inline constexpr USHORT KC_KEYUP = 0x0040;
inline constexpr USHORT KC_PREVDOWN = 0x0080;
inline constexpr USHORT KC_LONEKEY = 0x0100;
inline constexpr USHORT KC_DEADKEY = 0x0200;
inline constexpr USHORT KC_COMPOSITE = 0x0400;
inline constexpr USHORT KC_INVALIDCOMP = 0x0800;
inline constexpr USHORT KC_TOGGLE = 0x1000;
inline constexpr USHORT KC_INVALIDCHAR = 0x2000;

inline constexpr USHORT VK_BUTTON1 = 0x01;
inline constexpr USHORT VK_BUTTON2 = 0x02;
inline constexpr USHORT VK_BUTTON3 = 0x03;
inline constexpr USHORT VK_BREAK = 0x04;
inline constexpr USHORT VK_BACKSPACE = 0x05;
inline constexpr USHORT VK_TAB = 0x06;
inline constexpr USHORT VK_BACKTAB = 0x07;
// The main Enter key; the one on the numeric pad is VK_ENTER. Code that means either has to test
// both.
inline constexpr USHORT VK_NEWLINE = 0x08;
inline constexpr USHORT VK_SHIFT = 0x09;
inline constexpr USHORT VK_CTRL = 0x0A;
inline constexpr USHORT VK_ALT = 0x0B;
inline constexpr USHORT VK_ALTGRAF = 0x0C;
inline constexpr USHORT VK_PAUSE = 0x0D;
inline constexpr USHORT VK_CAPSLOCK = 0x0E;
inline constexpr USHORT VK_ESC = 0x0F;
inline constexpr USHORT VK_SPACE = 0x10;
inline constexpr USHORT VK_PAGEUP = 0x11;
inline constexpr USHORT VK_PAGEDOWN = 0x12;
inline constexpr USHORT VK_END = 0x13;
inline constexpr USHORT VK_HOME = 0x14;
inline constexpr USHORT VK_LEFT = 0x15;
inline constexpr USHORT VK_UP = 0x16;
inline constexpr USHORT VK_RIGHT = 0x17;
inline constexpr USHORT VK_DOWN = 0x18;
inline constexpr USHORT VK_PRINTSCRN = 0x19;
inline constexpr USHORT VK_INSERT = 0x1A;
inline constexpr USHORT VK_DELETE = 0x1B;
inline constexpr USHORT VK_SCRLLOCK = 0x1C;
inline constexpr USHORT VK_NUMLOCK = 0x1D;
inline constexpr USHORT VK_ENTER = 0x1E;
inline constexpr USHORT VK_SYSRQ = 0x1F;
// The function keys follow each other, so key n is VK_F1 + n - 1 and F12 is 0x2B. Virtual keys are
// not character codes: 0x20 is the space character but F1 here, and the space bar is VK_SPACE,
// 0x10.
inline constexpr USHORT VK_F1 = 0x20;
inline constexpr USHORT VK_F2 = 0x21;
inline constexpr USHORT VK_F3 = 0x22;
inline constexpr USHORT VK_F4 = 0x23;
inline constexpr USHORT VK_F5 = 0x24;
inline constexpr USHORT VK_F6 = 0x25;
inline constexpr USHORT VK_F7 = 0x26;
inline constexpr USHORT VK_F8 = 0x27;
inline constexpr USHORT VK_F9 = 0x28;
inline constexpr USHORT VK_F10 = 0x29;
inline constexpr USHORT VK_F11 = 0x2A;
inline constexpr USHORT VK_F12 = 0x2B;

// ---- Scroll bars -------------------------------------------------------------
inline constexpr ULONG SBS_HORZ = 0x00000000;
inline constexpr ULONG SBS_VERT = 0x00000001;

// Sets the position from mp1 and the range from mp2 (first in the low word, last in the high word)
// in one step. Both are 16-bit values, so a document with more lines than a SHORT holds must scale
// its positions down and scale the slider's answer up again.
inline constexpr USHORT SBM_SETSCROLLBAR = 0x01A0;
inline constexpr USHORT SBM_SETPOS = 0x01A1;
inline constexpr USHORT SBM_QUERYPOS = 0x01A2;
inline constexpr USHORT SBM_QUERYRANGE = 0x01A3;

inline constexpr USHORT SB_LINEUP = 1;
inline constexpr USHORT SB_LINEDOWN = 2;
// The horizontal codes repeat the numbers of the vertical ones. Only the message, WM_VSCROLL or
// WM_HSCROLL, tells whether 1 means up or left.
inline constexpr USHORT SB_LINELEFT = 1;
inline constexpr USHORT SB_LINERIGHT = 2;
inline constexpr USHORT SB_PAGEUP = 3;
inline constexpr USHORT SB_PAGEDOWN = 4;
inline constexpr USHORT SB_PAGELEFT = 3;
inline constexpr USHORT SB_PAGERIGHT = 4;
// Comes again and again while the slider is dragged, and SB_SLIDERPOSITION once when it is let go.
// A window that is slow to paint can follow just the second.
inline constexpr USHORT SB_SLIDERTRACK = 5;
inline constexpr USHORT SB_SLIDERPOSITION = 6;
inline constexpr USHORT SB_ENDSCROLL = 7;

// ---- Buttons (push buttons, for message boxes and dialogs) -----------------
inline constexpr ULONG BS_PUSHBUTTON = 0x00000000;
// The button kinds are numbers and not bits: BS_RADIOBUTTON is 3, which is also BS_CHECKBOX |
// BS_AUTOCHECKBOX. Mask the kind out of the style and compare it; BS_DEFAULT is a real flag on
// top. The AUTO kinds change their own check mark on a click, while the others leave that to the
// owner through BM_SETCHECK.
inline constexpr ULONG BS_CHECKBOX = 0x00000001;
inline constexpr ULONG BS_AUTOCHECKBOX = 0x00000002;
inline constexpr ULONG BS_RADIOBUTTON = 0x00000003;
inline constexpr ULONG BS_AUTORADIOBUTTON = 0x00000004;
inline constexpr ULONG BS_DEFAULT = 0x00000400;

inline constexpr USHORT BM_CLICK = 0x0120;
inline constexpr USHORT BM_QUERYCHECKINDEX = 0x0121;
inline constexpr USHORT BM_QUERYCHECK = 0x0124;
inline constexpr USHORT BM_SETCHECK = 0x0125;

// Notification codes (WM_CONTROL to the owner, high word of mp1).
inline constexpr USHORT BN_CLICKED = 1;
inline constexpr USHORT BN_DBLCLICKED = 2;

// ---- Static controls (WC_STATIC) ---------------------------------------------
// SS_TEXT draws its text with the DT_ flags of its style's low word
// (DT_LEFT/DT_CENTER/DT_RIGHT, DT_TOP/DT_VCENTER/DT_BOTTOM, DT_WORDBREAK,
// DT_MNEMONIC); SS_GROUPBOX is a frame with its text as the title.
inline constexpr ULONG SS_TEXT = 0x00000001;
// Equal to DT_QUERYEXTENT, so the SS_ kind has to be kept apart from the DT_ flags that share the
// low word. Text centred both ways is SS_TEXT | DT_CENTER | DT_VCENTER, 0x0501.
inline constexpr ULONG SS_GROUPBOX = 0x00000002;

// ---- Entry fields (WC_ENTRYFIELD) ------------------------------------------------
inline constexpr ULONG ES_LEFT = 0x00000000;
inline constexpr ULONG ES_AUTOSCROLL = 0x00000004;
inline constexpr ULONG ES_MARGIN = 0x00000008;

inline constexpr USHORT EM_QUERYCHANGED = 0x0140;
inline constexpr USHORT EM_QUERYSEL = 0x0141;
// mp1 holds the first position and the one after the last, so MPFROM2SHORT(0, 3) selects the first
// three characters. Two equal values select nothing and just place the cursor.
inline constexpr USHORT EM_SETSEL = 0x0142;
inline constexpr USHORT EM_SETTEXTLIMIT = 0x0143;
inline constexpr USHORT EM_CUT = 0x0144;
inline constexpr USHORT EM_COPY = 0x0145;
inline constexpr USHORT EM_CLEAR = 0x0146;
inline constexpr USHORT EM_PASTE = 0x0147;
inline constexpr USHORT EM_QUERYFIRSTCHAR = 0x0148;
inline constexpr USHORT EM_SETFIRSTCHAR = 0x0149;

// Notification codes (WM_CONTROL to the owner, high word of mp1).
inline constexpr USHORT EN_SETFOCUS = 0x0001;
inline constexpr USHORT EN_KILLFOCUS = 0x0002;
inline constexpr USHORT EN_CHANGE = 0x0004;
inline constexpr USHORT EN_SCROLL = 0x0008;

// ---- List boxes (WC_LISTBOX) -------------------------------------------------------
// A style of 0 in the low word is a single-selection list.
inline constexpr USHORT LM_QUERYITEMCOUNT = 0x0160;
inline constexpr USHORT LM_INSERTITEM = 0x0161;
inline constexpr USHORT LM_SETTOPINDEX = 0x0162;
// The items behind the deleted one move down by one index. A loop that deletes several must run
// from the last index to the first, or it skips items.
inline constexpr USHORT LM_DELETEITEM = 0x0163;
inline constexpr USHORT LM_SELECTITEM = 0x0164;
inline constexpr USHORT LM_QUERYSELECTION = 0x0165;
inline constexpr USHORT LM_SETITEMTEXT = 0x0166;
inline constexpr USHORT LM_QUERYITEMTEXTLENGTH = 0x0167;
inline constexpr USHORT LM_QUERYITEMTEXT = 0x0168;
inline constexpr USHORT LM_SETITEMHANDLE = 0x0169;
inline constexpr USHORT LM_QUERYITEMHANDLE = 0x016A;
inline constexpr USHORT LM_QUERYTOPINDEX = 0x016D;
inline constexpr USHORT LM_DELETEALL = 0x016E;

// The errors share numbers with the insert positions: -3 is also LIT_SORTDESCENDING and -2 also
// LIT_SORTASCENDING. The names differ by direction, since positions are sent in mp1 and errors
// come back in the result, which must be cast to SHORT before it is compared.
inline constexpr SHORT LIT_ERROR = -3;
inline constexpr SHORT LIT_MEMERROR = -2;
inline constexpr SHORT LIT_NONE = -1;
inline constexpr SHORT LIT_FIRST = -1;
inline constexpr SHORT LIT_END = -1;
inline constexpr SHORT LIT_SORTASCENDING = -2;
inline constexpr SHORT LIT_SORTDESCENDING = -3;

// Notification codes (WM_CONTROL to the owner, high word of mp1).
inline constexpr USHORT LN_SELECT = 1;
// Notification codes have a meaning only for one class: 2 is LN_SETFOCUS here, but EN_KILLFOCUS
// from an entry field and BN_DBLCLICKED from a button. Look at the control's id in the low word of
// mp1 before the code in the high word.
inline constexpr USHORT LN_SETFOCUS = 2;
inline constexpr USHORT LN_KILLFOCUS = 3;
inline constexpr USHORT LN_SCROLL = 4;
inline constexpr USHORT LN_ENTER = 5;

// ---- Dialogs and message boxes ---------------------------------------------
inline constexpr USHORT DID_OK = 1;
// The same numbers as MBID_OK and MBID_CANCEL; the other MBID_ answers have no DID_ twin.
inline constexpr USHORT DID_CANCEL = 2;
inline constexpr USHORT DID_ERROR = 0xFFFF;

// Dialogs are built from RT_DIALOG templates (pm/templates.h).  Template
// positions and sizes are dialog units: one horizontal unit is a quarter of
// the dialog font's average character width, one vertical unit an eighth of
// its character height.  WM_INITDLG carries the focus window in mp1 and
// pCreateParams in mp2; the procedure answers TRUE when it has set the focus
// itself, FALSE to give it to the first WS_TABSTOP control.
USHORT WinDlgBox(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, HMODULE hmod, USHORT idDlg,
                 PVOID pCreateParams);
// WinDlgBox in separate steps: load, set up the controls, run WinProcessDlg for the modal loop,
// read the result, then call WinDestroyWindow. The last step is the caller's, since dismissing a
// dialog does not destroy it when it was loaded this way.
HWND WinLoadDlg(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, HMODULE hmod, USHORT idDlg,
                PVOID pCreateParams);
USHORT WinProcessDlg(HWND hwndDlg);
// Ends the modal loop and makes usResult the value that WinDlgBox or WinProcessDlg returns. The
// dialog is hidden, not destroyed, so after WinProcessDlg its controls can still be read.
BOOL WinDismissDlg(HWND hwndDlg, USHORT usResult);
// A dialog procedure passes its unhandled messages here and not to WinDefWindowProc, which knows
// nothing of the dialog's keys and its default button.
MRESULT WinDefDlgProc(HWND hwndDlg, USHORT msg, MPARAM mp1, MPARAM mp2);
MRESULT WinSendDlgItemMsg(HWND hwndDlg, USHORT idItem, USHORT msg, MPARAM mp1, MPARAM mp2);
BOOL WinSetDlgItemText(HWND hwndDlg, USHORT idItem, PCSZ pszText);
SHORT WinQueryDlgItemText(HWND hwndDlg, USHORT idItem, SHORT cchBufferMax, PSZ pszBuffer);

inline constexpr USHORT MB_OK = 0x0000;
inline constexpr USHORT MB_OKCANCEL = 0x0001;
inline constexpr USHORT MB_RETRYCANCEL = 0x0002;
inline constexpr USHORT MB_ABORTRETRYIGNORE = 0x0003;
inline constexpr USHORT MB_YESNO = 0x0004;
inline constexpr USHORT MB_YESNOCANCEL = 0x0005;
inline constexpr USHORT MB_CANCEL = 0x0006;
inline constexpr USHORT MB_ENTER = 0x0007;
inline constexpr USHORT MB_ENTERCANCEL = 0x0008;
inline constexpr USHORT MB_NOICON = 0x0000;
inline constexpr USHORT MB_ICONQUESTION = 0x0010;
inline constexpr USHORT MB_ICONEXCLAMATION = 0x0020;
inline constexpr USHORT MB_ICONASTERISK = 0x0030;
inline constexpr USHORT MB_ICONHAND = 0x0040;
inline constexpr USHORT MB_QUERY = MB_ICONQUESTION;
inline constexpr USHORT MB_WARNING = MB_ICONEXCLAMATION;
inline constexpr USHORT MB_INFORMATION = MB_ICONASTERISK;
inline constexpr USHORT MB_ERROR = MB_ICONHAND;
inline constexpr USHORT MB_DEFBUTTON1 = 0x0000;
inline constexpr USHORT MB_DEFBUTTON2 = 0x0100;
inline constexpr USHORT MB_DEFBUTTON3 = 0x0200;
inline constexpr USHORT MB_APPLMODAL = 0x0000;
inline constexpr USHORT MB_SYSTEMMODAL = 0x1000;
inline constexpr USHORT MB_HELP = 0x2000;
inline constexpr USHORT MB_MOVEABLE = 0x4000;

inline constexpr USHORT MBID_OK = 1;
inline constexpr USHORT MBID_CANCEL = 2;
inline constexpr USHORT MBID_ABORT = 3;
inline constexpr USHORT MBID_RETRY = 4;
inline constexpr USHORT MBID_IGNORE = 5;
inline constexpr USHORT MBID_YES = 6;
inline constexpr USHORT MBID_NO = 7;
inline constexpr USHORT MBID_HELP = 8;
inline constexpr USHORT MBID_ENTER = 9;
// Nonzero like the real answers, so compare the result with the wanted MBID_ value; a plain truth
// test would take a box that was never shown for a yes.
inline constexpr USHORT MBID_ERROR = 0xFFFF;

// Runs a modal loop until the user answers; MBID_ERROR when no box can be
// shown (no window system initialised, or no display).
USHORT WinMessageBox(HWND hwndParent, HWND hwndOwner, PCSZ pszText, PCSZ pszCaption, USHORT idWindow,
                     USHORT flStyle);

inline constexpr USHORT WA_WARNING = 0;
inline constexpr USHORT WA_NOTE = 1;
inline constexpr USHORT WA_ERROR = 2;
BOOL WinAlarm(HWND hwndDesktop, USHORT rgfType);

// ---- Resources -----------------------------------------------------------------
inline constexpr USHORT RT_POINTER = 1;
inline constexpr USHORT RT_BITMAP = 2;
inline constexpr USHORT RT_MENU = 3;
inline constexpr USHORT RT_DIALOG = 4;
inline constexpr USHORT RT_STRING = 5;
inline constexpr USHORT RT_FONTDIR = 6;
inline constexpr USHORT RT_FONT = 7;
inline constexpr USHORT RT_ACCELTABLE = 8;
inline constexpr USHORT RT_RCDATA = 9;
inline constexpr USHORT RT_MESSAGE = 10;
inline constexpr USHORT RT_DLGINCLUDE = 11;

// The id is split into a bundle and a place in it: string 35 lies in bundle 35 / 16 + 1 = 3, at
// index 35 % 16 = 3 counted from 0. cchMax includes the NUL.
SHORT WinLoadString(HAB hab, HMODULE hmod, USHORT id, SHORT cchMax, PSZ pchBuffer);

// ---- Hooks -----------------------------------------------------------------------
inline constexpr HMQ HMQ_CURRENT = 1;
inline constexpr SHORT HK_HELP = 5;
inline constexpr SHORT HLPM_FRAME = -1;
inline constexpr SHORT HLPM_WINDOW = -2;
inline constexpr SHORT HLPM_MENU = -3;

using PFNHELPHOOK = BOOL (*)(HAB hab, SHORT sMode, USHORT idTopic, USHORT idSubTopic, PRECTL prcPosition);
BOOL WinSetHook(HAB hab, HMQ hmq, SHORT iHook, PFNHELPHOOK pfnHook, HMODULE hmod);
// Takes the same queue, hook kind, function and module as WinSetHook, since these identify the
// hook to remove.
BOOL WinReleaseHook(HAB hab, HMQ hmq, SHORT iHook, PFNHELPHOOK pfnHook, HMODULE hmod);

// ---- Profile ---------------------------------------------------------------------
// WinQueryProfileSize returns 0 when the entry exists and its size has been
// stored, and a nonzero value when there is no such entry.
USHORT WinQueryProfileSize(HAB hab, PCSZ pszAppName, PCSZ pszKeyName, PUSHORT pusValue);
// *pusSize goes in as the size of the buffer and comes back as the number of bytes stored, so it
// must be set again before each call. TRUE means success here, the opposite sense of
// WinQueryProfileSize, where 0 does.
BOOL WinQueryProfileData(HAB hab, PCSZ pszAppName, PCSZ pszKeyName, PVOID pValue, PUSHORT pusSize);
BOOL WinWriteProfileData(HAB hab, PCSZ pszAppName, PCSZ pszKeyName, const void* pValue, USHORT cchValue);

// ---- Switch list -------------------------------------------------------------------
inline constexpr UCHAR SWL_INVISIBLE = 0x01;
inline constexpr UCHAR SWL_GRAYED = 0x02;
inline constexpr UCHAR SWL_VISIBLE = 0x04;
// Has the value of SWL_INVISIBLE but belongs to fbJump, while the three values above belong to
// uchVisibility. A mix-up compiles, as both fields are UCHAR.
inline constexpr UCHAR SWL_NOTJUMPABLE = 0x01;
inline constexpr UCHAR SWL_JUMPABLE = 0x02;
inline constexpr int MAXNAMEL = 60;

struct SWCNTRL {
  HWND hwnd;
  HWND hwndIcon;
  ULONG hprog;
  PID idProcess;
  USHORT idSession;
  UCHAR uchVisibility;
  UCHAR fbJump;
  // Room for 60 characters and the NUL; a longer title has to be cut before it is copied in.
  CHAR szSwtitle[MAXNAMEL + 1];
};
using PSWCNTRL = SWCNTRL*;

HSWITCH WinAddSwitchEntry(const SWCNTRL* pswctl);
USHORT WinRemoveSwitchEntry(HSWITCH hsw);
USHORT WinQuerySwitchEntry(HSWITCH hsw, PSWCNTRL pswctl);

// ---- System values, colours and pointers --------------------------------------
inline constexpr SHORT SV_SWAPBUTTON = 0;
inline constexpr SHORT SV_DBLCLKTIME = 1;
inline constexpr SHORT SV_CXDBLCLK = 2;
inline constexpr SHORT SV_CYDBLCLK = 3;
inline constexpr SHORT SV_CXSIZEBORDER = 4;
inline constexpr SHORT SV_CYSIZEBORDER = 5;
inline constexpr SHORT SV_ALARM = 6;
inline constexpr SHORT SV_CURSORRATE = 9;
// The wait before a held scroll arrow begins to repeat; SV_SCROLLRATE is the shorter wait between
// the repeats after that.
inline constexpr SHORT SV_FIRSTSCROLLRATE = 10;
inline constexpr SHORT SV_SCROLLRATE = 11;
inline constexpr SHORT SV_CXSCREEN = 20;
inline constexpr SHORT SV_CYSCREEN = 21;
inline constexpr SHORT SV_CXVSCROLL = 22;
inline constexpr SHORT SV_CYHSCROLL = 23;
inline constexpr SHORT SV_CYVSCROLLARROW = 24;
inline constexpr SHORT SV_CXHSCROLLARROW = 25;
inline constexpr SHORT SV_CXBORDER = 26;
inline constexpr SHORT SV_CYBORDER = 27;
inline constexpr SHORT SV_CYTITLEBAR = 30;
inline constexpr SHORT SV_CYVSLIDER = 31;
inline constexpr SHORT SV_CXHSLIDER = 32;
inline constexpr SHORT SV_CYMENU = 35;
inline constexpr SHORT SV_CXICON = 38;
inline constexpr SHORT SV_CYICON = 39;
inline constexpr SHORT SV_CXPOINTER = 40;
inline constexpr SHORT SV_CYPOINTER = 41;
LONG WinQuerySysValue(HWND hwndDesktop, SHORT iSysValue);

inline constexpr COLOR SYSCLR_HELPTEXT = -11;
inline constexpr COLOR SYSCLR_HELPBACKGROUND = -12;
// Turns a SYSCLR_ value into the RGB colour it stands for at present. Such a result suits a
// presentation space switched to LCOLF_RGB; in index mode it would be read as a table index.
COLOR WinQuerySysColor(HWND hwndDesktop, COLOR clr, LONG lReserved);

inline constexpr SHORT SPTR_ARROW = 1;
inline constexpr SHORT SPTR_TEXT = 2;
inline constexpr SHORT SPTR_WAIT = 3;
inline constexpr SHORT SPTR_SIZE = 4;
inline constexpr SHORT SPTR_MOVE = 5;
HPOINTER WinQuerySysPointer(HWND hwndDesktop, SHORT iptr, BOOL fLoad);
// The shape stays until another call changes it, so a program that shows SPTR_WAIT for a long
// operation must set the arrow again on every way out, failures included.
BOOL WinSetPointer(HWND hwndDesktop, HPOINTER hptrNew);
