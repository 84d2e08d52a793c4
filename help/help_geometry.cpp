/*
 * Computes where the help frame and its controls stand from a desktop or client rectangle and the
 * font sizes cached in helpState. The button strip's height is the shared base: the scroll bar,
 * index list and text area all start above it.
 */
#include "help/help_geometry.h"

#include "help/help_window_state.h"

HelpMetrics CurrentHelpMetrics() {
  return {helpState.helpCharWidth, helpState.helpLineHeight, helpState.helpDescender,
          WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL)};
}

RECTL HelpClientRect() {
  RECTL client{};
  WinQueryWindowRect(helpState.hwndHelpClient, &client);
  return client;
}

HelpPlacement HelpFramePlacement(const RECTL& desktop) {
  const LONG cx = (desktop.xRight - desktop.xLeft) * 65 / 100;
  const LONG cy = (desktop.yTop - desktop.yBottom) * 40 / 100;
  // On a 1000 by 800 desktop at the origin the frame is 650 by 320, placed at x 340 and y 8.
  return {desktop.xRight - cx / 65 - cx, desktop.yBottom + cy / 40, cx, cy};
}

LONG ButtonStripHeight(const HelpMetrics& m) { return 2 * m.lineHeight + m.descender; }

RECTL HelpScrollBarRect(const RECTL& client, const HelpMetrics& m) {
  return {client.xRight - m.cxv, client.yBottom + ButtonStripHeight(m), client.xRight, client.yTop};
}

RECTL HelpIndexListRect(const RECTL& client, const HelpMetrics& m) {
  return {client.xLeft, client.yBottom + ButtonStripHeight(m), client.xRight, client.yTop};
}

RECTL HelpTextArea(const RECTL& client, const HelpMetrics& m) {
  return {client.xLeft + m.charWidth, client.yBottom + ButtonStripHeight(m), client.xRight - (m.cxv + m.charWidth),
          client.yTop - (m.lineHeight - m.descender)};
}

// With charWidth 8 and longest 5, buttons are 72 wide and start at 16, 104 and so on, which leaves
// two characters between neighbours.
HelpPlacement HelpButtonPlacement(int index, LONG longest, const HelpMetrics& m) {
  return {2 * m.charWidth + index * (longest + 6) * m.charWidth, m.lineHeight / 8, (longest + 4) * m.charWidth,
          m.lineHeight * 3 / 2};
}
