// The help window in the running program: how requests open it, where it
// stands, the controls each kind of text shows, its keys and buttons,
// scrolling, and the failures and odd sequences the user can cause.
#include <map>

#include "help/help_hook.h"
#include "help/help_geometry.h"
#include "help/help_window.h"
#include "help/help_window_state.h"
#include "help/key_table.h"
#include "resources/iddef.h"
#include "resources/module_resources.h"
#include "shell/program_fixture.h"

namespace {

using Tone = vexlor::kernel::Tone;

constexpr Tone kErrorAlarm{440, 120};

bool HelpOpen() { return helpState.hwndHelpFrame != NULLHANDLE && WinIsWindow(0, helpState.hwndHelpFrame); }

HWND Button(int id) { return helpState.hwndHelpButton[id - ID_HELPWIN_CANCEL]; }

struct Controls {
  bool scroll, list, help, keys;
  std::string button5;
};

Controls Shown(driver::Probe& p) {
  return {p.Visible(helpState.hwndHelpScroll), helpState.hwndHelpList != NULLHANDLE && p.Visible(helpState.hwndHelpList),
          p.Visible(Button(ID_HELPWIN_HELP)), p.Visible(Button(ID_HELPWIN_KEYS)), p.Text(Button(ID_HELPWIN_INDEXBTN))};
}

int Count(const std::vector<Tone>& tones, const Tone& t) { return static_cast<int>(std::count(tones.begin(), tones.end(), t)); }

using HelpWindowTest = ProgramTest;

// The step that shows text helpId and waits for the next step.
driver::Step Showing(SHORT helpId) {
  return [helpId](driver::Probe& p) {
    ShowHelp(helpId);
    Nudge(p);
  };
}

// Calls the help hook for menu help on (topic, item) in mp1 of WM_USER.
MRESULT CallHookProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_USER) {
    HELP_HOOK(shell.hab, HLPM_MENU, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1), nullptr);
    return nullptr;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

TEST_F(HelpWindowTest, F1InTheMainWindowOpensGeneralHelpInTheLowerRightCorner) {
  Run({}, {
      [](driver::Probe& p) {
        EXPECT_FALSE(HelpOpen());
        p.Key(VK_F1);
      },
      [](driver::Probe& p) {
        ASSERT_TRUE(HelpOpen());
        EXPECT_EQ(helpState.currentHelpId, ID_HELP_GENERAL);
        EXPECT_EQ(p.Text(helpState.hwndHelpFrame), "Vexlor Help");
        // 65 % by 40 % of the 1024 x 768 screen, about 1 % in from the right and bottom.
        const RECTL r = p.Rect(helpState.hwndHelpFrame);
        EXPECT_EQ(r.xLeft, 1024 - 665 / 65 - 665);
        EXPECT_EQ(r.yBottom, 307 / 40);
        EXPECT_EQ(r.xRight - r.xLeft, 665);
        EXPECT_EQ(r.yTop - r.yBottom, 307);
        EXPECT_EQ(p.Active(), helpState.hwndHelpFrame);
        EXPECT_EQ(p.Focus(), helpState.hwndHelpClient);
        EXPECT_EQ(p.TopLevelWindows().front(), helpState.hwndHelpFrame);
        // An ordinary top-level window of its own: movable, sizable, no owner.
        const display::HeadlessWindow* host = p.Host(helpState.hwndHelpFrame);
        ASSERT_NE(host, nullptr);
        EXPECT_EQ(host->Spec().kind, display::WindowKind::Frame);
        EXPECT_TRUE(host->Spec().resizable);
        EXPECT_EQ(host->Spec().title, "Vexlor Help");
        EXPECT_EQ(host->TransientFor(), 0u);
        EXPECT_EQ(WinQueryWindow(helpState.hwndHelpFrame, QW_OWNER, FALSE), NULLHANDLE);
        p.Key(VK_ESC);
      },
      [](driver::Probe& p) {
        EXPECT_FALSE(HelpOpen());
        EXPECT_EQ(helpState.currentHelpId, 0);
        EXPECT_EQ(helpState.helpText, nullptr);
        Nudge(p);
      },
  });
}

TEST(HelpGeometry, FramePlacementOnCommonScreens) {
  struct Case {
    RECTL desktop;
    HelpPlacement expected;
  } cases[] = {
      {{0, 0, 640, 480}, {218, 4, 416, 192}},
      {{0, 0, 1024, 768}, {349, 7, 665, 307}},
      {{0, 40, 1920, 1080}, {1920 - 19 - 1248, 40 + 416 / 40, 1248, 416}},
  };
  for (const Case& c : cases) {
    const HelpPlacement got = HelpFramePlacement(c.desktop);
    EXPECT_EQ(got.x, c.expected.x);
    EXPECT_EQ(got.y, c.expected.y);
    EXPECT_EQ(got.cx, c.expected.cx);
    EXPECT_EQ(got.cy, c.expected.cy);
  }
}

TEST_F(HelpWindowTest, ControlsFollowTheTextShown) {
  struct Case {
    SHORT id;
    Controls expected;
  };
  const std::vector<Case> cases = {
      {ID_HELP_GENERAL, {true, false, false, true, "F5=Index"}},
      {ID_HELP_KEYS, {true, false, true, false, "F5=Index"}},
      {IDM_OPEN, {true, false, true, true, "F5=Index"}},
      {ID_HELP_INDEX, {false, true, true, true, "Enter"}},
      {IDD_PRINTDLG, {true, false, true, true, "F5=Index"}},
  };
  std::vector<driver::Step> steps;
  for (const Case& c : cases) {
    steps.push_back(Showing(c.id));
    steps.push_back([c](driver::Probe& p) {
      SCOPED_TRACE(c.id);
      const Controls got = Shown(p);
      EXPECT_EQ(got.scroll, c.expected.scroll);
      if (helpState.hwndHelpList != NULLHANDLE) {
        EXPECT_EQ(got.list, c.expected.list);
      }
      EXPECT_EQ(got.help, c.expected.help);
      EXPECT_EQ(got.keys, c.expected.keys);
      EXPECT_EQ(got.button5, c.expected.button5);
      EXPECT_TRUE(p.Visible(Button(ID_HELPWIN_CANCEL)));
      Nudge(p);
    });
  }
  Run({}, std::move(steps));
}

TEST_F(HelpWindowTest, ButtonsStandInARowOfOneSize) {
  Run({}, {[](driver::Probe& p) {
    ShowHelp(IDM_FILE);
    const LONG cw = helpState.helpCharWidth, lh = helpState.helpLineHeight;
    for (int i = 0; i < 4; ++i) {
      const RECTL r = p.Rect(helpState.hwndHelpButton[i]);
      EXPECT_EQ(r.xLeft, 2 * cw + i * 16 * cw) << i;
      EXPECT_EQ(r.xRight - r.xLeft, 14 * cw) << i;
      EXPECT_EQ(r.yBottom, lh / 8) << i;
      EXPECT_EQ(r.yTop - r.yBottom, lh * 3 / 2) << i;
    }
    Nudge(p);
  }});
}

TEST_F(HelpWindowTest, KeysOfTheHelpWindow) {
  Run({}, {
      [](driver::Probe& p) {
        ShowHelp(IDM_FILE);
        p.Key(VK_F9);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(helpState.currentHelpId, ID_HELP_KEYS);
        p.Key(VK_F1);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(helpState.currentHelpId, ID_HELP_GENERAL);
        helpState.topLine = 1;  // F1 again while text 43 is shown changes nothing
        p.Key(VK_F1);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(helpState.topLine, 1);
        // Keys held with Shift, Ctrl or Alt, and Enter outside the index, do nothing.
        p.Key(VK_F9, KC_SHIFT);
        p.Key(VK_F9, KC_CTRL);
        p.Key(VK_ENTER);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(helpState.currentHelpId, ID_HELP_GENERAL);
        p.Key(VK_F5);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(helpState.currentHelpId, ID_HELP_INDEX);
        p.Key(VK_ESC);
      },
      [](driver::Probe& p) {
        EXPECT_FALSE(HelpOpen());
        Nudge(p);
      },
  });
}

TEST_F(HelpWindowTest, ButtonsOfTheHelpWindow) {
  auto click = [](driver::Probe& p, int id) {
    const RECTL r = p.Rect(Button(id));
    p.Click(Button(id), (r.xRight - r.xLeft) / 2, (r.yTop - r.yBottom) / 2);
  };
  Run({}, {
      [=](driver::Probe& p) {
        ShowHelp(IDM_FILE);
        click(p, ID_HELPWIN_KEYS);
      },
      [=](driver::Probe& p) {
        EXPECT_EQ(helpState.currentHelpId, ID_HELP_KEYS);
        // The window's keys still work after a click on a button.
        p.Key(VK_F5);
      },
      [=](driver::Probe& p) {
        EXPECT_EQ(helpState.currentHelpId, ID_HELP_INDEX);
        click(p, ID_HELPWIN_HELP);
      },
      [=](driver::Probe& p) {
        EXPECT_EQ(helpState.currentHelpId, ID_HELP_GENERAL);
        click(p, ID_HELPWIN_INDEXBTN);
      },
      [=](driver::Probe& p) {
        EXPECT_EQ(helpState.currentHelpId, ID_HELP_INDEX);
        click(p, ID_HELPWIN_CANCEL);
      },
      [](driver::Probe& p) {
        EXPECT_FALSE(HelpOpen());
        Nudge(p);
      },
  });
}

TEST_F(HelpWindowTest, ShowingTheTextShownDoesNothing) {
  const std::string file = MakeFile("data.bin", "abc");
  Run({file}, {
      [](driver::Probe& p) {
        ShowHelp(IDM_FILE);
        WinSetFocus(HWND_DESKTOP, shell.hwndClient);  // the main window comes to the front
        Nudge(p);
      },
      [](driver::Probe& p) {
        ASSERT_EQ(p.Active(), shell.hwndFrame);
        helpState.topLine = 2;
        EXPECT_EQ(ShowHelp(IDM_FILE), IDM_FILE);
        EXPECT_EQ(p.Active(), shell.hwndFrame);
        EXPECT_EQ(helpState.topLine, 2);
        // The general help asked for by -1 while text 43 is shown starts again.
        ShowHelp(-1);
        helpState.topLine = 2;
        WinSetFocus(HWND_DESKTOP, shell.hwndClient);
        ShowHelp(-1);
        EXPECT_EQ(helpState.topLine, 0);
        EXPECT_EQ(p.Active(), helpState.hwndHelpFrame);
        Nudge(p);
      },
  });
}

TEST_F(HelpWindowTest, ScrollingByLinePageAndSlider) {
  Run({}, {
      Showing(ID_HELP_KEYS),
      [](driver::Probe& p) {
        const BarState bar = Bar(p, helpState.hwndHelpScroll);
        ASSERT_GT(helpState.visibleLines, 2);
        EXPECT_TRUE(bar.enabled);
        EXPECT_EQ(bar.first, 0);
        EXPECT_EQ(bar.last, helpState.maxTopLine);
        // 53 lines in a text area far wider than any of them.
        EXPECT_EQ(helpState.maxTopLine, 53 - helpState.visibleLines);
        EXPECT_EQ(helpState.topLine, 0);
        WinSendMsg(helpState.hwndHelpClient, WM_VSCROLL, MPFROMSHORT(ID_HELPWIN_VSCROLL), MPFROM2SHORT(0, SB_LINEDOWN));
        Nudge(p);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(helpState.topLine, 1);
        EXPECT_EQ(Bar(p, helpState.hwndHelpScroll).pos, 1);
        WinSendMsg(helpState.hwndHelpClient, WM_VSCROLL, MPFROMSHORT(ID_HELPWIN_VSCROLL), MPFROM2SHORT(0, SB_PAGEDOWN));
        Nudge(p);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(helpState.topLine, 1 + helpState.visibleLines - 1);
        WinSendMsg(helpState.hwndHelpClient, WM_VSCROLL, MPFROMSHORT(ID_HELPWIN_VSCROLL),
                   MPFROM2SHORT(static_cast<USHORT>(helpState.maxTopLine), SB_SLIDERPOSITION));
        Nudge(p);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(helpState.topLine, helpState.maxTopLine);
        // One line of the window for each stored line: single-spaced.
        EXPECT_EQ(static_cast<size_t>(helpState.maxTopLine + helpState.visibleLines),
                  KeyTableRows(helpState.helpText, helpState.helpTextSize).size());
        EXPECT_EQ(Bar(p, helpState.hwndHelpScroll).pos, helpState.maxTopLine);
        // Down at the end, and a slider track, change nothing.
        WinSendMsg(helpState.hwndHelpClient, WM_VSCROLL, MPFROMSHORT(ID_HELPWIN_VSCROLL), MPFROM2SHORT(0, SB_LINEDOWN));
        WinSendMsg(helpState.hwndHelpClient, WM_VSCROLL, MPFROMSHORT(ID_HELPWIN_VSCROLL), MPFROM2SHORT(3, SB_SLIDERTRACK));
        EXPECT_EQ(helpState.topLine, helpState.maxTopLine);
        WinSendMsg(helpState.hwndHelpClient, WM_VSCROLL, MPFROMSHORT(ID_HELPWIN_VSCROLL), MPFROM2SHORT(0, SB_PAGEUP));
        Nudge(p);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(helpState.topLine, helpState.maxTopLine - helpState.visibleLines + 1);
        WinSendMsg(helpState.hwndHelpClient, WM_VSCROLL, MPFROMSHORT(ID_HELPWIN_VSCROLL), MPFROM2SHORT(0, SB_SLIDERPOSITION));
        WinSendMsg(helpState.hwndHelpClient, WM_VSCROLL, MPFROMSHORT(ID_HELPWIN_VSCROLL), MPFROM2SHORT(0, SB_LINEUP));
        Nudge(p);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(helpState.topLine, 0);
        Nudge(p);
      },
  });
}

// How many pixels of the help text differ from a repaint of the whole
// client now.
int DiffersFromRepaint(driver::Probe& p) {
  const display::Surface shown = p.Pixels(helpState.hwndHelpClient);
  WinInvalidateRect(helpState.hwndHelpClient, nullptr, FALSE);
  WinUpdateWindow(helpState.hwndHelpClient);
  return DifferingPixels(shown, p.Pixels(helpState.hwndHelpClient));
}

// Up, Down, Page Up, Page Down, Home and End scroll the text as the scroll
// bar does; with Shift, Ctrl or Alt they do nothing.
TEST_F(HelpWindowTest, CursorAndPageKeysScrollTheText) {
  struct KeyCase {
    USHORT vk;
    USHORT modifiers;
    std::function<SHORT(SHORT top)> expected;
  };
  const std::vector<KeyCase> cases = {
      {VK_DOWN, 0, [](SHORT top) { return static_cast<SHORT>(top + 1); }},
      {VK_DOWN, 0, [](SHORT top) { return static_cast<SHORT>(top + 1); }},
      {VK_UP, 0, [](SHORT top) { return static_cast<SHORT>(top - 1); }},
      {VK_PAGEDOWN, 0, [](SHORT top) { return static_cast<SHORT>(top + helpState.visibleLines - 1); }},
      {VK_PAGEUP, 0, [](SHORT top) { return static_cast<SHORT>(std::max(0, top - helpState.visibleLines + 1)); }},
      {VK_END, 0, [](SHORT) { return helpState.maxTopLine; }},
      {VK_DOWN, 0, [](SHORT top) { return top; }},  // at the end already
      {VK_HOME, KC_CTRL, [](SHORT top) { return top; }},
      {VK_UP, KC_SHIFT, [](SHORT top) { return top; }},
      {VK_HOME, 0, [](SHORT) { return SHORT{0}; }},
      {VK_UP, 0, [](SHORT) { return SHORT{0}; }},  // at the top already
  };
  SHORT before = 0;
  std::vector<driver::Step> steps{Showing(ID_HELP_KEYS)};
  for (size_t i = 0; i <= cases.size(); ++i) {
    steps.push_back([&, i](driver::Probe& p) {
      if (i > 0) {
        SCOPED_TRACE(i - 1);
        EXPECT_EQ(helpState.topLine, cases[i - 1].expected(before));
        EXPECT_EQ(Bar(p, helpState.hwndHelpScroll).pos, helpState.topLine);
        EXPECT_EQ(DiffersFromRepaint(p), 0);
      }
      ASSERT_GT(helpState.maxTopLine, helpState.visibleLines);
      if (i == cases.size()) {
        Nudge(p);
        return;
      }
      before = helpState.topLine;
      p.Key(cases[i].vk, cases[i].modifiers);
    });
  }
  Run({}, std::move(steps));
}

// Where each shown line of the help text has ink: for line k (counted from
// the text's first line), the x of its first ink and the x where ink
// starts again after the first gap wider than two characters (the column
// after the blanks); -1 where there is none.
struct LineInk {
  LONG first = -1;
  LONG column = -1;
};

void MeasureShownLines(driver::Probe& p, std::map<LONG, LineInk>& lines) {
  const RECTL area = HelpTextArea(HelpClientRect(), CurrentHelpMetrics());
  const LONG lh = helpState.helpLineHeight;
  const display::Pixel text = static_cast<display::Pixel>(helpState.helpTextColor);
  const display::Pixel back = static_cast<display::Pixel>(helpState.helpBackColor);
  const LONG wideGap = helpState.helpCharWidth * 2;
  for (SHORT row = 0; row < helpState.visibleLines; ++row) {
    const LONG top = area.yTop - row * lh;
    LineInk ink;
    LONG lastInk = -1;
    for (LONG x = area.xLeft; x < area.xRight; ++x) {
      bool any = false;
      for (LONG y = top - lh; y < top && !any; ++y) any = IsInkOf(p.PixelAt(helpState.hwndHelpClient, x, y), text, back);
      if (!any) continue;
      if (ink.first < 0) ink.first = x;
      if (ink.column < 0 && lastInk >= 0 && x - lastInk > wideGap) ink.column = x;
      lastInk = x;
    }
    lines[helpState.topLine + row] = ink;
  }
}

// Text 6's columns, lined up with blanks and TABs, line up when drawn: the
// dashes after the indented key names stand at one x, and so do those of
// "Home", "End" and "Page Up" (a TAB, then a blank, or two blanks).
TEST_F(HelpWindowTest, TheKeyboardTextsColumnsLineUp) {
  std::map<LONG, LineInk> lines;
  LONG charWidth = 0;
  Run({}, {
      [](driver::Probe& p) {
        ShowHelp(ID_HELP_KEYS);
        p.ResizeHost(helpState.hwndHelpFrame, 900, 700);
      },
      [&](driver::Probe& p) {
        charWidth = helpState.helpCharWidth;
        MeasureShownLines(p, lines);
        if (const char* shot = std::getenv("VEXLOR_HELP_SHOT")) p.SavePng(helpState.hwndHelpFrame, shot);
        p.Key(VK_END);
      },
      [&](driver::Probe& p) {
        MeasureShownLines(p, lines);
        Nudge(p);
      },
  });
  LONG left = -1;
  for (const auto& [k, ink] : lines)
    if (ink.first >= 0 && (left < 0 || ink.first < left)) left = ink.first;
  std::vector<LONG> indented, unindented;
  for (const auto& [k, ink] : lines) {
    if (ink.column < 0) continue;
    (ink.first > left + charWidth ? indented : unindented).push_back(ink.column);
  }
  // F1, F3, Ctrl+O, Ctrl+P, Ctrl+C, Alt+F4 ... Alt+F10 and Alt+Esc.
  ASSERT_GE(indented.size(), 11u);
  for (LONG x : indented) EXPECT_EQ(x, indented.front());
  // Home, End, Page Up, then Up Arrow with its column of its own.
  ASSERT_GE(unindented.size(), 3u);
  EXPECT_EQ(unindented[1], unindented[0]);
  EXPECT_EQ(unindented[2], unindented[0]);
}

// The text of this viewer's keys, chosen last in the index, shows whole
// and scrolls by the keys like any other.
TEST_F(HelpWindowTest, TheLinuxKeysTextIsTheIndexsLastEntry) {
  Run({}, {
      [](driver::Probe& p) {
        ShowHelp(ID_HELP_INDEX);
        Nudge(p);
      },
      [](driver::Probe& p) {
        p.Key(VK_END);  // the list's own key: its last entry
        p.Key(VK_ENTER);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(helpState.currentHelpId, ID_HELP_LINUX_KEYS);
        EXPECT_EQ(p.Focus(), helpState.hwndHelpClient);
        const Controls c = Shown(p);
        EXPECT_TRUE(c.scroll);
        EXPECT_TRUE(c.help);
        EXPECT_TRUE(c.keys);
        EXPECT_EQ(c.button5, "F5=Index");
        p.Key(VK_END);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(helpState.topLine, helpState.maxTopLine);
        Nudge(p);
      },
  });
}

// The scroll bar's own arrows and shaft, clicked.
TEST_F(HelpWindowTest, ClicksOnTheScrollBarScrollTheText) {
  Run({}, {
      Showing(ID_HELP_KEYS),
      [](driver::Probe& p) {
        const RECTL r = p.Rect(helpState.hwndHelpScroll);
        p.Click(helpState.hwndHelpScroll, (r.xRight - r.xLeft) / 2, 4);  // the down arrow
      },
      [](driver::Probe& p) {
        EXPECT_EQ(helpState.topLine, 1);
        const RECTL r = p.Rect(helpState.hwndHelpScroll);
        p.Click(helpState.hwndHelpScroll, (r.xRight - r.xLeft) / 2, 40);  // the shaft below the slider
      },
      [](driver::Probe& p) {
        EXPECT_EQ(helpState.topLine, 1 + helpState.visibleLines - 1);
        EXPECT_EQ(Bar(p, helpState.hwndHelpScroll).pos, helpState.topLine);
        Nudge(p);
      },
  });
}

// The wheel over the text scrolls it as the bar's line arrows do, three
// lines a notch.
TEST_F(HelpWindowTest, TheWheelScrollsTheText) {
  Run({}, {
      Showing(ID_HELP_KEYS),
      [](driver::Probe& p) { p.Wheel(helpState.hwndHelpClient, 100, 100, -2); },
      [](driver::Probe& p) {
        EXPECT_EQ(helpState.topLine, 6);
        EXPECT_EQ(Bar(p, helpState.hwndHelpScroll).pos, 6);
        p.Wheel(helpState.hwndHelpClient, 100, 100, 1);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(helpState.topLine, 3);
        p.Wheel(helpState.hwndHelpScroll, 4, 60, 5);  // over the bar, past the top
      },
      [](driver::Probe& p) {
        EXPECT_EQ(helpState.topLine, 0);
        // In the index the bar is hidden: the wheel scrolls no text.
        ShowHelp(ID_HELP_INDEX);
        p.Wheel(helpState.hwndHelpClient, 100, 10, -1);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(helpState.topLine, 0);
        Nudge(p);
      },
  });
}

// The pixels of the scrolled text are those a full repaint gives.
TEST_F(HelpWindowTest, ScrolledTextMatchesAFullRepaint) {
  display::Surface scrolled;
  Run({}, {
      [](driver::Probe& p) {
        ShowHelp(ID_HELP_SCROLL);
        p.ResizeHost(helpState.hwndHelpFrame, 400, 200);
      },
      [](driver::Probe& p) {
        ASSERT_GT(helpState.maxTopLine, 3);
        for (USHORT cmd : {SB_LINEDOWN, SB_LINEDOWN, SB_PAGEDOWN, SB_LINEUP})
          WinSendMsg(helpState.hwndHelpClient, WM_VSCROLL, MPFROMSHORT(1), MPFROM2SHORT(0, cmd));
        Nudge(p);
      },
      [&](driver::Probe& p) {
        scrolled = p.Pixels(helpState.hwndHelpClient);
        WinInvalidateRect(helpState.hwndHelpClient, nullptr, TRUE);
        Nudge(p);
      },
      [&](driver::Probe& p) {
        const display::Surface full = p.Pixels(helpState.hwndHelpClient);
        ASSERT_EQ(full.Width(), scrolled.Width());
        ASSERT_EQ(full.Height(), scrolled.Height());
        EXPECT_EQ(DifferingPixels(full, scrolled), 0);
        Nudge(p);
      },
  });
}

TEST_F(HelpWindowTest, AShortTextLeavesTheScrollBarDisabled) {
  Run({}, {Showing(IDM_EXITTARNIX),
           [](driver::Probe& p) {
             EXPECT_FALSE(p.Enabled(helpState.hwndHelpScroll));
             EXPECT_EQ(helpState.visibleLines, 3);
             EXPECT_EQ(helpState.maxTopLine, 3);
             Nudge(p);
           }});
}

// General help: "Help", an empty line, then the paragraph: ink in the first
// and third line boxes, none in the second.
TEST_F(HelpWindowTest, GeneralHelpShowsTitleEmptyLineAndParagraph) {
  Run({}, {Showing(-1),
           [](driver::Probe& p) {
             RECTL client{};
             WinQueryWindowRect(helpState.hwndHelpClient, &client);
             const HelpMetrics m = CurrentHelpMetrics();
             const RECTL area = HelpTextArea(client, m);
             const display::Pixel ink = static_cast<display::Pixel>(helpState.helpTextColor) & 0xFFFFFF;
             const display::Pixel back = static_cast<display::Pixel>(helpState.helpBackColor) & 0xFFFFFF;
             auto line = [&](int k) {
               return RECTL{area.xLeft, area.yTop - (k + 1) * m.lineHeight, area.xRight, area.yTop - k * m.lineHeight};
             };
             EXPECT_GT(CountInk(p, helpState.hwndHelpClient, line(0), ink, back), 20);
             EXPECT_EQ(CountInk(p, helpState.hwndHelpClient, line(1), ink, back), 0);
             EXPECT_GT(CountInk(p, helpState.hwndHelpClient, line(2), ink, back), 100);
             EXPECT_GT(CountInk(p, helpState.hwndHelpClient, line(3), ink, back), 20);
             Nudge(p);
           }});
}

TEST_F(HelpWindowTest, ResizingWrapsAnewAndMovesOnlyTheButtons) {
  Run({}, {
      Showing(IDD_OPEN),
      [](driver::Probe& p) {
        const LONG lines = helpState.maxTopLine + helpState.visibleLines;
        EXPECT_FALSE(p.Enabled(helpState.hwndHelpScroll));
        p.ResizeHost(helpState.hwndHelpFrame, 220, 300);
        helpState.maxTopLine = static_cast<SHORT>(lines);  // what the wide window had
      },
      [](driver::Probe& p) {
        const RECTL button = p.Rect(Button(ID_HELPWIN_KEYS));
        EXPECT_EQ(button.xRight - button.xLeft, 14 * helpState.helpCharWidth);
        // More lines at the narrow width: the scroll bar has work to do.
        EXPECT_TRUE(p.Enabled(helpState.hwndHelpScroll));
        const RECTL client = p.Rect(helpState.hwndHelpClient);
        const RECTL bar = p.Rect(helpState.hwndHelpScroll);
        EXPECT_EQ(bar.xRight, client.xRight - client.xLeft);
        Nudge(p);
      },
  });
}

TEST_F(HelpWindowTest, ATextAreaTooSmallForALineKeepsThePlace) {
  Run({}, {
      Showing(ID_HELP_KEYS),
      [](driver::Probe& p) {
        WinSendMsg(helpState.hwndHelpClient, WM_VSCROLL, MPFROMSHORT(1), MPFROM2SHORT(5, SB_SLIDERPOSITION));
        Nudge(p);
      },
      [](driver::Probe& p) {
        ASSERT_EQ(helpState.topLine, 5);
        p.ResizeHost(helpState.hwndHelpFrame, 200, 2 * helpState.helpLineHeight + 10);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(helpState.visibleLines, 0);
        EXPECT_EQ(helpState.topLine, 5);
        WinSendMsg(helpState.hwndHelpClient, WM_VSCROLL, MPFROMSHORT(1), MPFROM2SHORT(0, SB_LINEDOWN));
        WinSendMsg(helpState.hwndHelpClient, WM_VSCROLL, MPFROMSHORT(1), MPFROM2SHORT(0, SB_PAGEDOWN));
        p.ResizeHost(helpState.hwndHelpFrame, 500, 300);
      },
      [](driver::Probe& p) {
        EXPECT_GT(helpState.visibleLines, 3);
        EXPECT_GE(helpState.topLine, 5);
        EXPECT_LE(helpState.topLine, 7);
        EXPECT_EQ(Bar(p, helpState.hwndHelpScroll).pos, helpState.topLine);
        Nudge(p);
      },
  });
}

TEST_F(HelpWindowTest, AGrownWindowBringsBackTheLastPage) {
  Run({}, {
      [](driver::Probe& p) {
        ShowHelp(ID_HELP_SCROLL);
        p.ResizeHost(helpState.hwndHelpFrame, 300, 200);
      },
      [](driver::Probe& p) {
        WinSendMsg(helpState.hwndHelpClient, WM_VSCROLL, MPFROMSHORT(1),
                   MPFROM2SHORT(static_cast<USHORT>(helpState.maxTopLine), SB_SLIDERPOSITION));
        Nudge(p);
      },
      [](driver::Probe& p) {
        ASSERT_GT(helpState.topLine, 0);
        p.ResizeHost(helpState.hwndHelpFrame, 900, 600);
      },
      [](driver::Probe& p) {
        // Everything fits now: the text starts at its first line again.
        EXPECT_EQ(helpState.topLine, 0);
        EXPECT_FALSE(p.Enabled(helpState.hwndHelpScroll));
        Nudge(p);
      },
  });
}

TEST_F(HelpWindowTest, MenuHelpForAnIdWithoutTextClosesAndReports) {
  vexlor::kernel::ClearRecordedTones();
  Run({}, {
      Showing(IDM_OPEN),
      [](driver::Probe& p) {
        ASSERT_TRUE(HelpOpen());
        // Help on a command of a system menu (SC_CLOSE): no such text.  The
        // hook is called from the message loop, as the menu calls it; the
        // message box waits, and the next step answers it.
        WinRegisterClass(shell.hab, "HookCaller", CallHookProc, 0, 0);
        const HWND caller = WinCreateWindow(HWND_OBJECT, "HookCaller", "", 0, 0, 0, 0, 0, NULLHANDLE, HWND_BOTTOM, 0,
                                            nullptr, nullptr);
        WinPostMsg(caller, WM_USER, MPFROM2SHORT(0x8002, 0x8004), nullptr);
        Nudge(p);
      },
      [](driver::Probe& p) {
        EXPECT_FALSE(HelpOpen());
        EXPECT_EQ(helpState.currentHelpId, 0);
        const HWND box = MessageBoxWith(p, "Can't get resources");
        ASSERT_NE(box, NULLHANDLE);
        EXPECT_EQ(Count(p.Tones(), kErrorAlarm), 1);
        p.Key(VK_ENTER);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(MessageBoxWith(p, "Can't get resources"), NULLHANDLE);
        // The text shown before opens the window anew.
        ShowHelp(IDM_OPEN);
        EXPECT_TRUE(HelpOpen());
        EXPECT_EQ(helpState.currentHelpId, IDM_OPEN);
        // Other hook modes show nothing and answer nonzero.
        EXPECT_EQ(static_cast<SHORT>(HELP_HOOK(shell.hab, HLPM_WINDOW, 1, 2, nullptr)), HLPM_WINDOW);
        EXPECT_EQ(static_cast<SHORT>(HELP_HOOK(shell.hab, HLPM_FRAME, 1, 2, nullptr)), HLPM_FRAME);
        EXPECT_EQ(helpState.currentHelpId, IDM_OPEN);
        // A pull-down without a highlighted item gives its own id.
        HELP_HOOK(shell.hab, HLPM_MENU, IDM_EXIT, 0xFFFF, nullptr);
        EXPECT_EQ(helpState.currentHelpId, IDM_EXIT);
        Nudge(p);
      },
  });
}

TEST_F(HelpWindowTest, F1InAnOpenPullDownShowsTheItemsText) {
  Run({}, {
      [](driver::Probe& p) { p.Char('f', KC_ALT); },
      [](driver::Probe& p) { p.Key(VK_F1); },
      [](driver::Probe& p) {
        EXPECT_EQ(helpState.currentHelpId, IDM_OPEN);
        p.Key(VK_ESC);
      },
      [](driver::Probe& p) { p.Char('x', KC_ALT); },
      [](driver::Probe& p) { p.Key(VK_DOWN); },
      [](driver::Probe& p) { p.Key(VK_F1); },
      [](driver::Probe& p) {
        EXPECT_EQ(helpState.currentHelpId, IDM_RESUME);
        p.Key(VK_ESC);
      },
      [](driver::Probe& p) {
        EXPECT_FALSE(HelpOpen());
        Nudge(p);
      },
  });
}

TEST_F(HelpWindowTest, HelpOnTheActionBar) {
  Run({}, {
      // "~Help" chosen: the general help.
      [](driver::Probe& p) { p.Char('h', KC_ALT); },
      [](driver::Probe& p) {
        EXPECT_EQ(helpState.currentHelpId, ID_HELP_GENERAL);
        p.Key(VK_ESC);
      },
      // F1 with "~Help" highlighted on the bar: its own text, 42.
      [](driver::Probe& p) { p.Key(VK_F10); },
      [](driver::Probe& p) {
        p.Key(VK_LEFT);
      },
      [](driver::Probe& p) { p.Key(VK_F1); },
      [](driver::Probe& p) {
        EXPECT_EQ(helpState.currentHelpId, IDM_HELP);
        p.Key(VK_ESC);
      },
      [](driver::Probe& p) {
        EXPECT_FALSE(HelpOpen());
        Nudge(p);
      },
  });
}

TEST_F(HelpWindowTest, TheMainWindowKeepsWorkingBesideIt) {
  const std::string file = MakeFile("data.bin", CountingBytes(4096));
  Run({file}, {
      [](driver::Probe& p) { p.Key(VK_F1); },
      [](driver::Probe& p) {
        ASSERT_TRUE(HelpOpen());
        p.Click(shell.hwndClient, 40, 40);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(p.Active(), shell.hwndFrame);
        viewState.cursorLine = 0;
        p.Key(VK_DOWN);
        p.Key(VK_DOWN);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(viewState.cursorLine, 2);
        EXPECT_TRUE(HelpOpen());
        EXPECT_TRUE(p.Visible(helpState.hwndHelpFrame));
        Nudge(p);
      },
  });
}

TEST_F(HelpWindowTest, ClosingRebuildsAtTheFirstPlaceAndSize) {
  RECTL first{};
  Run({}, {
      [](driver::Probe& p) { p.Key(VK_F1); },
      [&](driver::Probe& p) {
        first = p.Rect(helpState.hwndHelpFrame);
        p.ResizeHost(helpState.hwndHelpFrame, 300, 250);
        WinSetWindowPos(helpState.hwndHelpFrame, NULLHANDLE, 10, 10, 0, 0, SWP_MOVE);
      },
      [](driver::Probe& p) {
        // The host's close button closes the help window, not the program.
        p.CloseHost(helpState.hwndHelpFrame);
      },
      [](driver::Probe& p) {
        EXPECT_FALSE(HelpOpen());
        EXPECT_TRUE(WinIsWindow(0, shell.hwndFrame));
        p.Key(VK_F1);
      },
      [&](driver::Probe& p) {
        const RECTL again = p.Rect(helpState.hwndHelpFrame);
        EXPECT_EQ(again.xLeft, first.xLeft);
        EXPECT_EQ(again.yBottom, first.yBottom);
        EXPECT_EQ(again.xRight, first.xRight);
        EXPECT_EQ(again.yTop, first.yTop);
        // Alt+F4 in the help window closes it, not the program.
        p.Key(VK_F4, KC_ALT);
      },
      [](driver::Probe& p) {
        EXPECT_FALSE(HelpOpen());
        EXPECT_TRUE(WinIsWindow(0, shell.hwndFrame));
        Nudge(p);
      },
  });
}

}  // namespace

namespace {

std::string ItemText(HWND list, SHORT i) {
  char buffer[128] = {};
  WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(static_cast<USHORT>(i), sizeof buffer), MPFROMP(buffer));
  return buffer;
}

// Text 5's fifteen entries, then this viewer's keys on Linux.
TEST_F(HelpWindowTest, TheIndexListsFifteenEntriesThenTheLinuxKeys) {
  Run({}, {
      [](driver::Probe& p) { p.Key(VK_F1); },
      [](driver::Probe& p) { p.Key(VK_F5); },
      [](driver::Probe& p) {
        const HWND list = helpState.hwndHelpList;
        ASSERT_EQ(helpState.currentHelpId, ID_HELP_INDEX);
        EXPECT_EQ(p.Focus(), list);
        // Text 5's fifteen entries, the additions' index, the keys on Linux.
        ASSERT_EQ(SHORT1FROMMR(WinSendMsg(list, LM_QUERYITEMCOUNT, nullptr, nullptr)), 50);
        const std::vector<std::pair<std::string, USHORT>> expected = {
            {"File menu", 10},      {"  Open", 11},         {"  Print File", 31},  {"  Set Preferences", 41},
            {"  About Vexlor", 12}, {"Exit menu", 17},      {"  Exit Vexlor", 18}, {"  Resume", 20},
            {"Help menu", 42},      {"Open dialog", 90},    {"About dialog", 50},  {"Preferences dialog", 52},
            {"Print dialog", 53},   {"Keyboard layout", 6}, {"Scroll", 8},
            {"Edit menu", 1800},    {"  Copy as Hex", 1801}, {"  Copy as Text", 1802}, {"  Find", 1803},
            {"  Find Next", 1804},  {"  Find Previous", 1805}, {"  Go to Offset", 1806}, {"Find dialog", 1820},
            {"Go to Offset dialog", 1810}, {"Selecting and the status line", 1807},
            {"View menu", 2000},    {"  Value Inspector", 2001}, {"  Little Endian", 2002}, {"  Big Endian", 2003},
            {"The value inspector and its keys", 2011}, {"  Character Set", 2100}, {"Character Set dialog", 2110},
            {"  Colour by Byte Class", 2101}, {"  Byte Class Colours", 2102}, {"Byte Class Colours dialog", 2120},
            {"  Compare With", 2050}, {"  Next Difference", 2052}, {"  Previous Difference", 2053},
            {"  End Comparison", 2051}, {"  Difference Colour", 2054}, {"Difference Colour dialog", 2070},
            {"Comparing two files", 2062},
            {"  Find All", 2160}, {"Find All results", 2170},
            {"  Bookmark", 2161}, {"  Next Bookmark", 2162}, {"  Previous Bookmark", 2163},
            {"  Bookmarks", 2164}, {"Bookmarks dialog", 2180},
            {"Keys on Linux", ID_HELP_LINUX_KEYS},
        };
        for (SHORT i = 0; i < 50; ++i) {
          EXPECT_EQ(ItemText(list, i), expected[static_cast<size_t>(i)].first) << i;
          EXPECT_EQ(LONGFROMMR(WinSendMsg(list, LM_QUERYITEMHANDLE, MPFROMSHORT(static_cast<USHORT>(i)), nullptr)),
                    expected[static_cast<size_t>(i)].second)
              << i;
        }
        // The index is not drawn as text, and F5 while it is shown changes nothing.
        EXPECT_FALSE(p.Visible(helpState.hwndHelpScroll));
        p.Key(VK_F5);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(helpState.currentHelpId, ID_HELP_INDEX);
        EXPECT_EQ(p.Focus(), helpState.hwndHelpList);
        // "Enter" with nothing selected does nothing.
        const RECTL r = p.Rect(Button(ID_HELPWIN_INDEXBTN));
        p.Click(Button(ID_HELPWIN_INDEXBTN), (r.xRight - r.xLeft) / 2, (r.yTop - r.yBottom) / 2);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(helpState.currentHelpId, ID_HELP_INDEX);
        WinSendMsg(helpState.hwndHelpList, LM_SELECTITEM, MPFROMSHORT(14), MPFROMSHORT(TRUE));
        const RECTL r = p.Rect(Button(ID_HELPWIN_INDEXBTN));
        p.Click(Button(ID_HELPWIN_INDEXBTN), (r.xRight - r.xLeft) / 2, (r.yTop - r.yBottom) / 2);
      },
      [](driver::Probe& p) {
        // The "Enter" button shows the selected entry: "Scroll", text 8.
        EXPECT_EQ(helpState.currentHelpId, ID_HELP_SCROLL);
        EXPECT_EQ(p.Text(Button(ID_HELPWIN_INDEXBTN)), "F5=Index");
        p.Key(VK_F5);
      },
      [](driver::Probe& p) {
        // Back to the list the window was built with.
        EXPECT_EQ(helpState.currentHelpId, ID_HELP_INDEX);
        WinSendMsg(helpState.hwndHelpList, LM_SELECTITEM, MPFROMSHORT(1), MPFROMSHORT(TRUE));
        p.Key(VK_ENTER);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(helpState.currentHelpId, IDM_OPEN);
        EXPECT_EQ(p.Focus(), helpState.hwndHelpClient);
        Nudge(p);
      },
  });
}

TEST_F(HelpWindowTest, ADoubleClickOnAnEntryShowsItsText) {
  Run({}, {
      Showing(ID_HELP_INDEX),
      [](driver::Probe& p) {
        const HWND list = helpState.hwndHelpList;
        const RECTL r = p.Rect(list);
        // The first entry stands at the top of the list.
        p.DoubleClick(list, 30, (r.yTop - r.yBottom) - helpState.helpLineHeight / 2 - 2);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(helpState.currentHelpId, IDM_FILE);
        Nudge(p);
      },
  });
}

// An entry whose name is in no table entry has the handle 0: choosing it
// closes the window and reports.
TEST_F(HelpWindowTest, AnEntryWithoutAHelpIdReportsAndCloses) {
  vexlor::kernel::ClearRecordedTones();
  Run({}, {
      [](driver::Probe& p) {
        ShowHelp(ID_HELP_INDEX);
        WinSendMsg(helpState.hwndHelpList, LM_SETITEMHANDLE, MPFROMSHORT(3), MPFROMLONG(0));
        WinSendMsg(helpState.hwndHelpList, LM_SELECTITEM, MPFROMSHORT(3), MPFROMSHORT(TRUE));
        p.Key(VK_ENTER);
      },
      [](driver::Probe& p) {
        EXPECT_FALSE(HelpOpen());
        EXPECT_NE(MessageBoxWith(p, "Can't get resources"), NULLHANDLE);
        EXPECT_EQ(Count(p.Tones(), kErrorAlarm), 1);
        p.Key(VK_ENTER);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(MessageBoxWith(p, "Can't get resources"), NULLHANDLE);
        // The next request builds the window and its index anew.
        ShowHelp(ID_HELP_INDEX);
        EXPECT_EQ(LONGFROMMR(WinSendMsg(helpState.hwndHelpList, LM_QUERYITEMHANDLE, MPFROMSHORT(3), nullptr)), 41u);
        Nudge(p);
      },
  });
}

// Without text 5 the window still opens, after the report, with an empty
// index.
TEST_F(HelpWindowTest, AMissingIndexLeavesTheListEmpty) {
  static std::vector<RESOURCEENTRY> withoutIndex;
  vexlor::kernel::ClearRecordedTones();
  Run({}, {
      [](driver::Probe& p) {
        withoutIndex.clear();
        for (const RESOURCEENTRY& e : ModuleResources())
          if (!(e.idType == RT_HELPTEXT && e.idName == ID_HELP_INDEX)) withoutIndex.push_back(e);
        PlatformSetModuleResources(withoutIndex.data(), static_cast<ULONG>(withoutIndex.size()));
        p.Key(VK_F1);
      },
      [](driver::Probe& p) {
        EXPECT_NE(MessageBoxWith(p, "Can't get resources"), NULLHANDLE);
        EXPECT_EQ(Count(p.Tones(), kErrorAlarm), 1);
        p.Key(VK_ENTER);
      },
      [](driver::Probe& p) {
        ASSERT_TRUE(HelpOpen());
        EXPECT_EQ(helpState.currentHelpId, ID_HELP_GENERAL);
        EXPECT_EQ(SHORT1FROMMR(WinSendMsg(helpState.hwndHelpList, LM_QUERYITEMCOUNT, nullptr, nullptr)), 0);
        InstallModuleResources();
        Nudge(p);
      },
  });
}

}  // namespace

namespace {

// Closing the help window gives the keys back to the main window, so F1
// there opens it again.
TEST_F(HelpWindowTest, AfterEscTheMainWindowHasTheKeysAgain) {
  Run({}, {
      [](driver::Probe& p) { p.Key(VK_F1); },
      [](driver::Probe& p) { p.Key(VK_F5); },
      [](driver::Probe& p) { p.Key(VK_DOWN); },
      [](driver::Probe& p) { p.Key(VK_ENTER); },
      [](driver::Probe& p) {
        EXPECT_EQ(helpState.currentHelpId, IDM_FILE);
        p.Key(VK_ESC);
      },
      [](driver::Probe& p) {
        EXPECT_FALSE(HelpOpen());
        EXPECT_EQ(p.Active(), shell.hwndFrame);
        EXPECT_EQ(p.Focus(), shell.hwndClient);
        p.Key(VK_F1);
      },
      [](driver::Probe& p) {
        EXPECT_TRUE(HelpOpen());
        Nudge(p);
      },
  });
}

}  // namespace
