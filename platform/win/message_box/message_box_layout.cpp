/*
 * Turns the style bits of a message box into a MessageBoxChoice without touching any window.
 * ChooseMessageBox reads separate bit groups for the buttons, the default button and the icon, and
 * derives the Esc answer from the buttons it has chosen.
 */
#include "platform/win/message_box/message_box.h"

#include <algorithm>

namespace win {

namespace {

const MessageBoxButton kOk{"OK", MBID_OK};
const MessageBoxButton kCancel{"Cancel", MBID_CANCEL};
const MessageBoxButton kRetry{"~Retry", MBID_RETRY};
const MessageBoxButton kAbort{"~Abort", MBID_ABORT};
const MessageBoxButton kIgnore{"~Ignore", MBID_IGNORE};
const MessageBoxButton kYes{"~Yes", MBID_YES};
const MessageBoxButton kNo{"~No", MBID_NO};
const MessageBoxButton kEnter{"Enter", MBID_ENTER};

std::vector<MessageBoxButton> ButtonsFor(USHORT set) {
  switch (set) {
    case MB_OKCANCEL: return {kOk, kCancel};
    case MB_RETRYCANCEL: return {kRetry, kCancel};
    case MB_ABORTRETRYIGNORE: return {kAbort, kRetry, kIgnore};
    case MB_YESNO: return {kYes, kNo};
    case MB_YESNOCANCEL: return {kYes, kNo, kCancel};
    case MB_CANCEL: return {kCancel};
    case MB_ENTER: return {kEnter};
    case MB_ENTERCANCEL: return {kEnter, kCancel};
    // An unknown set still gets a button, so the list is never empty; ChooseMessageBox subtracts 1
    // from its size and relies on that.
    default: return {kOk};
  }
}

MessageBoxIcon IconFor(USHORT style) {
  switch (style & 0x00F0) {
    case MB_ICONHAND: return MessageBoxIcon::Hand;
    case MB_ICONQUESTION: return MessageBoxIcon::Question;
    case MB_ICONEXCLAMATION: return MessageBoxIcon::Exclamation;
    case MB_ICONASTERISK: return MessageBoxIcon::Asterisk;
    default: return MessageBoxIcon::None;
  }
}

}  // namespace

MessageBoxChoice ChooseMessageBox(USHORT flStyle) {
  MessageBoxChoice choice;
  choice.buttons = ButtonsFor(flStyle & 0x000F);
  const size_t wanted = (flStyle & 0x0F00) == MB_DEFBUTTON3 ? 2 : (flStyle & 0x0F00) == MB_DEFBUTTON2 ? 1 : 0;
  // A default beyond the last button falls back to the last: MB_OKCANCEL with MB_DEFBUTTON3 wants
  // index 2 and gets 1, Cancel.
  choice.defaultButton = std::min(wanted, choice.buttons.size() - 1);
  // Esc answers Cancel where there is one, and the only button of a
  // one-button box; in Yes/No and Abort/Retry/Ignore boxes it does nothing.
  for (const MessageBoxButton& button : choice.buttons) {
    if (button.result == MBID_CANCEL) choice.escapeResult = MBID_CANCEL;
  }
  // Zero here means that the loop found no Cancel button. A box with OK alone therefore answers
  // MBID_OK to Esc.
  if (choice.escapeResult == 0 && choice.buttons.size() == 1) choice.escapeResult = choice.buttons[0].result;
  choice.icon = IconFor(flStyle);
  choice.systemModal = (flStyle & MB_SYSTEMMODAL) != 0;
  return choice;
}

}  // namespace win
