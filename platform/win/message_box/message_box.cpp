// WinMessageBox: builds the box, runs its modal loop on the caller's queue
// and returns the MBID_ of the button chosen.  MBID_ERROR when no box can
// be shown (no window system initialised, no display, or the window could
// not be made) and when WM_QUIT ended the loop before an answer.
#include "platform/win/message_box/message_box.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/win/controls/control_paint.h"
#include "platform/win/controls/control_support.h"
#include "platform/win/host_windows.h"
#include "platform/win/modal/modal_loop.h"
#include "platform/win/window_system.h"

namespace win {

using namespace controls;

namespace {

// The box while it is shown: the state record of its client window.
struct MessageBoxState {
  MessageBoxChoice choice;
  std::vector<std::string> lines;
  std::vector<HWND> buttons;
  LONG lineHeight = 1;
  // Positions are in client coordinates with y counting upwards: iconY is the icon's lower edge
  // and textTop the upper edge of the first line.
  LONG iconX = 0;
  LONG iconY = 0;
  LONG textX = 0;
  LONG textTop = 0;
  bool answered = false;
  USHORT result = MBID_ERROR;

  // The first answer stands; later ones are ignored. A result of 0 is no answer, so with an
  // escapeResult of 0 neither Esc nor WM_CLOSE ends the box.
  void Answer(USHORT mbid) {
    if (answered || mbid == 0) return;
    answered = true;
    result = mbid;
  }
};

// The length of the line break (CR LF, LF or CR) at text[pos]; 0 when none.
size_t BreakAt(const std::string& text, size_t pos) {
  if (pos >= text.size()) return 0;
  if (text[pos] == '\r') return pos + 1 < text.size() && text[pos + 1] == '\n' ? 2 : 1;
  return text[pos] == '\n' ? 1 : 0;
}

// The text as lines no wider than `width`, fitted one after the other by
// WinDrawText: whole words, the blanks at a wrap kept at the end of the
// line (WinDrawText neither draws nor measures them), and a line break ends
// a line (an empty line between two breaks stays empty).
std::vector<std::string> WrapText(HPS hps, const std::string& text, LONG width) {
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < text.size()) {
    RECTL extent{0, 0, width, 30000};
    const SHORT rest = static_cast<SHORT>(std::min<size_t>(text.size() - pos, 30000));
    SHORT count = WinDrawText(hps, rest, text.c_str() + pos, &extent, 0, 0,
                              DT_LEFT | DT_TOP | DT_WORDBREAK | DT_QUERYEXTENT);
    if (count <= 0 || count > rest) count = rest;
    const bool empty = BreakAt(text, pos) > 0;
    lines.push_back(empty ? std::string() : text.substr(pos, static_cast<size_t>(count)));
    pos += static_cast<size_t>(count);
    if (!empty) pos += BreakAt(text, pos);
  }
  return lines;
}

LONG AverageCharWidth(HPS hps) {
  FONTMETRICS metrics{};
  if (GpiQueryFontMetrics(hps, sizeof metrics, &metrics) && metrics.lAveCharWidth > 0) {
    return metrics.lAveCharWidth;
  }
  return std::max<LONG>(TextWidth(hps, "x"), 1);
}

SIZEL DesktopSize() {
  RECTL desktop{};
  WinQueryWindowRect(HWND_DESKTOP, &desktop);
  return {desktop.xRight - desktop.xLeft, desktop.yTop - desktop.yBottom};
}

// Measures the text, places icon, text and buttons in the client, creates
// the buttons, and returns the client's size.
SIZEL LayOutBox(HWND client, MessageBoxState& box, const std::string& text) {
  const HPS hps = WinGetPS(client);
  const LineMetrics metrics = TextLineMetrics(hps);
  const LONG lh = std::max<LONG>(metrics.height, 1);
  const LONG margin = lh;
  const LONG icon = box.choice.icon == MessageBoxIcon::None ? 0 : MessageBoxIconSize();
  const LONG iconGap = icon > 0 ? margin : 0;
  const LONG maxText = std::min<LONG>(AverageCharWidth(hps) * 50, DesktopSize().cx * 6 / 10);

  // The box with the host's title bar and borders (room for twice the
  // system's title bar) stays on the work area: a text too long for it is
  // shortened in the middle.
  const LONG buttonHeight = lh + lh / 2 + 4;
  const LONG bottomMargin = margin * 2 / 3;
  const LONG chrome = 2 * margin + buttonHeight + bottomMargin + 2 * WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR) +
                      2 * WinQuerySysValue(HWND_DESKTOP, SV_CYSIZEBORDER);
  const size_t maxLines = static_cast<size_t>(std::max<LONG>((DesktopSize().cy - chrome) / lh, 1));
  const std::string shown = ShortenToFit(text, maxLines, static_cast<size_t>(maxText / AverageCharWidth(hps)),
                                         [&](const std::string& t) { return WrapText(hps, t, maxText).size(); });
  box.lines = WrapText(hps, shown, maxText);
  LONG textWidth = 0;
  for (const std::string& line : box.lines) textWidth = std::max(textWidth, TextWidth(hps, line));
  LONG buttonWidth = 5 * lh;
  for (const MessageBoxButton& button : box.choice.buttons) {
    buttonWidth = std::max(buttonWidth, TextWidth(hps, ParseMnemonic(button.caption).shown) + 2 * lh);
  }
  WinReleasePS(hps);

  const LONG count = static_cast<LONG>(box.choice.buttons.size());
  const LONG buttonGap = lh / 2;
  const LONG rowWidth = count * buttonWidth + (count - 1) * buttonGap;
  const LONG textHeight = static_cast<LONG>(box.lines.size()) * lh;
  const LONG contentHeight = std::max(icon, textHeight);
  const LONG width = std::max({margin + icon + iconGap + textWidth + margin, margin + rowWidth + margin, 12 * lh});
  const LONG height = margin + contentHeight + margin + buttonHeight + bottomMargin;

  box.lineHeight = lh;
  box.iconX = margin;
  box.iconY = height - margin - (contentHeight + icon) / 2;
  box.textX = margin + icon + iconGap;
  box.textTop = height - margin - (contentHeight - textHeight) / 2;

  LONG x = (width - rowWidth) / 2;
  for (size_t i = 0; i < box.choice.buttons.size(); ++i) {
    const MessageBoxButton& button = box.choice.buttons[i];
    const ULONG style = WS_VISIBLE | BS_PUSHBUTTON | (i == box.choice.defaultButton ? BS_DEFAULT : 0);
    box.buttons.push_back(WinCreateWindow(client, WC_BUTTON, button.caption.c_str(), style,
                                          static_cast<SHORT>(x), static_cast<SHORT>(bottomMargin),
                                          static_cast<SHORT>(buttonWidth), static_cast<SHORT>(buttonHeight),
                                          client, HWND_TOP, button.result, nullptr, nullptr));
    x += buttonWidth + buttonGap;
  }
  return {width, height};
}

void PaintBox(HWND client, const MessageBoxState& box) {
  RECTL update{};
  const HPS hps = WinBeginPaint(client, NULLHANDLE, &update);
  if (hps == NULLHANDLE) return;
  RECTL all{};
  WinQueryWindowRect(client, &all);
  FillBox(hps, all, kFaceColor);
  DrawMessageBoxIcon(hps, box.choice.icon, box.iconX, box.iconY, kFaceColor);
  LONG top = box.textTop;
  for (const std::string& line : box.lines) {
    DrawTextLine(hps, line, box.textX, top, kTextColor, kFaceColor);
    top -= box.lineHeight;
  }
  WinEndPaint(hps);
}

// Moves the focus along the row of buttons.
void MoveButtonFocus(const MessageBoxState& box, int step) {
  const HWND focus = WinQueryFocus(HWND_DESKTOP, FALSE);
  const auto found = std::find(box.buttons.begin(), box.buttons.end(), focus);
  const int count = static_cast<int>(box.buttons.size());
  int index = found == box.buttons.end() ? static_cast<int>(box.choice.defaultButton)
                                         : static_cast<int>(found - box.buttons.begin());
  // The remainder is taken twice because it keeps the sign in C++: with 3 buttons, stepping -1
  // from 0 gives -1, then 2.
  index = ((index + step) % count + count) % count;
  WinSetFocus(HWND_DESKTOP, box.buttons[static_cast<size_t>(index)]);
}

// Case is ignored, the first matching button wins, and 0 means no match. The casts to unsigned
// char are needed because tolower is undefined for negative values other than EOF.
USHORT MnemonicAnswer(const MessageBoxState& box, char c) {
  for (const MessageBoxButton& button : box.choice.buttons) {
    const MnemonicText text = ParseMnemonic(button.caption);
    if (text.mnemonic < 0) continue;
    if (std::tolower(static_cast<unsigned char>(text.shown[static_cast<size_t>(text.mnemonic)])) ==
        std::tolower(static_cast<unsigned char>(c))) {
      return button.result;
    }
  }
  return 0;
}

// The box's keyboard interface, for keys typed anywhere inside it: Esc,
// Enter for the default button (a focused button takes Enter itself), the
// arrows and Tab between the buttons, and the buttons' mnemonic letters.
bool HandleBoxKey(MessageBoxState& box, const KeyStroke& key) {
  // True means the key is used up. Both the modal loop and the client's WM_CHAR call this, so a
  // key the loop did not take may come here twice. Releases are left alone so that one press acts
  // once.
  if (key.Up()) return false;
  if (key.IsVirtualKey(VK_ESC)) {
    box.Answer(box.choice.escapeResult);
    return true;
  }
  if (key.IsVirtualKey(VK_ENTER) || key.IsVirtualKey(VK_NEWLINE)) {
    const HWND focus = WinQueryFocus(HWND_DESKTOP, FALSE);
    if (std::find(box.buttons.begin(), box.buttons.end(), focus) != box.buttons.end()) return false;
    box.Answer(box.choice.buttons[box.choice.defaultButton].result);
    return true;
  }
  if (key.IsVirtualKey(VK_RIGHT) || key.IsVirtualKey(VK_DOWN) || key.IsVirtualKey(VK_TAB)) {
    MoveButtonFocus(box, 1);
    return true;
  }
  if (key.IsVirtualKey(VK_LEFT) || key.IsVirtualKey(VK_UP) || key.IsVirtualKey(VK_BACKTAB)) {
    MoveButtonFocus(box, -1);
    return true;
  }
  // Letters count only without a virtual key and without Ctrl or Alt; a letter that matches no
  // button is passed on.
  if (key.Char() && !key.Virtual() && (key.Modifiers() & (KC_CTRL | KC_ALT)) == 0) {
    const USHORT answer = MnemonicAnswer(box, static_cast<char>(key.character));
    if (answer != 0) {
      box.Answer(answer);
      return true;
    }
  }
  return false;
}

bool ShowingWindowSystem() {
  return Initialized() && AnchorBlock() != NULLHANDLE && display::CurrentDisplay() != nullptr;
}

}  // namespace

MRESULT MessageBoxClientWndProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  MessageBoxState* box = StateOf<MessageBoxState>(hwnd);
  // No state is attached while the window is being created, nor after WM_DESTROY has detached it;
  // such messages get default handling.
  if (box == nullptr) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case WM_PAINT:
      PaintBox(hwnd, *box);
      return nullptr;
    case WM_COMMAND:
      if (SHORT1FROMMP(mp2) == CMDSRC_PUSHBUTTON) box->Answer(SHORT1FROMMP(mp1));
      return nullptr;
    case WM_CLOSE:
      box->Answer(box->choice.escapeResult);
      return nullptr;
    case WM_CHAR:
      return MRFROMSHORT(HandleBoxKey(*box, KeyFromMessage(mp1, mp2)) ? TRUE : FALSE);
    case WM_DESTROY:
      DetachState<MessageBoxState>(hwnd);
      return nullptr;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace win

USHORT WinMessageBox(HWND, HWND hwndOwner, PCSZ pszText, PCSZ pszCaption, USHORT, USHORT flStyle) {
  using namespace win;
  if (!ShowingWindowSystem()) return MBID_ERROR;

  // A box without a caption of its own is titled with the program's name.
  ULONG frameFlags = FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER;
  HWND client = NULLHANDLE;
  const HWND frame = WinCreateStdWindow(HWND_DESKTOP, FS_DLGBORDER, &frameFlags, kMessageBoxClientClass,
                                        pszCaption != nullptr ? pszCaption : "", 0, 0, 0, &client);
  MessageBoxState* box = client != NULLHANDLE ? AttachState<MessageBoxState>(client) : nullptr;
  // The frame can exist without a usable client state, and is then destroyed so a failed call
  // leaves no window behind.
  if (frame == NULLHANDLE || box == nullptr) {
    if (frame != NULLHANDLE) WinDestroyWindow(frame);
    return MBID_ERROR;
  }
  // LayOutBox and the focus calls rely on the choice, so it is set before them. It must hold at
  // least one button and a defaultButton within the list.
  box->choice = ChooseMessageBox(flStyle);
  if (hwndOwner != NULLHANDLE && hwndOwner != HWND_DESKTOP) WinSetOwner(frame, hwndOwner);
  // The client carries the text as its window text, so the box can be found by it.
  WinSetWindowText(client, pszText != nullptr ? pszText : "");

  const HWND previousFocus = WinQueryFocus(HWND_DESKTOP, FALSE);
  const SIZEL size = LayOutBox(client, *box, pszText != nullptr ? pszText : "");
  // Over its owner, on the screen, and a dialog of the owner's on the host.
  const POINTL at = CentreOver(hwndOwner, size.cx, size.cy);
  MakeHostTransient(frame, hwndOwner);
  USHORT result = MBID_ERROR;
  {
    // The inner block ends the life of `disabled` before the frame is destroyed and the focus
    // handed back.
    DisabledWindows disabled(hwndOwner, box->choice.systemModal, frame);
    WinSetWindowPos(frame, HWND_TOP, static_cast<SHORT>(at.x), static_cast<SHORT>(at.y),
                    static_cast<SHORT>(size.cx), static_cast<SHORT>(size.cy),
                    SWP_SIZE | SWP_MOVE | SWP_SHOW | SWP_ZORDER | SWP_ACTIVATE);
    WinSetFocus(HWND_DESKTOP, box->buttons[box->choice.defaultButton]);

    // The state goes with the client: a box destroyed from outside (its
    // frame gone) ends the loop unanswered.
    RunModalLoop(
        AnchorBlock(),
        [client] {
          // Looked up by handle on each call, not kept as a pointer, because the state can
          // disappear between messages.
          const MessageBoxState* shown = StateOf<MessageBoxState>(client);
          return shown == nullptr || shown->answered;
        },
        [client, frame](QMSG& qmsg) {
          // Sees keys before the focused control does, for any window inside the frame; what
          // HandleBoxKey declines goes on to that control.
          MessageBoxState* shown = StateOf<MessageBoxState>(client);
          return shown != nullptr && qmsg.msg == WM_CHAR && TopLevelOf(qmsg.hwnd) == frame &&
                 HandleBoxKey(*shown, KeyFromMessage(qmsg.mp1, qmsg.mp2));
        });
    // Copied out before WinDestroyWindow below, whose WM_DESTROY detaches the state.
    if (const MessageBoxState* shown = StateOf<MessageBoxState>(client); shown != nullptr && shown->answered) {
      result = shown->result;
    }
  }
  WinDestroyWindow(frame);
  // The earlier focus window may have been destroyed while the box was up.
  if (previousFocus != NULLHANDLE && WinIsWindow(AnchorBlock(), previousFocus)) {
    WinSetFocus(HWND_DESKTOP, previousFocus);
  }
  return result;
}
