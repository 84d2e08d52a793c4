// Services of this platform beyond the published kernel and window-system
// calls.
#pragma once

#include "pm/types.h"
#include "pm/win.h"

// ---- Files past 4 GiB --------------------------------------------------
// DosChgFilePtr with a 64-bit distance and position.
USHORT DosChgFilePtrL(HFILE hf, LONGLONG llDistance, USHORT fsMethod, PLONGLONG pllNewPtr);
// A read of up to cbRead bytes at llPosition of a file or block device that
// leaves the file pointer where it is (a pass through a file in large
// blocks); fewer bytes at the end.  ERROR_SEEK_ON_DEVICE for a stream.
USHORT DosReadAt(HFILE hf, LONGLONG llPosition, PVOID pBuffer, ULONG cbRead, PULONG pcbActual);
// Where a file's data lies: the first stretch of data at or after llFrom,
// [*pllDataStart, *pllDataEnd).  The bytes from llFrom to the start are a
// hole, zeros that need no read; past the last data both are the file's
// size (or llFrom, past it).  Where the file system does not tell (and for
// a block device) the whole file is data.  ERROR_SEEK_ON_DEVICE for a
// stream.
USHORT DosQueryFileData(HFILE hf, LONGLONG llFrom, PLONGLONG pllDataStart, PLONGLONG pllDataEnd);

// Opens the process's standard input read-only, as DosOpen opens a file:
// a pipe (`command | vexlor -`) or a FIFO is read into a spool as it
// arrives and is the file that has arrived so far, growing (WinWatchFile
// tells of each growth); a regular file or a device is opened as it is.
// A terminal is refused (ERROR_ACCESS_DENIED).  DosOpen of a FIFO's name
// spools it the same way.
USHORT DosOpenStandardInput(PHFILE phf);

// Why the last DosOpen that failed failed, as the host says it ("No such
// file or directory", "Permission denied", "Is a directory"),
// NUL-terminated in text (cut to length - 1 bytes).  FALSE when no DosOpen
// has failed.
BOOL DosQueryOpenFailure(PSZ text, USHORT length);  // DosOpenStandardInput too

// ---- Text --------------------------------------------------------------
// Whether the font the presentation space draws text in has a glyph of its
// own for the Unicode character `codePoint` (one that is not drawn as the
// face's replacement box).
BOOL GpiQueryCharDefined(HPS hps, ULONG codePoint);

// ---- Clipboard and selection ---------------------------------------------
// Puts a text on the desktop's clipboard (its CLIPBOARD selection), in
// place of what it held; the text is taken as UTF-8 bytes.
BOOL WinSetClipbrdText(HAB hab, PCSZ pszText);
// The window's selection becomes the desktop's (X11's PRIMARY selection,
// which a middle click pastes into another program), in place of what it
// held; NULLHANDLE gives it up.  Nothing is copied now: when another
// program asks for it, WM_RENDERSELECTION is sent to hwnd, which answers
// with WinSetSelectionText during the message (no answer, or an empty
// text, refuses the request).  TRUE where the desktop has such a
// selection and hwnd is a window.
BOOL WinSetSelectionOwner(HAB hab, HWND hwnd);
inline constexpr USHORT WM_RENDERSELECTION = 0x0F82;
// The selection's text (UTF-8 bytes), while WM_RENDERSELECTION is being
// answered; FALSE at any other time.
BOOL WinSetSelectionText(HAB hab, PCSZ pszText);

// For a long operation on the message queue's thread: lets the host see
// that the program is alive (the desktop's liveness checks are answered).
// The host's events are taken in and kept for the message queue; no
// message is dispatched and nothing is painted.  Cheap enough to call
// often: the host is asked at most every few tens of milliseconds.
// TRUE when the user pressed Esc meanwhile, asking to stop the operation
// (the key is taken).  Files are seen as they are now afterwards (a new
// file epoch).  The kernel's long waits (a device that takes no output, a
// print server that does not answer) call it too between their slices,
// and end with ERROR_INTERRUPT on Esc.
BOOL WinKeepAlive(HAB hab);

// Why the last profile write that failed (WinWriteProfileData returned
// FALSE) failed: "<file>: <reason>", cut to fit `length` bytes with its
// NUL.  FALSE when no write has failed.
BOOL WinQueryProfileFailure(HAB hab, PSZ text, USHORT length);

// A name that begins with this prefix ("\\?\") is one host name in the
// current directory of the current drive, taken byte for byte: a "\" or
// ":" in it is part of the name, never a separator or a drive.  ".." and
// "." keep their meaning; a name holding "/" (which no host name can)
// is invalid.  Names listed by a directory search go back to the host
// this way whatever they hold.  Behind the prefix, a name that begins with
// "/" is a host path split at "/" alone (a file dropped on a window).
inline constexpr char kVerbatimNamePrefix[] = "\\\\?\\";

// ---- The shown file as it is now --------------------------------------
// Posted to the window WinWatchFile names when its file has changed
// (written, cut, rewritten, its attributes changed, moved or deleted);
// several changes before it is taken are one message.  mp1 and mp2 are 0.
inline constexpr USHORT WM_FILECHANGED = 0x0F80;
// Watches the open file hf for hwnd: from now on its changes post
// WM_FILECHANGED to hwnd.  A window watches one file at a time, and up to
// four windows watch a file each: a new call for hwnd replaces its watch,
// a handle that names no open file ends it, and NULLHANDLE for hwnd ends
// every watch.  FALSE when hf names no open file, or four other windows
// watch already.  Nothing wakes the program while the files do not change.
BOOL WinWatchFile(HWND hwnd, HFILE hf);
// How hwnd's watched file is followed: FW_NOTIFIED when the host tells of
// its changes at once; FW_CHECKED when its size and times are checked once
// a second while the window can be seen (shown and not minimised), where
// the host cannot tell (no inotify to be had) or may not (a network or
// FUSE file system, checked as well as told); 0 when hwnd watches no file.
inline constexpr USHORT FW_NOTIFIED = 0x0001;
inline constexpr USHORT FW_CHECKED = 0x0002;
USHORT WinQueryFileWatch(HWND hwnd);

// ---- Painting under a stream of input ---------------------------------
// TRUE while presses (keys, buttons, the wheel) keep arriving and the last
// paint was less than a display frame ago: a window that moves its view
// now marks what changed (WinInvalidateRect) rather than painting at once,
// and the window system paints it when the frame is over or the input
// stops.  FALSE after a quiet time: a lone key is painted at once.
BOOL WinPaintsHeld(HAB hab);

// ---- Files dropped on a window ----------------------------------------
// Posted to the client of a frame (the frame itself when it has none) for
// a file the user dropped on it; WinQueryDroppedFile gives its name.  A
// frame that is disabled (under a modal dialog) takes no drops.
inline constexpr USHORT WM_DROPFILE = 0x0F81;
// The host path of the oldest file dropped on hwnd and not yet asked for,
// NUL-terminated in buf (cut to size - 1 bytes); its length, or 0 when
// none is waiting.  Each WM_DROPFILE has one such name.
USHORT WinQueryDroppedFile(HWND hwnd, PSZ buf, USHORT size);

// ---- What a screen reader is told of the program's own windows ----------
// The windows of the system classes tell a screen reader their role, text
// and states by themselves; a window of the program's own class is a pane
// unless the program says what it is.
inline constexpr USHORT WAR_PANEL = 0;      // a pane: its window text names it
inline constexpr USHORT WAR_TEXT = 1;       // read-only text: WinSetAccessibleText gives it
inline constexpr USHORT WAR_STATUSBAR = 2;  // a status line: its window text is its text
inline constexpr USHORT WAR_LABEL = 3;      // a label: its window text
BOOL WinSetAccessibleRole(HWND hwnd, USHORT role);
// The text a screen reader reads in the window in place of its window text,
// with the caret and the selection [selStart, selEnd) as byte offsets into
// it (the caret -1 for none), and a description of where the caret is.
BOOL WinSetAccessibleText(HWND hwnd, PCSZ text, LONG caret, LONG selStart, LONG selEnd, PCSZ description);
// Spans of a window's accessible text, as byte offsets [start, end) into
// the text WinSetAccessibleText last gave, that the window shows in a
// colour of their own: a screen reader reads them as text attributes, so
// that nothing is told by colour alone.
struct ACCESSIBLESPAN {
  LONG start;
  LONG end;
};
inline constexpr USHORT WAM_DIFFERENCE = 0;  // bytes that differ from those of a compared file
inline constexpr USHORT WAM_BOOKMARK = 1;    // bookmarked bytes
// The selected bytes: given, they say which characters of the selection's
// range are selected (the others are not).
inline constexpr USHORT WAM_SELECTION = 2;
// The spans of one kind of mark, in place of those given before (none:
// the mark is gone), drawn in the colour rgb (0xRRGGBB).  Given after the
// text they lie in.
BOOL WinSetAccessibleMarks(HWND hwnd, USHORT mark, LONG rgb, const ACCESSIBLESPAN* spans, ULONG count);
// TRUE while a screen reader can listen (the desktop's accessibility bus
// ran when the program started): only then are the texts of
// WinSetAccessibleText read, so the program need not make them otherwise.
BOOL WinQueryAccessible(HAB hab);

// ---- The shown file's identity ------------------------------------------
// What the host says the open file is: its real path (symlinks resolved, as
// the descriptor names it), its device and inode, its size and the time of
// its last change of status (st_ctime), which a rewrite moves.
struct FILEIDENTITY {
  ULONGLONG device;
  ULONGLONG inode;
  ULONGLONG size;
  LONGLONG changeSeconds;
  LONG changeNanoseconds;
  CHAR realPath[4096];
};
// ERROR_INVALID_HANDLE, or NO_ERROR; a path the host cannot give is empty.
USHORT DosQueryFileIdentity(HFILE hf, FILEIDENTITY* pIdentity);

// ---- The program's own data files --------------------------------------
// A file of the program's own under $XDG_DATA_HOME/vexlor/ (default
// ~/.local/share/vexlor/), never in the profile.  DosEditDataFile holds the
// file's advisory lock ("NAME.lock") while it reads the file whole (empty
// when missing), calls `edit` with its text and, when edit returns TRUE,
// replaces it atomically with the text edit put in *pReplaced (temporary
// file, fsync, rename), as the profile is written: two programs editing at
// once each edit what the other wrote, and a crash never leaves a torn
// file.  A file larger than 16 MiB or not a regular file is read as empty.
// DosSetAsideDataFile renames it to NAME.damaged (replacing an older one).
typedef BOOL (*PFNDATAEDIT)(PVOID pUser, const CHAR* pText, ULONG cbText, PVOID pReplaced);
// Sets the text an edit gives back (pReplaced as edit received it).
VOID DosSetDataFileText(PVOID pReplaced, const CHAR* pText, ULONG cbText);
USHORT DosEditDataFile(PCSZ pszName, PFNDATAEDIT edit, PVOID pUser);
USHORT DosSetAsideDataFile(PCSZ pszName);
