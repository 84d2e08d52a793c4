// The value inspector in the running program: beside the dump on a wide
// screen and below it in a narrow window with every row whole, F8 and the
// byte order kept from one run to the next, its keys, and a selection
// feeding its integer rows.
#include "engine/inspector_grid.h"
#include "engine/value_inspector.h"
#include "program_fixture.h"
#include "resources/view_ids.h"
#include "shell/edit_state.h"
#include "shell/inspector_state.h"

namespace {

constexpr display::FrameExtents kDecorations{1, 1, 20, 5};

std::string Value(InspectorRow row) { return inspectorState.values[static_cast<size_t>(row)].text; }

// The ELF magic and a few bytes: 7F 45 4C 46 02 01 01 00 ...
std::string ElfStart() {
  std::string bytes = "\x7F" "ELF\x02\x01\x01";
  bytes += std::string(57, '\0');
  return bytes;
}

class InspectorTest : public ProgramTest {
 protected:
  void ShowInspectorAtStart(const char* order = "little") const {
    home_.Write("config/vexlor/profile.ini", std::string("[Vexlor]\nView = \"inspector=shown order=") + order + "\"\n");
  }
  std::string Profile() const {
    std::ifstream in(home_.config() / "vexlor" / "profile.ini");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static driver::RunResult RunOn(int width, int height, int dpi, const std::vector<std::string>& args,
                                 std::vector<driver::Step> steps) {
    const size_t count = steps.size();
    driver::RunResult result = driver::RunMain(
        VexlorMain, args, std::move(steps),
        {.width = width, .height = height, .dpiX = dpi, .dpiY = dpi, .decorations = kDecorations});
    EXPECT_EQ(result.stepsRun, count) << result.failure;
    return result;
  }
};

// Every row's value box lies inside the pane.
void ExpectRowsWhole(driver::Probe& p) {
  const InspectorState& s = inspectorState;
  const RECTL pane = p.Rect(s.hwnd);
  const LONG height = pane.yTop - pane.yBottom;
  const LONG width = pane.xRight - pane.xLeft;
  const LONG column = s.labelWidth + s.valueWidth + s.gap;
  const InspectorGrid grid = GridFor(width - 2 * s.margin + s.gap, column, kInspectorRows);
  EXPECT_LE(grid.rowsPerColumn * s.rowHeight + 2 * s.margin, height);
  EXPECT_LE(grid.columns * column - s.gap + 2 * s.margin, width);
}

TEST_F(InspectorTest, BesideTheDumpOnAWideScreenAndBelowItInANarrowWindow) {
  ShowInspectorAtStart();
  const std::string file = MakeFile("elf.bin", ElfStart());
  for (int dpi : {96, 192}) {
    SCOPED_TRACE(dpi);
    RunOn(dpi == 96 ? 1280 : 2560, dpi == 96 ? 1024 : 2048, dpi, {file},
          {[&](driver::Probe& p) {
             ASSERT_TRUE(p.Visible(inspectorState.hwnd));
             const RECTL client = p.Rect(shell.hwndClient);
             const RECTL pane = p.Rect(inspectorState.hwnd);
             const RECTL status = p.Rect(editState.hwndStatus);
             // Right of the dump and its scroll bar, the whole dump line kept.
             EXPECT_GE(pane.xLeft, client.xRight);
             EXPECT_GE(viewState.clientWidth, 76 * viewState.charWidth);
             EXPECT_EQ(viewState.horzMax, 0);
             EXPECT_GE(pane.yBottom, status.yTop);  // the status line below both
             ExpectRowsWhole(p);
             EXPECT_EQ(Value(InspectorRow::UInt32), "1179403647");
             EXPECT_EQ(Value(InspectorRow::Hex), "7F");
             // A window too narrow for both: the pane goes below the dump,
             // above the status line, across the frame.
             p.ResizeHost(shell.hwndFrame, 80 * viewState.charWidth, 60 * viewState.lineHeight);
           },
           [&](driver::Probe& p) {
             const RECTL client = p.Rect(shell.hwndClient);
             const RECTL pane = p.Rect(inspectorState.hwnd);
             const RECTL status = p.Rect(editState.hwndStatus);
             EXPECT_LE(pane.yTop, client.yBottom);
             EXPECT_GE(pane.yBottom, status.yTop);
             EXPECT_GE(viewState.clientWidth, 76 * viewState.charWidth - 2 * viewState.charWidth);
             ExpectRowsWhole(p);
             Nudge(p);
           }});
  }
}

// A screen too narrow for the dump and the pane side by side: the first
// window shows the pane below, and the whole dump line.
TEST_F(InspectorTest, ANarrowScreenShowsThePaneBelowFromTheStart) {
  ShowInspectorAtStart();
  const std::string file = MakeFile("elf.bin", ElfStart());
  RunOn(1600, 1000, 192, {file}, {[&](driver::Probe& p) {
          const RECTL client = p.Rect(shell.hwndClient);
          const RECTL pane = p.Rect(inspectorState.hwnd);
          EXPECT_LE(pane.yTop, client.yBottom);
          EXPECT_GE(viewState.clientWidth, 76 * viewState.charWidth);
          EXPECT_EQ(viewState.horzMax, 0);
          Nudge(p);
        }});
}

TEST_F(InspectorTest, F8AndTheByteOrderLastFromOneRunToTheNext) {
  ShowInspectorAtStart();
  const std::string file = MakeFile("elf.bin", ElfStart());
  LONG widthWithPane = 0;
  Run({file}, {[&](driver::Probe& p) {
                 widthWithPane = viewState.clientWidth;
                 p.Key(VK_F8);
               },
               [&](driver::Probe& p) {
                 EXPECT_FALSE(p.Visible(inspectorState.hwnd));
                 EXPECT_GT(viewState.clientWidth, widthWithPane);  // the client takes the room back
                 WinSendMsg(shell.hwndClient, WM_COMMAND, MPFROMSHORT(IDM_BIGENDIAN), nullptr);
                 Nudge(p);
               }});
  EXPECT_NE(Profile().find("inspector=hidden order=big"), std::string::npos) << Profile();
  Run({file}, {[&](driver::Probe& p) {
                 EXPECT_FALSE(p.Visible(inspectorState.hwnd));
                 p.Key(VK_F8);
               },
               [&](driver::Probe& p) {
                 EXPECT_TRUE(p.Visible(inspectorState.hwnd));
                 EXPECT_EQ(Value(InspectorRow::UInt32), "2135247942");
                 // The pull-down's check marks say what is chosen.
                 const HWND bar = WinWindowFromID(shell.hwndFrame, FID_MENU);
                 WinSendMsg(shell.hwndClient, WM_INITMENU, MPFROMSHORT(IDM_VIEW), nullptr);
                 auto checked = [&](USHORT id) {
                   return SHORT1FROMMR(WinSendMsg(bar, MM_QUERYITEMATTR, MPFROM2SHORT(id, TRUE),
                                                  MPFROMSHORT(MIA_CHECKED))) != 0;
                 };
                 EXPECT_TRUE(checked(IDM_INSPECTOR));
                 EXPECT_TRUE(checked(IDM_BIGENDIAN));
                 EXPECT_FALSE(checked(IDM_LITTLEENDIAN));
                 WinSendMsg(shell.hwndClient, WM_COMMAND, MPFROMSHORT(IDM_LITTLEENDIAN), nullptr);
                 EXPECT_EQ(Value(InspectorRow::UInt32), "1179403647");
                 Nudge(p);
               }});
}

// Tab takes the focus into the pane and back; Down chooses a row, Ctrl+Ins
// copies its value, Enter goes to it as an offset or says it is past the end.
TEST_F(InspectorTest, KeysOfThePane) {
  ShowInspectorAtStart();
  std::string bytes(64, '\0');
  bytes[0] = 0x20;                    // uint8 32: inside the file
  bytes[1] = static_cast<char>(0xF0);  // uint16 0xF020: past its end
  const std::string file = MakeFile("keys.bin", bytes);
  Run({file}, {[&](driver::Probe& p) { p.Key(VK_TAB); },
               [&](driver::Probe& p) {
                 EXPECT_EQ(p.Focus(), inspectorState.hwnd);
                 for (int i = 0; i < static_cast<int>(InspectorRow::UInt8); ++i) p.Key(VK_DOWN);
               },
               [&](driver::Probe& p) {
                 EXPECT_EQ(inspectorState.row, static_cast<size_t>(InspectorRow::UInt8));
                 p.Key(VK_INSERT, KC_CTRL);
               },
               [&](driver::Probe& p) {
                 EXPECT_EQ(p.Display().ClipboardText(), "32");
                 p.Key(VK_NEWLINE);
               },
               [&](driver::Probe& p) {
                 EXPECT_EQ(CursorOffset(viewState), 32u);
                 EXPECT_EQ(p.Focus(), inspectorState.hwnd);
                 p.Key(VK_HOME);
                 // uint16 of the bytes at 32 is 0; the row below reads 0 too.
                 p.Key(VK_TAB);
               },
               [&](driver::Probe& p) {
                 EXPECT_EQ(p.Focus(), shell.hwndClient);
                 p.Key(VK_HOME, KC_CTRL);
                 p.Key(VK_TAB);
                 for (int i = 0; i < static_cast<int>(InspectorRow::UInt16); ++i) p.Key(VK_DOWN);
                 p.Key(VK_NEWLINE);
               },
               [&](driver::Probe& p) {
                 // 61472 is past the end: a box says so and the cursor stays.
                 EXPECT_EQ(CursorOffset(viewState), 0u);
                 EXPECT_EQ(p.TopLevelWindows().size(), 2u);
                 p.Key(VK_NEWLINE);
               },
               [&](driver::Probe& p) {
                 EXPECT_EQ(p.TopLevelWindows().size(), 1u);
                 Nudge(p);
               }});
}

TEST_F(InspectorTest, ASelectionFeedsTheIntegerRowsAndTheEndOfTheFileShowsADash) {
  ShowInspectorAtStart();
  const std::string file = MakeFile("sel.bin", std::string("\x34\x12\x56", 3));
  Run({file}, {[&](driver::Probe& p) { p.Key(VK_RIGHT, KC_SHIFT); },
               [&](driver::Probe& p) {
                 EXPECT_EQ(Value(InspectorRow::UInt16), "4660");  // 34 12, the selection
                 EXPECT_EQ(Value(InspectorRow::UInt8), "-");
                 EXPECT_EQ(Value(InspectorRow::Hex), "12");       // at the cursor
                 p.Key(VK_RIGHT);
               },
               [&](driver::Probe& p) {
                 // The last byte: one byte left.
                 EXPECT_EQ(Value(InspectorRow::UInt8), "86");
                 EXPECT_EQ(Value(InspectorRow::UInt16), "-");
                 EXPECT_EQ(Value(InspectorRow::Float64), "-");
                 EXPECT_EQ(Value(InspectorRow::Guid), "-");
                 Nudge(p);
               }});
}

}  // namespace
