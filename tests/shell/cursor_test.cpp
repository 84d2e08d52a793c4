// The cursor keys and the mouse on the running program.
#include "engine/scroll_mapping.h"
#include "program_fixture.h"

namespace {

struct KeyStep {
  const char* name;
  USHORT vk;
  int64_t line;
  int32_t column;
};

TEST_F(ProgramTest, EveryCursorKeyInALongFile) {
  const std::string file = MakeFile("long.bin", CountingBytes(16 * 1000));
  // Keys in order, each with where the cursor then stands.
  const KeyStep keys[] = {
      {"left at the first byte does nothing", VK_LEFT, 0, 0},
      {"up on line 0 does nothing", VK_UP, 0, 0},
      {"home at the first byte does nothing", VK_HOME, 0, 0},
      {"right", VK_RIGHT, 0, 1},
      {"down", VK_DOWN, 1, 1},
      {"up", VK_UP, 0, 1},
      {"left", VK_LEFT, 0, 0},
      {"end goes to the last byte", VK_END, 999, 15},
      {"right at the last position does nothing", VK_RIGHT, 999, 15},
      {"down on the last line does nothing", VK_DOWN, 999, 15},
      {"end at the last position does nothing", VK_END, 999, 15},
      {"left", VK_LEFT, 999, 14},
      {"home", VK_HOME, 0, 0},
  };
  // Each step looks at the cursor the previous key left, then presses the next.
  std::vector<driver::Step> steps;
  for (size_t i = 0; i <= std::size(keys); ++i) {
    steps.push_back([&keys, i](driver::Probe& p) {
      if (i > 0) {
        const KeyStep& k = keys[i - 1];
        SCOPED_TRACE(k.name);
        EXPECT_EQ(viewState.cursorLine, k.line);
        EXPECT_EQ(viewState.cursorColumn, k.column);
        // The cursor is always wholly in view after a key moved it.
        EXPECT_GE(viewState.cursorRect.yBottom, viewState.viewRect.yBottom);
        EXPECT_LE(viewState.cursorRect.yTop, viewState.viewRect.yTop);
      }
      if (i < std::size(keys)) p.Key(keys[i].vk);
    });
  }
  Run({file}, std::move(steps));
}

TEST_F(ProgramTest, EndShowsTheLastLineLowestAndHomeTheTop) {
  const std::string file = MakeFile("long.bin", CountingBytes(16 * 1000));
  Run({file}, {
      [](driver::Probe& p) { p.Key(VK_END); },
      [](driver::Probe& p) {
        const int64_t visible = viewState.areaHeight / viewState.lineHeight;
        EXPECT_EQ(viewState.topLine, 1000 - visible);
        EXPECT_EQ(Bar(p, shell.hwndVertScroll).pos, 1000 - visible);
        p.Key(VK_HOME);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(viewState.topLine, 0);
        EXPECT_EQ(Bar(p, shell.hwndVertScroll).pos, 0);
      },
  });
}

TEST_F(ProgramTest, PagingKeysActLikeTheScrollBar) {
  const std::string file = MakeFile("long.bin", CountingBytes(16 * 1000));
  int64_t page = 0;
  Run({file}, {
      [&](driver::Probe& p) {
        page = viewState.areaHeight / viewState.lineHeight;
        p.Key(VK_PAGEDOWN);
      },
      [&](driver::Probe& p) {
        EXPECT_EQ(viewState.topLine, page);
        EXPECT_EQ(Bar(p, shell.hwndVertScroll).pos, page);
        // The cursor was on the top line, which left the view: it keeps its row.
        EXPECT_EQ(viewState.cursorLine, page);
        p.Key(VK_DOWN);
        p.Key(VK_PAGEUP);
      },
      [&](driver::Probe&) {
        EXPECT_EQ(viewState.topLine, 0);
        EXPECT_EQ(viewState.cursorLine, page + 1 - page);
      },
  });
}

TEST_F(ProgramTest, PagingKeysDoNothingInAFileThatFits) {
  const std::string file = MakeFile("small.bin", CountingBytes(40));
  Run({file}, {
      [](driver::Probe& p) {
        p.Key(VK_PAGEDOWN);
        p.Key(VK_DOWN);
      },
      [](driver::Probe&) {
        EXPECT_EQ(viewState.topLine, 0);
        EXPECT_EQ(viewState.cursorLine, 1);
      },
  });
}

TEST_F(ProgramTest, ThreeByteFileWalksTheEmptyPositions) {
  const std::string file = MakeFile("three.bin", "abc");
  std::vector<driver::Step> steps;
  for (int i = 0; i < 20; ++i) steps.push_back([](driver::Probe& p) { p.Key(VK_RIGHT); });
  steps.push_back([](driver::Probe& p) {
    EXPECT_EQ(viewState.cursorLine, 0);
    EXPECT_EQ(viewState.cursorColumn, 15);
    p.Key(VK_HOME);
    p.Key(VK_UP);
    p.Key(VK_DOWN);
  });
  steps.push_back([](driver::Probe& p) {
    EXPECT_EQ(viewState.cursorColumn, 0);
    EXPECT_EQ(viewState.cursorLine, 0);
    p.Key(VK_END);
  });
  steps.push_back([](driver::Probe&) { EXPECT_EQ(viewState.cursorColumn, 15); });
  Run({file}, std::move(steps));
}

TEST_F(ProgramTest, KeysWithModifiersAndCharactersAndKeyUps) {
  const std::string file = MakeFile("long.bin", CountingBytes(16 * 100));
  Run({file}, {
      [](driver::Probe& p) {
        p.Key(VK_DOWN);
        p.Key(VK_RIGHT, KC_SHIFT);
        p.Char('x');  // taken and ignored
      },
      [](driver::Probe& p) {
        EXPECT_EQ(viewState.cursorLine, 1);
        EXPECT_EQ(viewState.cursorColumn, 1);
        p.Key(VK_HOME, KC_CTRL);  // Ctrl+Home acts as Home
      },
      [](driver::Probe&) {
        EXPECT_EQ(viewState.cursorLine, 0);
        EXPECT_EQ(viewState.cursorColumn, 0);
      },
  });
}

TEST_F(ProgramTest, ClicksMoveTheCursorWithoutScrolling) {
  const std::string file = MakeFile("long.bin", CountingBytes(16 * 100));
  Run({file}, {
      [](driver::Probe& p) {
        const LONG cw = viewState.charWidth, lh = viewState.lineHeight, top = viewState.areaHeight;
        // Line 3 (its bottom pixel row), the space after byte 5's digits.
        p.Click(shell.hwndClient, (10 + 3 * 5 + 2) * cw, top - 4 * lh);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(viewState.cursorLine, 3);
        EXPECT_EQ(viewState.cursorColumn, 5);
        const LONG cw = viewState.charWidth, lh = viewState.lineHeight, top = viewState.areaHeight;
        // The character of byte 12 on line 1.
        p.Click(shell.hwndClient, (59 + 12) * cw + 1, top - lh - 1);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(viewState.cursorLine, 1);
        EXPECT_EQ(viewState.cursorColumn, 12);
        const LONG cw = viewState.charWidth, top = viewState.areaHeight;
        // The column-number line changes only the column; cell 58 only the line.
        p.Click(shell.hwndClient, (10 + 3 * 2) * cw, top + 3);
        p.DoubleClick(shell.hwndClient, 58 * cw, top - 7 * viewState.lineHeight - 1);
      },
      [](driver::Probe&) {
        EXPECT_EQ(viewState.cursorLine, 7);
        EXPECT_EQ(viewState.cursorColumn, 2);
        EXPECT_EQ(viewState.topLine, 0);
      },
  });
}

TEST_F(ProgramTest, ClickBelowTheEndSelectsTheLastLine) {
  const std::string file = MakeFile("short.bin", CountingBytes(16 * 3));
  Run({file}, {
      [](driver::Probe& p) { p.Click(shell.hwndClient, 10 * viewState.charWidth, 5); },
      [](driver::Probe&) {
        EXPECT_EQ(viewState.cursorLine, 2);
        EXPECT_EQ(viewState.cursorColumn, 0);
      },
  });
}

TEST_F(ProgramTest, ClickWithNoFileOnlyTakesTheFocus) {
  Run({}, {
      [](driver::Probe& p) {
        WinSetFocus(HWND_DESKTOP, shell.hwndFrame);
        p.Click(shell.hwndClient, 100, 100);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(p.Focus(), shell.hwndClient);
        RECTL all{};
        WinQueryWindowRect(shell.hwndClient, &all);
        EXPECT_EQ(CountColor(p, shell.hwndClient, all, Rgb(CLR_WHITE)), Area(all));
      },
  });
}

TEST_F(ProgramTest, ScaledScrollBarReachesTheFirstAndLastLines) {
  const std::string file = MakeSparseFile("huge.bin", uint64_t{16} * 200000, "end");
  Run({file}, {
      [](driver::Probe& p) {
        WinSendMsg(shell.hwndClient, WM_VSCROLL, nullptr, MPFROM2SHORT(32767, SB_SLIDERTRACK));
        Nudge(p);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(viewState.topLine, viewState.topLineMax);
        EXPECT_EQ(Bar(p, shell.hwndVertScroll).pos, 32767);
        WinSendMsg(shell.hwndClient, WM_VSCROLL, nullptr, MPFROM2SHORT(32767, SB_LINEUP));
        Nudge(p);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(viewState.topLine, viewState.topLineMax - 1);
        WinSendMsg(shell.hwndClient, WM_VSCROLL, nullptr, MPFROM2SHORT(0, SB_SLIDERTRACK));
        EXPECT_EQ(Bar(p, shell.hwndVertScroll).pos, 0);
        Nudge(p);
      },
      [](driver::Probe&) { EXPECT_EQ(viewState.topLine, 0); },
  });
}

}  // namespace

namespace {

MRESULT SendChar(USHORT flags, USHORT vk, USHORT ch = 0) {
  return WinSendMsg(shell.hwndClient, WM_CHAR, MPFROMSH2CH(flags, 1, 0), MPFROM2SHORT(ch, vk));
}

// WM_CHAR's answer: FALSE (not handled, so the frame and the accelerators
// may take it) with no file open and for every key-up; TRUE for key-downs
// with a file open, which move the cursor only when they are cursor keys.
TEST_F(ProgramTest, CharMessageAnswersAndMoves) {
  Run({}, {[](driver::Probe& p) {
    EXPECT_EQ(SHORT1FROMMR(SendChar(KC_VIRTUALKEY, VK_DOWN)), FALSE);
    EXPECT_EQ(SHORT1FROMMR(SendChar(KC_CHAR, 0, 'a')), FALSE);
    Nudge(p);
  }});
  const std::string file = MakeFile("keys.bin", CountingBytes(16 * 10));
  Run({file}, {[](driver::Probe& p) {
    EXPECT_EQ(SHORT1FROMMR(SendChar(KC_VIRTUALKEY | KC_KEYUP, VK_DOWN)), FALSE);
    EXPECT_EQ(viewState.cursorLine, 0);
    EXPECT_EQ(SHORT1FROMMR(SendChar(KC_VIRTUALKEY | KC_KEYUP | KC_PREVDOWN, VK_RIGHT)), FALSE);
    EXPECT_EQ(viewState.cursorColumn, 0);
    EXPECT_EQ(SHORT1FROMMR(SendChar(KC_VIRTUALKEY, VK_DOWN)), TRUE);
    EXPECT_EQ(viewState.cursorLine, 1);
    EXPECT_EQ(SHORT1FROMMR(SendChar(KC_CHAR, 0, 'a')), TRUE);
    EXPECT_EQ(viewState.cursorLine, 1);
    EXPECT_EQ(viewState.cursorColumn, 0);
    Nudge(p);
  }});
}

// The pointer position is taken as unsigned: a position left of or below
// the client (as a capture can report) lies far right or far up, where no
// byte is, so it changes nothing on that axis.
TEST_F(ProgramTest, ClickPositionsAreTakenAsUnsigned) {
  const std::string file = MakeFile("clicks.bin", CountingBytes(16 * 100));
  Run({file}, {[](driver::Probe& p) {
    const LONG cw = viewState.charWidth, lh = viewState.lineHeight;
    const auto click = [](LONG x, LONG y) {
      WinSendMsg(shell.hwndClient, WM_BUTTON1DOWN, MPFROM2SHORT(static_cast<USHORT>(static_cast<SHORT>(x)),
                                                                static_cast<USHORT>(static_cast<SHORT>(y))),
                 nullptr);
    };
    const LONG row2 = viewState.areaHeight - 2 * lh - lh / 2;  // inside line 2
    click((10 + 3 * 3) * cw + 1, row2);                           // byte 3 of line 2
    ASSERT_EQ(viewState.cursorLine, 2);
    ASSERT_EQ(viewState.cursorColumn, 3);
    click((10 + 3 * 5) * cw + 1, -1);  // below the client: far up, the line stays
    EXPECT_EQ(viewState.cursorLine, 2);
    EXPECT_EQ(viewState.cursorColumn, 5);
    click(-1, row2 - lh);  // left of the client: far right, the column stays
    EXPECT_EQ(viewState.cursorLine, 3);
    EXPECT_EQ(viewState.cursorColumn, 5);
    Nudge(p);
  }});
}

}  // namespace
