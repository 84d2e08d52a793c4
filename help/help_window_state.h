// HelpWindowState: the one record of the help window, for the whole run.
// All zero at start; closing the window brings it back to "closed"
// (no frame, no text, currentHelpId 0).
#pragma once

#include "pm/os2.h"

struct HelpWindowState {
  USHORT currentHelpId = 0;          // the text shown; 0 = none
  HWND hwndHelpFrame = NULLHANDLE;   // NULLHANDLE while the window is closed
  HWND hwndHelpClient = NULLHANDLE;  // class "Help"
  HWND hwndHelpScroll = NULLHANDLE;  // vertical scroll bar, id 1
  HWND hwndHelpList = NULLHANDLE;    // the index list box, id 2
  HWND hwndHelpButton[4] = {};       // push buttons 3, 4, 5 and 6
  SEL helpTextSegment = 0;           // the segment that holds the text read last; 0 = none
  const BYTE* helpText = nullptr;    // its bytes
  ULONG helpTextSize = 0;            // their count
  SHORT topLine = 0;                 // the first line shown in the text area
  SHORT maxTopLine = 0;              // the largest topLine scrolling may reach
  SHORT visibleLines = 0;            // lines that fit wholly in the text area
  SHORT helpCharWidth = 0;           // the client font's average character width
  SHORT helpLineHeight = 0;          // its line height (lMaxBaselineExt)
  SHORT helpDescender = 0;           // its maximum descender
  LONG helpTextColor = 0;            // RGB of SYSCLR_HELPTEXT
  LONG helpBackColor = 0;            // RGB of SYSCLR_HELPBACKGROUND
  char buttonText[4][20] = {};       // captions of buttons 3 to 6
  char enterText[20] = {};           // caption of button 5 while the index is shown
};

extern HelpWindowState helpState;

// The class of the help client window.
inline constexpr char kHelpClass[] = "Help";
