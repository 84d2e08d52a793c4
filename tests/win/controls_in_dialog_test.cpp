// The controls inside dialogs built from templates: the layouts of the
// Preferences and Open File dialogs (a group box over its radio buttons and
// colour names, a label wider than its word beside the entry field), driven
// by the mouse and the keys as a user would.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/testing/driver.h"
#include "pm/gpi.h"
#include "pm/win.h"
#include "resources/dialog_writer.h"
#include "tests/win/control_resources.h"

namespace {

// Install files the template under this id and Program asks WinDlgBox for the same one, so the two
// have to agree.
constexpr USHORT kDialogId = 300;

// Shared by a test and the dialog procedure: the test sets atInit before the run, the procedure
// and Program fill in the rest, and the test reads it afterwards.
struct DialogRun {
  std::function<void(HWND)> atInit;
  std::vector<std::pair<USHORT, USHORT>> notes;  // WM_CONTROL id, code
  // Stays empty when the dialog ends with an id other than DID_OK.
  std::string textAtOk;
  USHORT result = 0;
};

// WinDlgBox is given no create parameters here, so the dialog procedure finds its run through this
// pointer. Program sets it before the first window exists and clears it after the last is gone.
DialogRun* current = nullptr;

MRESULT RunDlgProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  DialogRun& run = *current;
  switch (msg) {
    case WM_INITDLG:
      if (run.atInit) run.atInit(hwnd);
      // FALSE says that the procedure set no focus, which leaves the dialog manager to give it to
      // the first tab stop. The first note the Open File test expects, EN_SETFOCUS from 104, comes
      // from this.
      return MRFROMSHORT(FALSE);
    case WM_CONTROL:
      // mp1 carries the control's id in its low half and the notification code in its high half.
      run.notes.push_back({SHORT1FROMMP(mp1), SHORT2FROMMP(mp1)});
      return nullptr;
    case WM_COMMAND:
      if (SHORT1FROMMP(mp1) == DID_OK) {
        char text[80];
        // The text has to be read before WinDismissDlg, while the field still exists. Id 104 is
        // the entry field of the Open File layout; the Preferences layout has no such control, but
        // its test ends with DID_CANCEL and so passes this by.
        WinQueryDlgItemText(hwnd, 104, sizeof text, text);
        run.textAtOk = text;
      }
      // The command id becomes the result of WinDlgBox, so Esc, which arrives as DID_CANCEL, ends
      // up in run.result as DID_CANCEL.
      WinDismissDlg(hwnd, SHORT1FROMMP(mp1));
      return nullptr;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

MRESULT OwnerProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) { return WinDefWindowProc(hwnd, msg, mp1, mp2); }

driver::MainRoutine Program(DialogRun& run) {
  // The routine keeps a reference to run, so run must outlive the RunMain call that executes it.
  return [&run](int, char**) {
    current = &run;
    const HAB hab = WinInitialize(0);
    const HMQ hmq = WinCreateMsgQueue(hab, 0);
    WinRegisterClass(hab, "CtlDlgOwner", OwnerProc, 0, 0);
    ULONG flags = FCF_TITLEBAR;
    HWND client = NULLHANDLE;
    const HWND frame = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "CtlDlgOwner", "Owner", 0, 0, 0, &client);
    WinSetWindowPos(frame, HWND_TOP, 100, 100, 700, 500, SWP_SIZE | SWP_MOVE | SWP_SHOW | SWP_ACTIVATE);
    // Blocks until the dialog is dismissed; the driver's steps act while this call runs its
    // message loop.
    run.result = WinDlgBox(HWND_DESKTOP, client, RunDlgProc, 0, kDialogId, nullptr);
    WinDestroyWindow(frame);
    WinDestroyMsgQueue(hmq);
    WinTerminate(hab);
    current = nullptr;
    return 0;
  };
}

constexpr ULONG kFrame = WS_VISIBLE | WS_CLIPSIBLINGS | WS_SAVEBITS | FS_NOBYTEALIGN | FS_DLGBORDER | FS_BORDER;

class ControlsInDialogTest : public ::testing::Test {
 protected:
  // The controls are written in the order given, and that order matters to overlapping controls
  // and to tabbing. Call this before RunMain, since WinDlgBox looks the template up during the
  // run.
  void Install(const DialogItem& frame, const std::vector<DialogItem>& controls) {
    DialogWriter writer(frame);
    for (const DialogItem& c : controls) writer.Control(c);
    resources_.Add(RT_DIALOG, kDialogId, writer.Bytes());
    resources_.Install();
  }
  testres::ModuleTable resources_;
};

// The middle of a control, in its own coordinates.
POINTL Middle(const driver::Probe& p, HWND h) {
  // Only the differences are used, so it does not matter where the rectangle lies: edges 10 and 50
  // give 20, the middle of a control 40 wide.
  const RECTL r = p.Rect(h);
  return {(r.xRight - r.xLeft) / 2, (r.yTop - r.yBottom) / 2};
}

TEST_F(ControlsInDialogTest, PreferencesLayout) {
  // The first item spans x 8 to 156 and y 31 to 111 in dialog units and so encloses the three
  // radio buttons and both colour names. They must still be drawn and take clicks inside it.
  Install({DLGT_FRAME, "Preferred Colors", kDialogId, -17, -7, 259, 119, kFrame, FCF_TITLEBAR},
          {
              {DLGT_STATIC, "Colors", DLGT_NOID, 8, 31, 148, 80, 0x80010002},
              {DLGT_STATIC, "------------", 65, 92, 87, 59, 8, 0x80010001},
              {DLGT_LISTBOX, "", 60, 166, 32, 82, 79, 0x80000000},
              {DLGT_BUTTON, "Enter", 58, 69, 5, 57, 14, 0x80020400},
              {DLGT_BUTTON, "Esc = Cancel", 59, 139, 5, 60, 14, 0x80020000},
              {DLGT_STATIC, "------------", 67, 92, 71, 59, 8, 0x80010001},
              {DLGT_BUTTON, "Background", 54, 12, 85, 68, 12, 0x80020004},
              {DLGT_BUTTON, "Printable", 56, 12, 69, 57, 12, 0x80020004},
              {DLGT_BUTTON, "Addresses", 55, 12, 37, 61, 12, 0x80020004},
          });
  DialogRun run;
  run.atInit = [](HWND dlg) {
    // LIT_END appends, so the rows keep this order and index 2, selected below, is Blue.
    for (const char* name : {"White", "Black", "Blue", "Red"})
      WinSendDlgItemMsg(dlg, 60, LM_INSERTITEM, MPFROMSHORT(static_cast<USHORT>(LIT_END)), MPFROMP(name));
    // The check starts on 54, so the later click on 55 has to move it as well as set it.
    WinSendDlgItemMsg(dlg, 54, BM_SETCHECK, MPFROMSHORT(1), nullptr);
    WinSendDlgItemMsg(dlg, 60, LM_SELECTITEM, MPFROMSHORT(2), MPFROMSHORT(TRUE));
  };
  USHORT checks[3] = {};
  // A row index is not negative, so -9 would show that the query step did not run.
  SHORT selection = -9;
  bool nameShown = false;
  driver::RunMain(Program(run), {},
                  {[&](driver::Probe& p) {
                     const HWND name = p.FindWindow({.id = 65});
                     // Looks for a pixel of value 0 in the first 20 columns of the text, over its
                     // full height, and stops at the column where one turns up.
                     for (LONG x = 0; x < 20 && !nameShown; ++x)
                       for (LONG y = 0; y < p.Rect(name).yTop - p.Rect(name).yBottom; ++y)
                         nameShown |= p.PixelAt(name, x, y) == 0;
                     const HWND addresses = p.FindWindow({.id = 55});
                     const POINTL at = Middle(p, addresses);
                     p.Click(addresses, 10, at.y);
                   },
                   [&](driver::Probe& p) {
                     const HWND list = p.FindWindow({.id = 60});
                     const RECTL r = p.Rect(list);
                     // y counts upwards from the bottom edge, so the height less 4 is a point just
                     // under the top.
                     p.Click(list, 20, r.yTop - r.yBottom - 4);  // the first row
                   },
                   [&](driver::Probe& p) {
                     // The same order as checks, so checks[2] belongs to 55, the button that was
                     // clicked.
                     const USHORT ids[3] = {54, 56, 55};
                     for (int i = 0; i < 3; ++i)
                       checks[i] = SHORT1FROMMR(WinSendMsg(p.FindWindow({.id = ids[i]}), BM_QUERYCHECK, nullptr, nullptr));
                     selection = static_cast<SHORT>(
                         SHORT1FROMMR(WinSendMsg(p.FindWindow({.id = 60}), LM_QUERYSELECTION, nullptr, nullptr)));
                     p.Key(VK_ESC);
                   }});
  EXPECT_TRUE(nameShown);  // the colour name inside the group box is drawn
  EXPECT_EQ(checks[0], 0);
  EXPECT_EQ(checks[1], 0);
  EXPECT_EQ(checks[2], 1);
  EXPECT_EQ(selection, 0);
  EXPECT_EQ(run.result, DID_CANCEL);
  // The first LN_SELECT comes from LM_SELECTITEM in atInit, before any input; the BM_SETCHECK
  // there sends no note. Then follow the click on 55 and the click on the list, which takes the
  // focus before it selects.
  const std::vector<std::pair<USHORT, USHORT>> expected = {
      {60, LN_SELECT}, {55, BN_CLICKED}, {60, LN_SETFOCUS}, {60, LN_SELECT},
      {60, LN_KILLFOCUS}};  // the dialog ends
  EXPECT_EQ(run.notes, expected);
}

TEST_F(ControlsInDialogTest, OpenFileNameField) {
  // The label runs from x 4 to 88 and the field starts at 55 on the same row, so they share 33
  // dialog units. The click 6 pixels into the field falls in that strip.
  Install({DLGT_FRAME, "Open File", kDialogId, 9, -51, 223, 157, kFrame & ~WS_VISIBLE, FCF_TITLEBAR},
          {
              {DLGT_STATIC, "Filename", DLGT_NOID, 4, 110, 84, 10, 0x80010801},
              {DLGT_ENTRYFIELD, "", 104, 55, 110, 150, 10, 0x8002000C},
              {DLGT_STATIC, "Files", DLGT_NOID, 130, 96, 60, 10, 0x80010901},
              {DLGT_LISTBOX, "", 102, 126, 30, 87, 64, 0x80020000},
              {DLGT_BUTTON, "Open", DID_OK, 48, 8, 59, 14, 0x80030400},
              {DLGT_BUTTON, "Esc=Cancel", DID_CANCEL, 116, 8, 56, 14, 0x80030000},
          });
  DialogRun run;
  run.atInit = [](HWND dlg) {
    WinSendDlgItemMsg(dlg, 104, EM_SETTEXTLIMIT, MPFROMSHORT(80), nullptr);
    for (const char* name : {"b.bin", "a.bin"})
      WinSendDlgItemMsg(dlg, 102, LM_INSERTITEM, MPFROMSHORT(static_cast<USHORT>(LIT_SORTASCENDING)), MPFROMP(name));
  };
  // The first step stores field and the later steps use it, so both variables live outside the
  // lambdas.
  HWND focusAfterClick = NULLHANDLE, field = NULLHANDLE;
  driver::RunMain(Program(run), {},
                  {[&](driver::Probe& p) {
                     field = p.FindWindow({.id = 104});
                     // Clicking the list takes the focus off the field, which had it from the
                     // start. Without this the next click would prove nothing.
                     p.Click(p.FindWindow({.id = 102}), 20, p.Rect(p.FindWindow({.id = 102})).yTop -
                                                                p.Rect(p.FindWindow({.id = 102})).yBottom - 4);
                   },
                   [&](driver::Probe& p) {
                     // Where the label's box reaches under the field.
                     p.Click(field, 6, Middle(p, field).y);
                   },
                   [&](driver::Probe& p) {
                     focusAfterClick = p.Focus();
                     p.Type("dump.bin");
                     // Enter in the field has to come out as DID_OK, the id of the Open button,
                     // which makes RunDlgProc copy the text.
                     p.Key(VK_ENTER);
                   }});
  EXPECT_EQ(focusAfterClick, field);
  EXPECT_EQ(run.result, DID_OK);
  EXPECT_EQ(run.textAtOk, "dump.bin");
  std::vector<std::pair<USHORT, USHORT>> expected = {
      {104, EN_SETFOCUS}, {104, EN_KILLFOCUS},  // the first tab stop, then the click on the list
      {102, LN_SETFOCUS}, {102, LN_SELECT},  {102, LN_KILLFOCUS}, {104, EN_SETFOCUS}};
  // "dump.bin" is 8 characters with its dot.
  expected.insert(expected.end(), 8, {104, EN_CHANGE});  // one for each letter typed
  expected.push_back({104, EN_KILLFOCUS});               // the dialog ends
  EXPECT_EQ(run.notes, expected);
}

}  // namespace
