// Menu mode of an action bar: opening and closing pull-downs, choosing
// items, the keyboard interface and the mouse.
#include <cctype>

#include "platform/win/controls/control_paint.h"
#include "platform/win/controls/control_support.h"
#include "platform/win/controls/frame.h"
#include "platform/win/controls/menu.h"
#include "platform/win/controls/menu_help.h"
#include "platform/win/controls/menu_state.h"

namespace controls {

namespace {

void Invalidate(const Menu& menu) { WinInvalidateRect(menu.hwnd, nullptr, FALSE); }

// Refreshes the item boxes at once, since a mouse press is tested against them and the last paint
// may be out of date.
void LayOutBarNow(Menu& bar) {
  const HPS hps = WinGetPS(bar.hwnd);
  LayOutActionBar(bar, hps);
  WinReleasePS(hps);
}

Menu* OpenPulldown(const Menu& bar) {
  if (bar.open < 0) return nullptr;
  return MenuOf(bar.items[static_cast<size_t>(bar.open)].submenu);
}

// The next selectable item from `from` in direction step, wrapping; -1 if none.
int NextSelectable(const Menu& menu, int from, int step) {
  const int count = static_cast<int>(menu.items.size());
  for (int n = 1; n <= count; ++n) {
    // Adding count before the second % keeps the index from going negative: with 3 items, from 0
    // and step -1 give 2. After count steps the search is back at `from`, so a sole selectable
    // item finds itself; an empty menu skips the loop and gives -1.
    const int i = ((from + step * n) % count + count) % count;
    if (menu.items[static_cast<size_t>(i)].Selectable()) return i;
  }
  return -1;
}

int FirstSelectable(const Menu& menu) { return NextSelectable(menu, -1, 1); }
int LastSelectable(const Menu& menu) { return NextSelectable(menu, 0, -1); }

int ItemWithMnemonic(const Menu& menu, char letter) {
  const int wanted = std::tolower(static_cast<unsigned char>(letter));
  for (size_t i = 0; i < menu.items.size(); ++i) {
    const MnemonicText text = ParseMnemonic(menu.items[i].Label());
    // Items that cannot be selected are passed over, so a later item with the same letter can
    // still answer.
    if (text.mnemonic < 0 || !menu.items[i].Selectable()) continue;
    if (std::tolower(static_cast<unsigned char>(text.shown[static_cast<size_t>(text.mnemonic)])) == wanted) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// Where the choice of an item goes: the client of the frame that owns the
// action bar, or the owner itself.
HWND CommandTarget(const Menu& bar) {
  const HWND owner = OwnerOf(bar.hwnd);
  if (IsFrame(owner)) {
    const HWND client = WinWindowFromID(owner, FID_CLIENT);
    if (client != NULLHANDLE) return client;
  }
  return owner;
}

void ClosePulldown(Menu& bar) {
  // Looked up before `open` is cleared, because OpenPulldown reads it.
  Menu* pulldown = OpenPulldown(bar);
  bar.open = -1;
  if (pulldown == nullptr) return;
  pulldown->selected = -1;
  WinShowWindow(pulldown->hwnd, FALSE);
}

void ShowPulldown(Menu& bar, int index, bool selectFirst) {
  if (bar.open == index) return;
  ClosePulldown(bar);
  const MenuItem& item = bar.items[static_cast<size_t>(index)];
  Menu* pulldown = MenuOf(item.submenu);
  if (pulldown == nullptr) return;
  // The owner may change the items (enable, disable) before they are shown.
  WinSendMsg(OwnerOf(bar.hwnd), WM_INITMENU, MPFROMSHORT(item.id), MPFROMHWND(item.submenu));
  // WM_INITMENU is sent, not posted, so the owner has finished by now and may have ended menu
  // mode; opening would then leave a pull-down with no active bar. Layout waits until after it so
  // that the sizes fit the changed items.
  if (!bar.active) return;

  const HPS hps = WinGetPS(bar.hwnd);
  LayOutActionBar(bar, hps);
  const SIZEL size = LayOutPulldown(*pulldown, hps);
  WinReleasePS(hps);
  POINTL corner{item.box.xLeft, item.box.yBottom};
  WinMapWindowPoints(bar.hwnd, HWND_DESKTOP, &corner, 1);
  // Screen y grows upward and a window is placed by its lower left corner, so the height is
  // subtracted: a bar item's bottom at 400 and a height of 120 give 280. At 80 the result is -40,
  // raised to 0 to keep the lower edge on the screen.
  LONG y = corner.y - size.cy;
  if (y < 0) y = 0;
  pulldown->selected = selectFirst ? FirstSelectable(*pulldown) : -1;
  bar.open = index;
  WinSetWindowPos(pulldown->hwnd, HWND_TOP, static_cast<SHORT>(corner.x), static_cast<SHORT>(y),
                  static_cast<SHORT>(size.cx), static_cast<SHORT>(size.cy),
                  SWP_MOVE | SWP_SIZE | SWP_SHOW | SWP_ZORDER);
  Invalidate(*pulldown);
}

void BeginMenuMode(Menu& bar) {
  if (bar.active) return;
  // Saved before the focus moves so EndMenuMode can give it back. A second call returns above and
  // cannot overwrite it with the bar's own handle.
  bar.savedFocus = WinQueryFocus(HWND_DESKTOP, FALSE);
  bar.active = true;
  LayOutBarNow(bar);
  if (bar.savedFocus != bar.hwnd) WinSetFocus(HWND_DESKTOP, bar.hwnd);
  // With the capture, presses outside the menu reach the bar too, which is how MenuButtonDown gets
  // to close it.
  WinSetCapture(HWND_DESKTOP, bar.hwnd);
  Invalidate(bar);
}

// Ends menu mode, then posts the item's command or help request.
void Choose(Menu& bar, const MenuItem& item) {
  if (item.Disabled() || item.Separator()) return;
  // Everything needed is copied while the item is at hand, as EndMenuMode changes the focus and
  // other windows may run code then. The message is posted, so the target handles it after the
  // menu has closed.
  const USHORT id = item.id;
  const USHORT style = item.style;
  const HWND target = CommandTarget(bar);
  EndMenuMode(bar);
  const USHORT msg = (style & MIS_HELP) ? WM_HELP : (style & MIS_SYSCOMMAND) ? WM_SYSCOMMAND : WM_COMMAND;
  WinPostMsg(target, msg, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_MENU, TRUE));
}

// Opens a bar item's pull-down, or chooses an item that has none.
void ActivateBarItem(Menu& bar, int index, bool selectFirst) {
  // Selecting first also starts menu mode; ShowPulldown gives up when the bar is not active.
  SelectBarItem(bar, index, false, false);
  if (bar.items[static_cast<size_t>(index)].submenu != NULLHANDLE) {
    ShowPulldown(bar, index, selectFirst);
  } else {
    Choose(bar, bar.items[static_cast<size_t>(index)]);
  }
}

void MovePulldownSelection(Menu& pulldown, int step) {
  // With nothing highlighted, going up starts from 0 so that it wraps to the last item: with 3
  // items, starting from -1 would give 1 and miss item 2.
  const int next = NextSelectable(pulldown, pulldown.selected < 0 && step < 0 ? 0 : pulldown.selected, step);
  if (next < 0 || next == pulldown.selected) return;
  pulldown.selected = next;
  Invalidate(pulldown);
}

void MoveBarSelection(Menu& bar, int step) {
  const int next = NextSelectable(bar, bar.selected, step);
  if (next < 0) return;
  // Noted before SelectBarItem closes the old pull-down, so that moving along the bar keeps a
  // pull-down open if one was.
  const bool reopen = bar.open >= 0;
  SelectBarItem(bar, next, reopen, true);
}

void RequestHelp(Menu& bar) {
  Menu* pulldown = OpenPulldown(bar);
  if (pulldown != nullptr) {
    const USHORT item = pulldown->selected >= 0 ? pulldown->items[static_cast<size_t>(pulldown->selected)].id
                                                : USHORT{0xFFFF};
    CallMenuHelp(WindowId(pulldown->hwnd), item);
    return;
  }
  const USHORT item = bar.selected >= 0 ? bar.items[static_cast<size_t>(bar.selected)].id : USHORT{0xFFFF};
  CallMenuHelp(WindowId(bar.hwnd), item);
}

// Returns whether the key means something in a pull-down. Enter with nothing highlighted counts as
// used but does nothing.
bool PulldownKey(Menu& bar, Menu& pulldown, const KeyStroke& key) {
  if (key.IsVirtualKey(VK_UP)) {
    MovePulldownSelection(pulldown, -1);
  } else if (key.IsVirtualKey(VK_DOWN)) {
    MovePulldownSelection(pulldown, 1);
  } else if (key.IsVirtualKey(VK_ENTER) || key.IsVirtualKey(VK_NEWLINE)) {
    if (pulldown.selected >= 0) Choose(bar, pulldown.items[static_cast<size_t>(pulldown.selected)]);
  } else if (key.IsVirtualKey(VK_ESC)) {
    ClosePulldown(bar);
  } else if (key.Char() && !key.Virtual()) {
    const int index = ItemWithMnemonic(pulldown, static_cast<char>(key.character));
    if (index >= 0) {
      pulldown.selected = index;
      Invalidate(pulldown);
      Choose(bar, pulldown.items[static_cast<size_t>(index)]);
    }
  } else {
    return false;
  }
  return true;
}

bool BarKey(Menu& bar, const KeyStroke& key) {
  if (key.IsVirtualKey(VK_DOWN) || key.IsVirtualKey(VK_ENTER) || key.IsVirtualKey(VK_NEWLINE)) {
    if (bar.selected >= 0) ActivateBarItem(bar, bar.selected, true);
  } else if (key.IsVirtualKey(VK_UP)) {
    if (bar.selected >= 0 && bar.items[static_cast<size_t>(bar.selected)].submenu != NULLHANDLE) {
      ShowPulldown(bar, bar.selected, false);
      // Looked up again because the pull-down may not have opened; the last item is highlighted
      // now, as opening clears the highlight.
      if (Menu* pulldown = OpenPulldown(bar)) {
        pulldown->selected = LastSelectable(*pulldown);
        Invalidate(*pulldown);
      }
    }
  } else if (key.IsVirtualKey(VK_ESC)) {
    EndMenuMode(bar);
  } else if (key.Char() && !key.Virtual()) {
    const int index = ItemWithMnemonic(bar, static_cast<char>(key.character));
    if (index >= 0) ActivateBarItem(bar, index, true);
  } else {
    return false;
  }
  return true;
}

}  // namespace

void EndMenuMode(Menu& bar) {
  if (!bar.active) return;
  // Cleared first: giving the focus back below sends the bar WM_SETFOCUS, which comes here again
  // through MenuLostFocus and must return at once.
  bar.active = false;
  bar.pressed = -1;
  ClosePulldown(bar);
  bar.selected = -1;
  Invalidate(bar);
  // Capture and focus are given up only if the bar still has them, so a window that took either in
  // the meantime keeps it. The saved window may have been destroyed, hence the WinIsWindow test.
  if (WinQueryCapture(HWND_DESKTOP, FALSE) == bar.hwnd) WinSetCapture(HWND_DESKTOP, NULLHANDLE);
  const HWND restore = bar.savedFocus;
  bar.savedFocus = NULLHANDLE;
  if (WinQueryFocus(HWND_DESKTOP, FALSE) == bar.hwnd && restore != NULLHANDLE && restore != bar.hwnd &&
      WinIsWindow(AnchorBlock(), restore)) {
    WinSetFocus(HWND_DESKTOP, restore);
  }
}

void SelectBarItem(Menu& bar, int index, bool openPulldown, bool selectFirst) {
  BeginMenuMode(bar);
  if (bar.selected != index) {
    if (bar.open != index) ClosePulldown(bar);
    bar.selected = index;
    Invalidate(bar);
  }
  if (openPulldown && bar.items[static_cast<size_t>(index)].submenu != NULLHANDLE) {
    ShowPulldown(bar, index, selectFirst);
  }
}

// In menu mode every key is swallowed, used or not, so none reaches default handling. Left and
// Right are tested before the pull-down gets the key and so move along the bar even while one is
// open.
bool MenuKey(Menu& bar, USHORT flags, USHORT character, USHORT virtualKey) {
  if (!bar.active) return false;
  const KeyStroke key{flags, character, virtualKey};
  if (key.IsVirtualKey(VK_ALT)) {
    // Alt pressed and released alone leaves the menu again.
    if (key.Up() && (flags & KC_LONEKEY)) EndMenuMode(bar);
    return true;
  }
  if (key.Up()) return true;
  if (key.IsVirtualKey(VK_F10)) {
    EndMenuMode(bar);
  } else if (key.IsVirtualKey(VK_F1)) {
    RequestHelp(bar);
  } else if (key.IsVirtualKey(VK_LEFT)) {
    MoveBarSelection(bar, -1);
  } else if (key.IsVirtualKey(VK_RIGHT)) {
    MoveBarSelection(bar, 1);
  } else if (Menu* pulldown = OpenPulldown(bar)) {
    PulldownKey(bar, *pulldown, key);
  } else {
    BarKey(bar, key);
  }
  return true;
}

void MenuButtonDown(Menu& bar, POINTL pt) {
  LayOutBarNow(bar);
  const int barItem = ItemAt(bar, pt);
  if (barItem >= 0) {
    if (bar.active && bar.open == barItem) {
      EndMenuMode(bar);
      return;
    }
    // Remembered for MenuButtonUp, which chooses an item without a pull-down only if the button
    // comes up on the item it went down on.
    bar.pressed = barItem;
    SelectBarItem(bar, barItem, true, false);
    return;
  }
  if (Menu* pulldown = OpenPulldown(bar)) {
    POINTL local = pt;
    WinMapWindowPoints(bar.hwnd, pulldown->hwnd, &local, 1);
    RECTL r{};
    WinQueryWindowRect(pulldown->hwnd, &r);
    if (local.x >= r.xLeft && local.x < r.xRight && local.y >= r.yBottom && local.y < r.yTop) {
      // A press on no item gives a negative index, which clears the highlight and leaves the
      // pull-down open.
      const int item = ItemAt(*pulldown, local);
      if (item != pulldown->selected) {
        pulldown->selected = item;
        Invalidate(*pulldown);
      }
      return;
    }
  }
  EndMenuMode(bar);
}

void MenuButtonUp(Menu& bar, POINTL pt) {
  if (!bar.active) return;
  const int pressed = bar.pressed;
  bar.pressed = -1;
  // The pull-down is tried first; a release that hits none of its items leaves it open, which lets
  // a click on a bar item open it to stay.
  if (Menu* pulldown = OpenPulldown(bar)) {
    POINTL local = pt;
    WinMapWindowPoints(bar.hwnd, pulldown->hwnd, &local, 1);
    const int item = ItemAt(*pulldown, local);
    if (item >= 0) {
      Choose(bar, pulldown->items[static_cast<size_t>(item)]);
      return;
    }
  }
  const int barItem = ItemAt(bar, pt);
  if (barItem >= 0 && barItem == pressed && bar.items[static_cast<size_t>(barItem)].submenu == NULLHANDLE) {
    Choose(bar, bar.items[static_cast<size_t>(barItem)]);
  }
}

void MenuMouseMove(Menu& bar, POINTL pt) {
  if (!bar.active) return;
  const int barItem = ItemAt(bar, pt);
  if (barItem >= 0) {
    // Moving over the bar switches pull-downs only while one is open or the button is held from a
    // bar item; otherwise the highlight stays where it was.
    if (barItem != bar.selected && (bar.open >= 0 || bar.pressed >= 0)) SelectBarItem(bar, barItem, true, false);
    return;
  }
  Menu* pulldown = OpenPulldown(bar);
  if (pulldown == nullptr) return;
  POINTL local = pt;
  WinMapWindowPoints(bar.hwnd, pulldown->hwnd, &local, 1);
  const int item = ItemAt(*pulldown, local);
  if (item >= 0 && item != pulldown->selected) {
    pulldown->selected = item;
    Invalidate(*pulldown);
  }
}

void MenuLostFocus(Menu& bar) { EndMenuMode(bar); }

bool IsMenuActive(HWND hwnd) {
  const Menu* bar = MenuOf(hwnd);
  return bar != nullptr && bar->active;
}

void StartMenuMode(HWND hwnd) {
  Menu* bar = MenuOf(hwnd);
  if (bar == nullptr || !bar->actionBar || bar->items.empty()) return;
  // The first selectable item is highlighted with no pull-down open; a bar without one does not
  // enter menu mode.
  const int first = FirstSelectable(*bar);
  if (first >= 0) SelectBarItem(*bar, first, false, false);
}

bool OpenByMnemonic(HWND hwnd, char letter) {
  Menu* bar = MenuOf(hwnd);
  if (bar == nullptr || !bar->actionBar) return false;
  const int index = ItemWithMnemonic(*bar, letter);
  if (index < 0) return false;
  ActivateBarItem(*bar, index, true);
  return true;
}

}  // namespace controls
