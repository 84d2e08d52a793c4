// LookUpPrinter: the entry field's name against the printer configuration.
#include <gtest/gtest.h>

#include "print/lookup_printer.h"
#include "print/printer_device.h"
#include "resources/iddef.h"
#include "tests/print/print_fixture.h"

namespace {

using namespace std::string_literals;
using LookUpPrinterTest = PrintTest;

TEST_F(LookUpPrinterTest, RecordsOfThreeFieldsGiveTheirFirstField) {
  // The s suffix keeps the NUL written at the end of the literal; a plain C string would stop
  // before it.
  SetProfile("PM_SPOOLER_PRINTER", "Three", "/dev/lp0;driver;queue;\0"s);
  SetProfile("PM_SPOOLER_PRINTER", "Four", "./out.prn;a;b;c;\0"s);
  SetProfile("PM_SPOOLER_PRINTER", "EmptyFields", ";;;\0"s);
  SetProfile("PM_SPOOLER_PRINTER", "Two", "/dev/lp1;driver;\0"s);
  // A field counts only when a semicolon ends it: "queue" has none, so this record has two fields
  // and is damaged.
  SetProfile("PM_SPOOLER_PRINTER", "TwoAndText", "/dev/lp1;driver;queue\0"s);
  SetProfile("PM_SPOOLER_PRINTER", "One", "/dev/lp2\0"s);
  SetProfile("PM_SPOOLER_PRINTER", "NoNul", "/dev/lp3;x;y"s);  // a hand-written value without its NUL
  // printerDevice takes 31 characters and a NUL, so a device of 31 is the longest that fits, and
  // one of 32 is refused whole rather than cut.
  SetProfile("PM_SPOOLER_PRINTER", "Fits", std::string(31, 'f') + ";;;\0"s);
  SetProfile("PM_SPOOLER_PRINTER", "TooLong", std::string(32, 'g') + ";;;\0"s);
  // The semicolon belongs to the name here; names are keys and are not split.
  SetProfile("PM_SPOOLER_PRINTER", "A;B", "/dev/lp4;;;\0"s);
  using enum PrinterLookup;
  struct Case {
    std::string typed;
    PrinterLookup found;
    std::string device;
  };
  const std::vector<Case> cases = {
      {"Three", kFound, "/dev/lp0"},
      {"Four", kFound, "./out.prn"},
      {"EmptyFields", kFound, ""},  // found: the open says that its device is missing
      {"Two", kDamagedRecord, ""},
      {"TwoAndText", kDamagedRecord, ""},
      {"One", kDamagedRecord, ""},
      {"NoNul", kDamagedRecord, ""},
      {"Fits", kFound, std::string(31, 'f')},
      {"TooLong", kDeviceTooLong, ""},
      {"A;B", kFound, "/dev/lp4"},
      {"three", kNotAPrinter, ""},  // names of the profile keep their case
      {"Nowhere", kNotAPrinter, ""},
      {"", kNotAPrinter, ""},
  };
  driver::Session session;
  // Two buttons serve as the dialog and its entry field: the lookup needs just a child window with
  // the id ID_PRINT_NAME that has a text.
  const HWND dlg = WinCreateWindow(HWND_DESKTOP, WC_BUTTON, "", 0, 0, 0, 100, 100, NULLHANDLE, HWND_TOP, 1,
                                   nullptr, nullptr);
  const HWND field = WinCreateWindow(dlg, WC_BUTTON, "", 0, 0, 0, 50, 20, dlg, HWND_TOP, ID_PRINT_NAME,
                                     nullptr, nullptr);
  ASSERT_NE(field, NULLHANDLE);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // A known text goes in first, so that a device left by the case before cannot pass for a found
    // one, and the too long device can be seen to leave the buffer alone.
    std::snprintf(printerDevice, sizeof printerDevice, "%s", "before");
    WinSetWindowText(field, c.typed.c_str());
    EXPECT_EQ(LookUpPrinter(dlg), c.found);
    if (c.found == kFound) {
      EXPECT_EQ(std::string(printerDevice), c.device);
    }
    if (c.typed == "TooLong") {
      EXPECT_EQ(std::string(printerDevice), "before") << "nothing that does not fit is kept";
    }
  }
  WinDestroyWindow(dlg);
}

TEST_F(LookUpPrinterTest, OnlyTheFirst31CharactersOfTheFieldCount) {
  const std::string name31(31, 'n');
  SetProfile("PM_SPOOLER_PRINTER", name31.c_str(), "/dev/null;;;\0"s);
  driver::Session session;
  const HWND dlg = WinCreateWindow(HWND_DESKTOP, WC_BUTTON, "", 0, 0, 0, 100, 100, NULLHANDLE, HWND_TOP, 1,
                                   nullptr, nullptr);
  const HWND field = WinCreateWindow(dlg, WC_BUTTON, "", 0, 0, 0, 50, 20, dlg, HWND_TOP, ID_PRINT_NAME,
                                     nullptr, nullptr);
  // The field is given 36 characters; the lookup goes by the first 31, which are exactly the
  // stored name, and "extra" plays no part.
  WinSetWindowText(field, (name31 + "extra").c_str());
  EXPECT_EQ(LookUpPrinter(dlg), PrinterLookup::kFound);
  EXPECT_EQ(std::string(printerDevice), "/dev/null");
  WinDestroyWindow(dlg);
}

}  // namespace
