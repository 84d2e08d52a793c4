/*
 * Ties the names of the built-in window classes to their window procedures in the controls and
 * message box code. WinCreateWindow returns NULLHANDLE for a class it cannot find, so this has to
 * run before the first of these windows is made.
 */
#include "platform/win/system_classes/system_classes.h"

#include "platform/win/controls/button.h"
#include "platform/win/controls/entry_field.h"
#include "platform/win/controls/frame.h"
#include "platform/win/controls/list_box.h"
#include "platform/win/controls/menu.h"
#include "platform/win/controls/scrollbar.h"
#include "platform/win/controls/static_text.h"
#include "platform/win/message_box/message_box.h"

namespace win {

// WinRegisterClass returns FALSE until System().hab is set, so the anchor has to be in place
// before this call.
void RegisterSystemClasses(HAB hab) {
  constexpr USHORT kStateWord = sizeof(void*);
  WinRegisterClass(hab, WC_FRAME, controls::FrameWndProc, CS_FRAME, kStateWord);
  WinRegisterClass(hab, WC_MENU, controls::MenuWndProc, 0, kStateWord);
  WinRegisterClass(hab, WC_SCROLLBAR, controls::ScrollBarWndProc, 0, kStateWord);
  WinRegisterClass(hab, WC_BUTTON, controls::ButtonWndProc, 0, kStateWord);
  WinRegisterClass(hab, WC_STATIC, controls::StaticWndProc, 0, kStateWord);
  WinRegisterClass(hab, WC_ENTRYFIELD, controls::EntryFieldWndProc, 0, kStateWord);
  WinRegisterClass(hab, WC_LISTBOX, controls::ListBoxWndProc, 0, kStateWord);
  WinRegisterClass(hab, kMessageBoxClientClass, MessageBoxClientWndProc, 0, kStateWord);
}

}  // namespace win
