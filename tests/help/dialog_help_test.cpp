// F1 in the program's dialogs: the dialog's own help text in the help
// window beside it, the dialog left open; the help window closed while the
// dialog is still up leaves the dialog working.
#include <functional>

#include "help/help_window_state.h"
#include "resources/compare_ids.h"
#include "resources/iddef.h"
#include "shell/program_fixture.h"

namespace {

struct DialogHelpCase {
  const char* title;
  std::function<void(driver::Probe&)> open;
  USHORT helpId;
  USHORT cancelId = 0;  // the button that ends it; 0: the Esc key does
};

using DialogHelpTest = ProgramTest;

TEST_F(DialogHelpTest, F1InEachDialogShowsItsHelpBesideIt) {
  const std::string file = MakeFile("data.bin", CountingBytes(16 * 100));
  const auto ctrl = [](char c) { return [c](driver::Probe& p) { p.Char(c, KC_CTRL); }; };
  const auto about = [](driver::Probe& p) {
    WinPostMsg(shell.hwndClient, WM_COMMAND, MPFROMSHORT(IDM_ABOUT), nullptr);
    Nudge(p);
  };
  const auto differenceColour = [](driver::Probe& p) {
    WinPostMsg(shell.hwndClient, WM_COMMAND, MPFROMSHORT(IDM_COMPARECOLOR), nullptr);
    Nudge(p);
  };
  const DialogHelpCase cases[] = {
      {"Open File", ctrl('o'), IDD_OPEN},
      {"Preferred Colors", ctrl('c'), IDD_PREFERENCES},
      {"Vexlor", about, IDD_ABOUT},
      {"Print", ctrl('p'), IDD_PRINTDLG, ID_PRINT_CANCEL},
      {"Difference Colour", differenceColour, IDD_COMPARECOLOR},
  };
  for (const DialogHelpCase& c : cases) {
    SCOPED_TRACE(c.title);
    HWND dialog = NULLHANDLE;
    Run({file}, {
        [&](driver::Probe& p) { c.open(p); },
        [&](driver::Probe& p) {
          dialog = Dialog(p, c.title);
          ASSERT_NE(dialog, NULLHANDLE);
          p.Key(VK_F1);
        },
        [&](driver::Probe& p) {
          // The dialog's text, in the help window, which takes the focus;
          // the dialog stays up and the main window stays disabled.
          EXPECT_EQ(helpState.currentHelpId, c.helpId);
          EXPECT_EQ(p.Active(), helpState.hwndHelpFrame);
          EXPECT_EQ(p.Focus(), helpState.hwndHelpClient);
          EXPECT_TRUE(WinIsWindow(0, dialog));
          EXPECT_TRUE(p.Visible(dialog));
          EXPECT_FALSE(p.Enabled(shell.hwndFrame));
          EXPECT_TRUE(p.Enabled(helpState.hwndHelpFrame));
          // Back in the dialog, F1 changes nothing while its text is shown.
          p.Click(dialog, 2, 2);
        },
        [&](driver::Probe& p) {
          ASSERT_EQ(p.Active(), dialog);
          helpState.topLine = 1;
          p.Key(VK_F1);
        },
        [&](driver::Probe& p) {
          EXPECT_EQ(p.Active(), dialog);
          EXPECT_EQ(helpState.topLine, 1);
          EXPECT_EQ(helpState.currentHelpId, c.helpId);
          // The help window closed while the dialog that asked for it is up.
          WinSetFocus(HWND_DESKTOP, helpState.hwndHelpClient);
          p.Key(VK_ESC);
        },
        [&](driver::Probe& p) {
          EXPECT_EQ(helpState.hwndHelpFrame, NULLHANDLE);
          EXPECT_TRUE(WinIsWindow(0, dialog));
          EXPECT_EQ(p.Active(), dialog);
          // The dialog still takes its keys: F1 opens the help again; then
          // the dialog is ended (Esc, or Cancel in the Print dialog).
          p.Key(VK_F1);
        },
        [&](driver::Probe& p) {
          EXPECT_EQ(helpState.currentHelpId, c.helpId);
          p.Click(dialog, 2, 2);
        },
        [&](driver::Probe& p) {
          if (c.cancelId == 0) {
            p.Key(VK_ESC);
            return;
          }
          const HWND cancel = WinWindowFromID(dialog, c.cancelId);
          const RECTL r = p.Rect(cancel);
          p.Click(cancel, (r.xRight - r.xLeft) / 2, (r.yTop - r.yBottom) / 2);
        },
        [&](driver::Probe& p) {
          EXPECT_FALSE(WinIsWindow(0, dialog));
          EXPECT_TRUE(p.Enabled(shell.hwndFrame));
          // The help window outlives the dialog.
          EXPECT_NE(helpState.hwndHelpFrame, NULLHANDLE);
          EXPECT_EQ(helpState.currentHelpId, c.helpId);
          Nudge(p);
        },
    });
  }
}

}  // namespace
