// The Print dialog: what it shows from the printer configuration, the list
// and the entry field, OK, the Esc key and the cancel button, and the
// message when printing fails.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>

#include <chrono>

#include "print/print_failure.h"
#include "tests/kernel/silent_server.h"
#include "resources/iddef.h"
#include "tests/print/print_fixture.h"

namespace {

using namespace std::string_literals;

HWND Item(HWND dlg, USHORT id) { return WinWindowFromID(dlg, id); }

// The message result gives an unsigned 16-bit value, in which no selection arrives as 65535; the
// cast turns it back to -1, which is LIT_NONE.
SHORT Selection(HWND dlg) {
  return static_cast<SHORT>(
      SHORT1FROMMR(WinSendDlgItemMsg(dlg, ID_PRINT_LIST, LM_QUERYSELECTION, MPFROMSHORT(0), nullptr)));
}

using PrintDialogTest = PrintTest;

// Each Run takes a list of steps that are played in turn: one presses Ctrl+P, and the next finds
// the dialog open. A failed ASSERT inside a step leaves that step alone and not the test.
TEST_F(PrintDialogTest, ShowsTheDefaultWithoutTrailingSemicolonsAndTheSortedList) {
  struct Case {
    std::string stored;
    std::string shown;
  };
  // Only semicolons at the end are dropped, however many there are: "Office;;;" becomes "Office",
  // "Of;fice;" keeps the inner one, and ";;" leaves nothing.
  const std::vector<Case> cases = {
      {"Office;\0"s, "Office"}, {"Office;;;\0"s, "Office"}, {"Of;fice;\0"s, "Of;fice"},
      {"Office\0"s, "Office"},  {";;\0"s, ""},
  };
  // The names are stored out of order and in mixed case: a sort by byte values would put Labels
  // and Office before alpha.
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

// The main Enter key, VK_NEWLINE, presses OK in the dialog, and the keypad's VK_ENTER closes the
// message box; the other tests here use the two keys in the same way.
TEST_F(PrintDialogTest, NothingConfiguredLeavesFieldAndListEmpty) {
  const std::string file = MakeFile("data.bin", "abc");
  Run({file}, {
      [](driver::Probe& p) { p.Char('p', KC_CTRL); },
      [](driver::Probe& p) {
        const HWND dlg = PrintDialog(p);
        ASSERT_NE(dlg, NULLHANDLE);
        EXPECT_EQ(p.Text(Item(dlg, ID_PRINT_NAME)), "");
        EXPECT_TRUE(PrinterListItems(dlg).empty());
        p.Key(VK_NEWLINE);  // OK with no printer at all: the user is told why
      },
      [](driver::Probe& p) {
        // The text to look for comes from LookupFailureText itself, so a wrong wording could still
        // match; the two substrings pin down what it has to say when there is no printer to
        // choose.
        const HWND box = MessageBoxWith(p, LookupFailureText("", PrinterLookup::kNotAPrinter, false));
        ASSERT_NE(box, NULLHANDLE);
        EXPECT_THAT(p.Text(box), ::testing::HasSubstr("No printer is set up"));
        EXPECT_THAT(p.Text(box), ::testing::HasSubstr("PM_SPOOLER_PRINTER"));
        p.Key(VK_ENTER);
      },
      [](driver::Probe& p) {
        ASSERT_NE(PrintDialog(p), NULLHANDLE) << "the dialog stays open";
        p.Click(Item(PrintDialog(p), ID_PRINT_CANCEL), 5, 5);
      },
  });
}

// OK with a name that is no usable printer says why, and the dialog stays.
TEST_F(PrintDialogTest, OkWithANameThatIsNoPrinterSaysWhy) {
  // One good record keeps the list from being empty, which gives an empty name its own message,
  // "Choose a printer from the list". Short lacks its third field, and Long has a device one
  // character over the limit of 31.
  SetProfile("PM_SPOOLER_PRINTER", "File", "./out.prn;;;\0"s);
  SetProfile("PM_SPOOLER_PRINTER", "Short", "./out.prn;;\0"s);
  SetProfile("PM_SPOOLER_PRINTER", "Long", std::string(32, 'g') + ";;;\0"s);
  // Printing does not create a missing device file, so the file has to exist for the check at the
  // end to notice a printout.
  MakeFile("out.prn", "");
  struct Case {
    std::string typed;
    std::string message;
  };
  // This hint follows where a printer has to be added or its record mended; an empty name and a
  // too long device go without it.
  const std::string howToAdd =
      " Printers are the print server's queues (lpadmin adds one) and the printers written in the"
      " PM_SPOOLER_PRINTER section of the profile, as the manual page vexlor(1) describes.";
  const std::vector<Case> cases = {
      {"Nowhere", "No printer named \"Nowhere\" is set up." + howToAdd},
      {"file", "No printer named \"file\" is set up." + howToAdd},
      {"", "Choose a printer from the list, or type its name."},
      {"Short", "The record of printer \"Short\" in the profile is damaged: it needs three fields, each ended by "
                "\";\"." + howToAdd},
      {"Long", "The device name of printer \"Long\" is longer than 31 characters."},
  };
  const std::string file = MakeFile("data.bin", "abc");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Run({file}, {
        [](driver::Probe& p) { p.Char('p', KC_CTRL); },
        [&](driver::Probe& p) {
          ASSERT_NE(PrintDialog(p), NULLHANDLE);
          WinSetWindowText(Item(PrintDialog(p), ID_PRINT_NAME), c.typed.c_str());
          p.Key(VK_NEWLINE);
        },
        [&](driver::Probe& p) {
          ASSERT_NE(MessageBoxWith(p, c.message), NULLHANDLE);
          p.Key(VK_ENTER);
        },
        [](driver::Probe& p) {
          ASSERT_NE(PrintDialog(p), NULLHANDLE) << "the dialog stays open";
          p.Key(VK_ESC);
        },
        [](driver::Probe& p) {
          EXPECT_EQ(PrintDialog(p), NULLHANDLE);
          Nudge(p);
        },
    });
  }
  EXPECT_EQ(HostBytes(Path("out.prn")), "") << "nothing was printed";
}

// Profile texts of about 64 KiB, more than the largest block: read as far
// as a block holds them, never the end of the program.
class PrintDialogLargeTextTest : public PrintTest {
 protected:
  void WriteProfile(const std::string& text) const {
    std::filesystem::create_directories(Path("config/vexlor"));
    std::ofstream(Path("config/vexlor/profile.ini"), std::ios::binary) << text;
  }
  // Printer names whose key list (each name and its NUL, then the closing
  // NUL) is `size` bytes long.
  static std::vector<std::string> NamesOfListSize(size_t size) {
    std::vector<std::string> names;
    size_t left = size - 1;
    // Each p name has five digits, zeros in front, and takes 7 bytes with its NUL; the loop stops
    // with 7 to 13 bytes left, which the last name fills. Size 65519 leaves 65518 bytes for names:
    // 9358 p names take 65506, and 11 z's with their NUL the other 12.
    for (int i = 0; left >= 14; ++i, left -= 7) names.push_back("p" + std::to_string(100000 + i).substr(1));
    names.push_back(std::string(left - 1, 'z'));
    return names;
  }
  static constexpr size_t kReadable = 65529;  // the bytes a block takes, less its guard NUL
};

TEST_F(PrintDialogLargeTextTest, TheDialogOpensWithWhatFits) {
  MakeFile("out.prn", "");
  const std::string file = MakeFile("data.bin", "abc");
  // The 15 sizes lie on both sides of the 65529 readable bytes: up to 65530 all names fit, since
  // at most the closing NUL falls outside, and from 65531 on the last name is lost.
  for (size_t size = 65519; size <= 65533; ++size) {
    SCOPED_TRACE(size);
    // The default printer, a printer record and the key list, each `size`
    // bytes as the printer configuration gives them (a NUL added).
    const std::vector<std::string> names = NamesOfListSize(size);
    std::string profile = "[PM_SPOOLER]\nPRINTER = \"" + std::string(size - 1, 'D') + "\"\n[PM_SPOOLER_PRINTER]\n";
    // The three fields stand at the front of the record and the long run of r's behind them, so a
    // record cut at the end of the block still gives ./out.prn.
    profile += names.front() + " = \"./out.prn;;;" + std::string(size - 14, 'r') + "\"\n";
    for (size_t i = 1; i < names.size(); ++i) profile += names[i] + " = \"./out.prn;;;\"\n";
    WriteProfile(profile);
    std::vector<std::string> fitting;
    // A name fits if its own NUL still lies within the readable bytes. For size 65531 the last
    // name starts at offset 65520 and has 9 characters; its NUL would be at offset 65529, one too
    // far, so the name is left out.
    for (size_t at = 0, i = 0; i < names.size() && at + names[i].size() < kReadable; at += names[i++].size() + 1) {
      fitting.push_back(names[i]);
    }
    // Small letters and digits sort the same by byte value as in the list box, which ignores case.
    std::sort(fitting.begin(), fitting.end());
    Run({file}, {
        [](driver::Probe& p) { p.Char('p', KC_CTRL); },
        [&](driver::Probe& p) {
          const HWND dlg = PrintDialog(p);
          ASSERT_NE(dlg, NULLHANDLE);
          EXPECT_THAT(p.Text(Item(dlg, ID_PRINT_NAME)), ::testing::StartsWith("DDDD"));
          // Compared as a truth value, so that a failure prints two counts instead of thousands of
          // names.
          EXPECT_TRUE(PrinterListItems(dlg) == fitting) << PrinterListItems(dlg).size() << " of " << fitting.size();
          WinSetWindowText(Item(dlg, ID_PRINT_NAME), names.front().c_str());  // the printer of the long record
          p.Key(VK_NEWLINE);
        },
        [](driver::Probe& p) {
          EXPECT_EQ(PrintDialog(p), NULLHANDLE);
          EXPECT_EQ(p.TopLevelWindows().size(), 1u) << "printed without a message";
          Nudge(p);
        },
    });
  }
  // The file is made once, before the loop, and each of the 15 printouts is added at its end: 3
  // bytes give one line of 78 characters.
  EXPECT_EQ(HostBytes(Path("out.prn")).size(), 15u * 78);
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
        // The focus goes to the list first, because it is the focus leaving the list that clears
        // the selection later; the chosen name stays in the field, so OK still has it.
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

TEST_F(PrintDialogTest, EscAndTheCancelButtonCloseTheDialog) {
  SetProfile("PM_SPOOLER_PRINTER", "File", "./out.prn;;;\0"s);
  MakeFile("out.prn", "");
  const std::string file = MakeFile("data.bin", "abc");
  // Both ways out are tried with the name of a working printer in the field, so nothing but the
  // cancelling keeps the file empty.
  const std::vector<std::function<void(driver::Probe&)>> cancels = {
      [](driver::Probe& p) { p.Key(VK_ESC); },
      [](driver::Probe& p) { p.Click(Item(PrintDialog(p), ID_PRINT_CANCEL), 5, 5); },
  };
  for (size_t i = 0; i < cancels.size(); ++i) {
    SCOPED_TRACE(i == 0 ? "Esc" : "the Esc=Cancel button");
    Run({file}, {
        [](driver::Probe& p) { p.Char('p', KC_CTRL); },
        [&](driver::Probe& p) {
          ASSERT_NE(PrintDialog(p), NULLHANDLE);
          WinSetWindowText(Item(PrintDialog(p), ID_PRINT_NAME), "File");
          cancels[i](p);
        },
        [](driver::Probe& p) {
          EXPECT_EQ(PrintDialog(p), NULLHANDLE);
          EXPECT_EQ(p.TopLevelWindows().size(), 1u);
          Nudge(p);
        },
    });
  }
  EXPECT_EQ(HostBytes(Path("out.prn")), "") << "cancelled, nothing printed";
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
  // The message names the device in parentheses unless it is empty or the same as the printer's
  // name, as with Queue. The blanks and "cups:" are texts, so they are shown, but they name no
  // device either.
  const std::vector<Case> cases = {
      {"Missing", "./nosuch.prn", "Unable to print to Missing (./nosuch.prn): no such printer, file or device."},
      {"Full", "/dev/full", "Unable to print to Full (/dev/full): the printout is incomplete, the device is full."},
      {"Queue", "Queue", "Unable to print to Queue: the printer is not ready (is the print server running?)."},
      {"Server", "cups:lab:x", "Unable to print to Server (cups:lab:x): the printer is not ready (is the print "
                               "server running?)."},
      // A pipe nobody reads is a device, not the print server.
      {"Fifo", "./fifo", "Unable to print to Fifo (./fifo): the device is not ready (nothing takes its output)."},
      // A record whose device is empty or names nothing.
      {"Empty", "", "Unable to print to Empty: its device is missing in the printer configuration."},
      {"Blank", "  ", "Unable to print to Blank (  ): its device is missing in the printer configuration."},
      {"NoQueue", "cups:", "Unable to print to NoQueue (cups:): its device is missing in the printer configuration."},
  };
  // Nothing reads this pipe. Opening it for writing in the ordinary way would wait without end for
  // a reader, so the printout has to find that out without blocking.
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
  // 100000 bytes make 6250 lines of 78 characters, so /dev/full fails with much of the printout
  // still to come.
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
          // A failure while printing closes the dialog, unlike a name that the lookup refuses,
          // after which it stays open.
          EXPECT_EQ(PrintDialog(p), NULLHANDLE) << "the dialog closes as after a printout";
          EXPECT_EQ(p.TopLevelWindows().size(), 1u);
          Nudge(p);
        },
    });
  }
  EXPECT_FALSE(std::filesystem::exists(Path("nosuch.prn")));
}

// A print server that takes the job's connection and never answers: the
// printout fails within a bounded time, the box says why, and the host was
// kept alive throughout.
TEST_F(PrintDialogTest, APrintServerThatNeverAnswersFailsInBoundedTime) {
  const vexlor::kernel::testing::SilentServer silent;
  ASSERT_FALSE(silent.name().empty());
  SetProfile("PM_SPOOLER", "PRINTER", "Silent;\0"s);
  SetProfile("PM_SPOOLER_PRINTER", "Silent", "cups:Q;;;\0"s);
  const std::string file = MakeFile("data.bin", "abc");
  // Declared outside the steps, because the step that presses Enter sets it and the next one,
  // which looks for the failure message, reads it.
  std::chrono::steady_clock::time_point start;
  Run({file}, {
      [](driver::Probe& p) { p.Char('p', KC_CTRL); },
      [&](driver::Probe& p) {
        setenv("CUPS_SERVER", silent.name().c_str(), 1);  // for the job only: the list came quickly
        start = std::chrono::steady_clock::now();
        p.Key(VK_NEWLINE);
      },
      [&](driver::Probe& p) {
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
        EXPECT_GT(p.Display().KeepAliveCursors().size(), 20u) << "the host was kept alive while it waited";
        ASSERT_NE(MessageBoxWith(p, "Unable to print to Silent (cups:Q): the print server did not answer."),
                  NULLHANDLE);
        p.Key(VK_ENTER);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(PrintDialog(p), NULLHANDLE);
        Nudge(p);
      },
  });
}

}  // namespace
