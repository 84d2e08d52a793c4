// The Print dialog: what it shows from the printer configuration, the list
// and the entry field, OK, the Esc key and the cancel button, and the
// message when printing fails.
#include <gtest/gtest.h>

#include "resources/iddef.h"
#include "tests/print/print_fixture.h"

namespace {

using namespace std::string_literals;

HWND Item(HWND dlg, USHORT id) { return WinWindowFromID(dlg, id); }

SHORT Selection(HWND dlg) {
  return static_cast<SHORT>(
      SHORT1FROMMR(WinSendDlgItemMsg(dlg, ID_PRINT_LIST, LM_QUERYSELECTION, MPFROMSHORT(0), nullptr)));
}

using PrintDialogTest = PrintTest;

TEST_F(PrintDialogTest, ShowsTheDefaultWithoutTrailingSemicolonsAndTheSortedList) {
  struct Case {
    std::string stored;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"Office;\0"s, "Office"}, {"Office;;;\0"s, "Office"}, {"Of;fice;\0"s, "Of;fice"},
      {"Office\0"s, "Office"},  {";;\0"s, ""},
  };
  SetProfile("PM_SPOOLER_PRINTER", "zebra", "./z;;;\0"s);
  SetProfile("PM_SPOOLER_PRINTER", "Office", "./o;;;\0"s);
  SetProfile("PM_SPOOLER_PRINTER", "Labels", "./l;;;\0"s);
  SetProfile("PM_SPOOLER_PRINTER", "alpha", "./a;;;\0"s);
  const std::string file = MakeFile("data.bin", "abc");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    SetProfile("PM_SPOOLER", "PRINTER", c.stored);
    Run({file}, {
        [](driver::Probe& p) { p.Char('p', KC_CTRL); },
        [&](driver::Probe& p) {
          const HWND dlg = PrintDialog(p);
          ASSERT_NE(dlg, NULLHANDLE);
          EXPECT_EQ(p.Text(Item(dlg, ID_PRINT_NAME)), c.shown);
          // The list box sorts without regard to case.
          EXPECT_EQ(PrinterListItems(dlg), (std::vector<std::string>{"alpha", "Labels", "Office", "zebra"}));
          EXPECT_EQ(Selection(dlg), LIT_NONE);
          p.Click(Item(dlg, ID_PRINT_CANCEL), 5, 5);
        },
        [](driver::Probe& p) { EXPECT_EQ(PrintDialog(p), NULLHANDLE); },
    });
  }
}

TEST_F(PrintDialogTest, NothingConfiguredLeavesFieldAndListEmpty) {
  const std::string file = MakeFile("data.bin", "abc");
  Run({file}, {
      [](driver::Probe& p) { p.Char('p', KC_CTRL); },
      [](driver::Probe& p) {
        const HWND dlg = PrintDialog(p);
        ASSERT_NE(dlg, NULLHANDLE);
        EXPECT_EQ(p.Text(Item(dlg, ID_PRINT_NAME)), "");
        EXPECT_TRUE(PrinterListItems(dlg).empty());
        p.Key(VK_NEWLINE);  // OK with an empty field: nothing happens
      },
      [](driver::Probe& p) {
        EXPECT_NE(PrintDialog(p), NULLHANDLE);
        p.Click(Item(PrintDialog(p), ID_PRINT_CANCEL), 5, 5);
      },
  });
}

TEST_F(PrintDialogTest, ChoosingFromTheListFillsTheFieldAndLeavingItClearsTheSelection) {
  SetProfile("PM_SPOOLER", "PRINTER", "Office;\0"s);
  SetProfile("PM_SPOOLER_PRINTER", "Office", "./o;;;\0"s);
  SetProfile("PM_SPOOLER_PRINTER", "Labels", "./l;;;\0"s);
  const std::string file = MakeFile("data.bin", "abc");
  Run({file}, {
      [](driver::Probe& p) { p.Char('p', KC_CTRL); },
      [](driver::Probe& p) {
        const HWND dlg = PrintDialog(p);
        ASSERT_NE(dlg, NULLHANDLE);
        WinSetFocus(HWND_DESKTOP, Item(dlg, ID_PRINT_LIST));
        WinSendDlgItemMsg(dlg, ID_PRINT_LIST, LM_SELECTITEM, MPFROMSHORT(0), MPFROMSHORT(TRUE));  // "Labels"
        EXPECT_EQ(p.Text(Item(dlg, ID_PRINT_NAME)), "Labels");
        EXPECT_EQ(Selection(dlg), 0);
        WinSetFocus(HWND_DESKTOP, Item(dlg, ID_PRINT_NAME));
        EXPECT_EQ(Selection(dlg), LIT_NONE);
        EXPECT_EQ(p.Text(Item(dlg, ID_PRINT_NAME)), "Labels");
        p.Click(Item(dlg, ID_PRINT_CANCEL), 5, 5);
      },
  });
}

TEST_F(PrintDialogTest, EscLeavesTheDialogOpenTheCancelButtonClosesIt) {
  const std::string file = MakeFile("data.bin", "abc");
  Run({file}, {
      [](driver::Probe& p) { p.Char('p', KC_CTRL); },
      [](driver::Probe& p) {
        ASSERT_NE(PrintDialog(p), NULLHANDLE);
        p.Key(VK_ESC);
      },
      [](driver::Probe& p) {
        ASSERT_NE(PrintDialog(p), NULLHANDLE) << "Esc does not close the Print dialog";
        p.Click(Item(PrintDialog(p), ID_PRINT_CANCEL), 5, 5);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(PrintDialog(p), NULLHANDLE);
        Nudge(p);
      },
  });
}

TEST_F(PrintDialogTest, EnterPrintsToTheNamedPrinterAndCloses) {
  SetProfile("PM_SPOOLER", "PRINTER", "File;\0"s);
  SetProfile("PM_SPOOLER_PRINTER", "File", "./out.prn;;;\0"s);
  SetProfile("PM_SPOOLER_PRINTER", "Short", "./out.prn;;\0"s);
  MakeFile("out.prn", "");
  const std::string bytes = CountingBytes(40);
  const std::string file = MakeFile("data.bin", bytes);
  Run({file}, {
      [](driver::Probe& p) { p.Char('p', KC_CTRL); },
      [](driver::Probe& p) {
        const HWND dlg = PrintDialog(p);
        ASSERT_NE(dlg, NULLHANDLE);
        // A printer the configuration does not have, and a record too short: nothing happens.
        for (const char* name : {"Nowhere", "Short"}) {
          WinSetWindowText(Item(dlg, ID_PRINT_NAME), name);
          WinSendMsg(dlg, WM_COMMAND, MPFROMSHORT(ID_PRINT_OK), nullptr);
          EXPECT_EQ(PrintDialog(p), dlg);
        }
        EXPECT_TRUE(p.Tones().empty());
        WinSetWindowText(Item(dlg, ID_PRINT_NAME), "File");
        p.Key(VK_NEWLINE);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(PrintDialog(p), NULLHANDLE);
        EXPECT_EQ(p.TopLevelWindows().size(), 1u) << "no message after a good printout";
        Nudge(p);
      },
  });
  EXPECT_TRUE(HostBytes(Path("out.prn")) == ExpectedPrintout(bytes));
}

TEST_F(PrintDialogTest, ADeviceThatCannotBeOpenedOrWrittenIsReported) {
  struct Case {
    std::string printer;
    std::string device;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"Missing", "./nosuch.prn", "Unable to print to Missing (./nosuch.prn): no such printer, file or device."},
      {"Full", "/dev/full", "Unable to print to Full (/dev/full): the printout is incomplete, the device is full."},
      {"Queue", "Queue", "Unable to print to Queue: the printer is not ready (is the print server running?)."},
  };
  const std::string file = MakeFile("data.bin", CountingBytes(100000));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.printer);
    SetProfile("PM_SPOOLER", "PRINTER", c.printer + ";"s + '\0');
    SetProfile("PM_SPOOLER_PRINTER", c.printer.c_str(), c.device + ";;;"s + '\0');
    Run({file}, {
        [](driver::Probe& p) { p.Char('p', KC_CTRL); },
        [](driver::Probe& p) { p.Key(VK_NEWLINE); },
        [&](driver::Probe& p) {
          const HWND box = MessageBoxWith(p, c.message);
          ASSERT_NE(box, NULLHANDLE);
          EXPECT_EQ(p.Display().CurrentCursor(), display::Cursor::Arrow);
          p.Key(VK_ENTER);
        },
        [](driver::Probe& p) {
          EXPECT_EQ(PrintDialog(p), NULLHANDLE) << "the dialog closes as after a printout";
          EXPECT_EQ(p.TopLevelWindows().size(), 1u);
          Nudge(p);
        },
    });
  }
  EXPECT_FALSE(std::filesystem::exists(Path("nosuch.prn")));
}

}  // namespace
