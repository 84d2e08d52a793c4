// The handles the shell keeps for the whole run.  Every part of the program
// reaches the window system through them.  The shell fills them in; they
// live here, below every subsystem, so that the dump engine, file selection
// and preferences find them without reaching up into the shell.
#pragma once

#include "pm/win.h"

// The local identifier of the dump's logical font.
inline constexpr LONG kDumpFontId = 200;

struct ShellHandles {
  HAB hab = NULLHANDLE;
  HWND hwndFrame = NULLHANDLE;
  HWND hwndClient = NULLHANDLE;
  HDC hdcClient = NULLHANDLE;
  HPS hpsClient = NULLHANDLE;
  HSWITCH switchHandle = NULLHANDLE;
  BOOL badArgument = FALSE;  // opening the command-line file failed
  LONG fontId = kDumpFontId;
  // The frame's scroll bars, found at WM_CREATE.
  HWND hwndVertScroll = NULLHANDLE;
  HWND hwndHorzScroll = NULLHANDLE;
  // The main frame's procedure below the one that follows changes of the
  // display's resolution (FollowResolutionChanges).
  PFNWP frameProcBelowResolution = nullptr;
};

extern ShellHandles shell;
