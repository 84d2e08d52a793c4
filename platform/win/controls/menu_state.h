// The state of one menu window, shared by the files of the menu control
// (menu.cpp: window procedure and MM_ messages; menu_paint.cpp: layout and
// drawing; menu_input.cpp: menu mode, keyboard and mouse).
#pragma once

#include <string>
#include <vector>

#include "pm/win.h"

namespace controls {

struct MenuItem {
  USHORT style = 0;
  USHORT attribute = 0;
  USHORT id = 0;
  std::string text;
  HWND submenu = NULLHANDLE;
  RECTL box{};  // where it is drawn, in the menu window

  bool Separator() const { return (style & MIS_SEPARATOR) != 0; }
  bool Disabled() const { return (attribute & MIA_DISABLED) != 0; }
  bool Selectable() const { return !Separator(); }
  std::string Label() const { return text.substr(0, text.find('\t')); }
  std::string KeyText() const {
    const size_t tab = text.find('\t');
    return tab == std::string::npos ? std::string() : text.substr(tab + 1);
  }
};

struct Menu {
  HWND hwnd = NULLHANDLE;
  bool actionBar = false;
  HWND bar = NULLHANDLE;  // a pull-down's action bar
  std::vector<MenuItem> items;
  int selected = -1;

  // Menu mode, kept by the action bar.
  bool active = false;
  int open = -1;             // the item whose pull-down is open
  int pressed = -1;          // the action-bar item the mouse went down on
  HWND savedFocus = NULLHANDLE;
};

Menu* MenuOf(HWND hwnd);

// Layout and drawing (menu_paint.cpp).
void LayOutActionBar(Menu& bar, HPS hps);
SIZEL LayOutPulldown(Menu& pulldown, HPS hps);
void PaintMenu(Menu& menu);

// Index of the selectable item at a point of the menu window, or -1.
int ItemAt(const Menu& menu, POINTL pt);

// Menu mode (menu_input.cpp).
void EndMenuMode(Menu& bar);
void SelectBarItem(Menu& bar, int index, bool openPulldown, bool selectFirst);
bool MenuKey(Menu& bar, USHORT flags, USHORT character, USHORT virtualKey);
void MenuButtonDown(Menu& bar, POINTL barPoint);
void MenuButtonUp(Menu& bar, POINTL barPoint);
void MenuMouseMove(Menu& bar, POINTL barPoint);
void MenuLostFocus(Menu& bar);

}  // namespace controls
