// The menu window procedure, its MM_ messages and the creation of an
// action bar with its pull-downs from a parsed template.
#include "platform/win/controls/menu.h"

#include <algorithm>
#include <cstring>

#include "platform/win/controls/control_support.h"
#include "platform/win/controls/menu_state.h"

namespace controls {

namespace {

// A search result: the item and the menu that holds it, both null when nothing matched. `item`
// points into that menu's vector, so it is good only until items are added or removed; its
// distance from items.data() is its position in that menu.
struct FoundItem {
  Menu* menu = nullptr;
  MenuItem* item = nullptr;
};

// The item with this id in the menu, or, when includeSubmenus, in its
// pull-downs.
FoundItem FindItem(Menu& menu, USHORT id, bool includeSubmenus) {
  // The menu's own items are checked before its pull-downs, so a bar item wins over a pull-down
  // item with the same id.
  for (MenuItem& item : menu.items) {
    if (item.id == id) return {&menu, &item};
  }
  if (!includeSubmenus) return {};
  for (MenuItem& item : menu.items) {
    if (Menu* sub = MenuOf(item.submenu)) {
      const FoundItem found = FindItem(*sub, id, true);
      if (found.item != nullptr) return found;
    }
  }
  return {};
}

void Invalidate(const Menu& menu) { WinInvalidateRect(menu.hwnd, nullptr, FALSE); }

// Only the bits in the mask change: attribute 5 with mask 4 and data 0 becomes 1, and data bits
// outside the mask are dropped. The menu that holds the item is repainted, which may be a
// pull-down rather than the menu that got the message.
MRESULT SetItemAttr(Menu& menu, MPARAM mp1, MPARAM mp2) {
  const FoundItem found = FindItem(menu, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1) != 0);
  if (found.item == nullptr) return MRFROMSHORT(FALSE);
  const USHORT mask = SHORT1FROMMP(mp2);
  const USHORT data = SHORT2FROMMP(mp2);
  found.item->attribute = static_cast<USHORT>((found.item->attribute & ~mask) | (data & mask));
  Invalidate(*found.menu);
  return MRFROMSHORT(TRUE);
}

MRESULT QueryItemAttr(Menu& menu, MPARAM mp1, MPARAM mp2) {
  const FoundItem found = FindItem(menu, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1) != 0);
  // An unknown id gives 0, the same answer as an item with none of the asked bits set.
  if (found.item == nullptr) return MRFROMSHORT(0);
  return MRFROMSHORT(found.item->attribute & SHORT1FROMMP(mp2));
}

MRESULT QueryItem(Menu& menu, MPARAM mp1, MPARAM mp2) {
  const FoundItem found = FindItem(menu, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1) != 0);
  auto* out = static_cast<MENUITEM*>(PVOIDFROMMP(mp2));
  if (found.item == nullptr || out == nullptr) return MRFROMSHORT(FALSE);
  out->iPosition = static_cast<SHORT>(found.item - found.menu->items.data());
  out->afStyle = found.item->style;
  out->afAttribute = found.item->attribute;
  out->id = found.item->id;
  out->hwndSubMenu = found.item->submenu;
  out->hItem = 0;
  return MRFROMSHORT(TRUE);
}

MRESULT QueryItemText(Menu& menu, MPARAM mp1, MPARAM mp2) {
  const FoundItem found = FindItem(menu, SHORT1FROMMP(mp1), true);
  const SHORT max = static_cast<SHORT>(SHORT2FROMMP(mp1));
  char* buffer = static_cast<char*>(PVOIDFROMMP(mp2));
  if (found.item == nullptr) return MRFROMSHORT(0);
  // Without a usable buffer the full length is returned, so a caller can size one.
  if (buffer == nullptr || max <= 0) return MRFROMSHORT(static_cast<USHORT>(found.item->text.size()));
  // One byte of `max` is kept for the terminator: "Open" with max 3 is copied as "Op" and the
  // result is 2.
  const size_t count = std::min(found.item->text.size(), static_cast<size_t>(max - 1));
  std::memcpy(buffer, found.item->text.data(), count);
  buffer[count] = '\0';
  return MRFROMSHORT(static_cast<USHORT>(count));
}

// Tries the bar's own items first, then the items one level down. A bar item that is not
// selectable does not end the search, as a pull-down may hold the same id.
MRESULT SelectItem(Menu& menu, MPARAM mp1) {
  const USHORT id = SHORT1FROMMP(mp1);
  if (menu.actionBar) {
    for (size_t i = 0; i < menu.items.size(); ++i) {
      if (menu.items[i].id == id && menu.items[i].Selectable()) {
        SelectBarItem(menu, static_cast<int>(i), true, true);
        return MRFROMSHORT(TRUE);
      }
    }
  }
  // Asked without submenus, a pull-down searches only its own items, and takes the item even when
  // it is not selectable.
  if (SHORT2FROMMP(mp1) == 0 && !menu.actionBar) {
    for (size_t i = 0; i < menu.items.size(); ++i) {
      if (menu.items[i].id == id) {
        menu.selected = static_cast<int>(i);
        Invalidate(menu);
        return MRFROMSHORT(TRUE);
      }
    }
    return MRFROMSHORT(FALSE);
  }
  // An item of a pull-down: open that pull-down with the item highlighted.
  for (size_t i = 0; i < menu.items.size(); ++i) {
    Menu* sub = MenuOf(menu.items[i].submenu);
    if (sub == nullptr) continue;
    for (size_t j = 0; j < sub->items.size(); ++j) {
      if (sub->items[j].id != id) continue;
      // The pull-down opens first because opening it resets its highlight to none; the wanted item
      // is set afterwards.
      if (menu.actionBar) SelectBarItem(menu, static_cast<int>(i), true, false);
      sub->selected = static_cast<int>(j);
      Invalidate(*sub);
      return MRFROMSHORT(TRUE);
    }
  }
  return MRFROMSHORT(FALSE);
}

MRESULT QuerySelItemId(const Menu& menu) {
  if (menu.selected < 0) return MRFROMSHORT(static_cast<USHORT>(MIT_NONE));
  return MRFROMSHORT(menu.items[static_cast<size_t>(menu.selected)].id);
}

MRESULT ItemIdFromPosition(const Menu& menu, MPARAM mp1) {
  // Read as signed, so 0xFFFF is -1 and fails the range test instead of becoming a large index.
  const SHORT position = static_cast<SHORT>(SHORT1FROMMP(mp1));
  if (position < 0 || static_cast<size_t>(position) >= menu.items.size()) return MRFROMSHORT(static_cast<USHORT>(MIT_ERROR));
  return MRFROMSHORT(menu.items[static_cast<size_t>(position)].id);
}

MRESULT ItemPositionFromId(Menu& menu, MPARAM mp1) {
  const FoundItem found = FindItem(menu, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1) != 0);
  if (found.item == nullptr) return MRFROMSHORT(static_cast<USHORT>(MIT_NONE));
  return MRFROMSHORT(static_cast<USHORT>(found.item - found.menu->items.data()));
}

// The action bar where a mouse message on this menu is handled, and the
// point in its coordinates.
Menu* BarFor(Menu& menu, POINTL& pt) {
  // `pt` is already in the bar's coordinates here; for a pull-down it is rewritten below, so the
  // handlers work in one coordinate system.
  if (menu.actionBar) return &menu;
  Menu* bar = MenuOf(menu.bar);
  if (bar != nullptr) WinMapWindowPoints(menu.hwnd, bar->hwnd, &pt, 1);
  return bar;
}

MRESULT Mouse(Menu& menu, USHORT msg, MPARAM mp1) {
  POINTL pt = MousePoint(mp1);
  Menu* bar = BarFor(menu, pt);
  if (bar == nullptr) return MRFROMSHORT(FALSE);
  if (msg == WM_BUTTON1DOWN || msg == WM_BUTTON1DBLCLK) MenuButtonDown(*bar, pt);
  if (msg == WM_BUTTON1UP) MenuButtonUp(*bar, pt);
  if (msg == WM_MOUSEMOVE) MenuMouseMove(*bar, pt);
  return MRFROMSHORT(TRUE);
}

// Takes down a bar in the order its parts need: menu mode ends while the pull-downs can still be
// looked up, then their windows go, and the state is detached last. A pull-down has only its own
// state to drop, so it skips to the detach.
void DestroyMenu(HWND hwnd) {
  Menu* menu = MenuOf(hwnd);
  if (menu == nullptr) return;
  if (menu->actionBar) {
    EndMenuMode(*menu);
    for (MenuItem& item : menu->items) {
      if (item.submenu != NULLHANDLE) WinDestroyWindow(item.submenu);
      item.submenu = NULLHANDLE;
    }
  }
  DetachState<Menu>(hwnd);
}

// Declared ahead because FillItems and CreatePulldown call each other. The recursion ends after
// one level, since a pull-down is not marked as an action bar.
void FillItems(Menu& menu, const std::vector<MenuItemTemplate>& items, HWND bar);

HWND CreatePulldown(HWND bar, const MenuItemTemplate& item) {
  const HWND pulldown = WinCreateWindow(HWND_DESKTOP, WC_MENU, "", 0, 0, 0, 0, 0, bar, HWND_TOP, item.id,
                                        nullptr, nullptr);
  // WM_CREATE has attached the Menu by the time WinCreateWindow returns, so null here means no
  // window or no state.
  Menu* menu = MenuOf(pulldown);
  if (menu == nullptr) return pulldown;
  menu->bar = bar;
  FillItems(*menu, item.submenu, bar);
  return pulldown;
}

void FillItems(Menu& menu, const std::vector<MenuItemTemplate>& items, HWND bar) {
  for (const MenuItemTemplate& source : items) {
    MenuItem item;
    item.style = source.style;
    item.attribute = source.attribute;
    item.id = source.id;
    item.text = source.text;
    // Pull-downs open from the action bar only; deeper levels are plain items.
    if ((source.style & MIS_SUBMENU) && menu.actionBar) item.submenu = CreatePulldown(bar, source);
    menu.items.push_back(std::move(item));
  }
}

// MM_INSERTITEM: an item at iPosition (MIT_END or past the end: at the
// end); a pull-down given as hwndSubMenu now opens from this action bar.
MRESULT InsertItem(Menu& menu, MPARAM mp1, MPARAM mp2) {
  const auto* in = static_cast<const MENUITEM*>(PVOIDFROMMP(mp1));
  if (in == nullptr) return MRFROMSHORT(static_cast<USHORT>(MIT_ERROR));
  MenuItem item;
  item.style = in->afStyle;
  item.attribute = in->afAttribute;
  item.id = in->id;
  if (const char* text = static_cast<const char*>(PVOIDFROMMP(mp2))) item.text = text;
  // The handle is taken over only when it belongs to a menu window and this menu is an action bar.
  // Setting `bar` sends its mouse input through this bar, and from here on DestroyMenu destroys it
  // along with the bar.
  if ((in->afStyle & MIS_SUBMENU) && menu.actionBar) {
    if (Menu* sub = MenuOf(in->hwndSubMenu)) {
      sub->bar = menu.hwnd;
      WinSetOwner(in->hwndSubMenu, menu.hwnd);
      item.submenu = in->hwndSubMenu;
    }
  }
  // With 3 items, position 1 inserts at 1, while -1 and 9 both append at 3.
  const size_t at = in->iPosition < 0 ? menu.items.size()
                                      : std::min(menu.items.size(), static_cast<size_t>(in->iPosition));
  menu.items.insert(menu.items.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
  // Keeps the highlight on the same item: selected 1 becomes 2 after an insertion at 1. The cast
  // keeps the comparison signed, so -1 (none) stays as it is.
  if (menu.selected >= static_cast<int>(at)) ++menu.selected;
  Invalidate(menu);
  return MRFROMSHORT(static_cast<USHORT>(at));
}

}  // namespace

HWND CreatePulldownMenu(HWND owner, USHORT id, const MenuTemplate& menuTemplate) {
  const HWND pulldown = WinCreateWindow(HWND_DESKTOP, WC_MENU, "", 0, 0, 0, 0, 0, owner, HWND_TOP, id, nullptr, nullptr);
  if (Menu* menu = MenuOf(pulldown)) FillItems(*menu, menuTemplate.items, NULLHANDLE);
  return pulldown;
}

Menu* MenuOf(HWND hwnd) {
  // Tested first so that callers can pass an item's submenu handle without checking that it has
  // one.
  return hwnd != NULLHANDLE ? StateOf<Menu>(hwnd) : nullptr;
}

HWND CreateActionBar(HWND frame, const MenuTemplate& menuTemplate) {
  const HWND bar = WinCreateWindow(frame, WC_MENU, "", WS_VISIBLE, 0, 0, 0, 0, frame, HWND_TOP, FID_MENU,
                                   nullptr, nullptr);
  Menu* menu = MenuOf(bar);
  if (menu == nullptr) return bar;
  // Must be set before FillItems, which creates pull-downs only for a menu marked as an action
  // bar.
  menu->actionBar = true;
  FillItems(*menu, menuTemplate.items, bar);
  Invalidate(*menu);
  return bar;
}

MRESULT MenuWndProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  // The state is attached here and removed at WM_DESTROY; messages outside that span find no Menu
  // and get default handling.
  if (msg == WM_CREATE) {
    if (Menu* menu = AttachState<Menu>(hwnd)) menu->hwnd = hwnd;
    return MRFROMSHORT(FALSE);
  }
  if (msg == WM_DESTROY) {
    DestroyMenu(hwnd);
    return nullptr;
  }
  Menu* menu = MenuOf(hwnd);
  if (menu == nullptr) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case WM_PAINT:
      PaintMenu(*menu);
      return nullptr;
    case WM_SIZE:
      Invalidate(*menu);
      return nullptr;
    case WM_BUTTON1DOWN:
    case WM_BUTTON1DBLCLK:
    case WM_BUTTON1UP:
    case WM_MOUSEMOVE:
      return Mouse(*menu, msg, mp1);
    case WM_CHAR:
      if (menu->actionBar && MenuKey(*menu, SHORT1FROMMP(mp1), SHORT1FROMMP(mp2), SHORT2FROMMP(mp2))) {
        return MRFROMSHORT(TRUE);
      }
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
    case WM_SETFOCUS:
      // FALSE in mp2 means the focus is leaving, which ends menu mode.
      if (menu->actionBar && SHORT1FROMMP(mp2) == FALSE) MenuLostFocus(*menu);
      return nullptr;
    case MM_INSERTITEM:
      return InsertItem(*menu, mp1, mp2);
    case MM_SETITEMATTR:
      return SetItemAttr(*menu, mp1, mp2);
    case MM_QUERYITEMATTR:
      return QueryItemAttr(*menu, mp1, mp2);
    case MM_QUERYITEM:
      return QueryItem(*menu, mp1, mp2);
    case MM_QUERYITEMCOUNT:
      return MRFROMSHORT(static_cast<USHORT>(menu->items.size()));
    case MM_QUERYITEMTEXT:
      return QueryItemText(*menu, mp1, mp2);
    case MM_QUERYITEMTEXTLENGTH: {
      const FoundItem found = FindItem(*menu, SHORT1FROMMP(mp1), true);
      return MRFROMSHORT(found.item != nullptr ? static_cast<USHORT>(found.item->text.size()) : 0);
    }
    case MM_SELECTITEM:
      return SelectItem(*menu, mp1);
    case MM_QUERYSELITEMID:
      return QuerySelItemId(*menu);
    case MM_ITEMIDFROMPOSITION:
      return ItemIdFromPosition(*menu, mp1);
    case MM_ITEMPOSITIONFROMID:
      return ItemPositionFromId(*menu, mp1);
    case MM_ISITEMVALID:
      return MRFROMSHORT(FindItem(*menu, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1) != 0).item != nullptr);
    case MM_STARTMENUMODE:
      if (menu->actionBar) StartMenuMode(hwnd);
      return MRFROMSHORT(TRUE);
    case MM_ENDMENUMODE:
      if (menu->actionBar) EndMenuMode(*menu);
      return MRFROMSHORT(TRUE);
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace controls
