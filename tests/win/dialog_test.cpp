// The dialog manager: a dialog from its RT_DIALOG template, placement in
// dialog units, the focus rule of WM_INITDLG, the modal loop with its
// disabled owner, the dialog keys, the result of WinDismissDlg, and the
// dialog's host window.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/testing/driver.h"
#include "platform/win/dialogs/dialogs.h"
#include "pm/gpi.h"
#include "pm/win.h"
#include "resources/dialog_writer.h"
#include "tests/win/control_resources.h"
#include "tests/win/plain_client.h"

namespace {

using wintest::PlainClient;

// Install files each template under this id and DialogProgram asks WinDlgBox for it, so the two
// must keep using the same number.
constexpr USHORT kDialogId = 200;
// The ids serve twice: tests read them back to see which control has the focus, and a pressed push
// button's id becomes the dialog's result. They must therefore differ from each other and from
// DID_OK and DID_CANCEL.
constexpr USHORT kGamma = 10, kAlpha = 11, kBeta = 12, kField = 14;
constexpr const char* kFieldClass = "TestField";
// WS_VISIBLE is left out, since the dialog is expected to be still hidden while WM_INITDLG runs.
// The parser test at the end compares this value bit for bit.
constexpr ULONG kFrameStyle = WS_CLIPSIBLINGS | WS_SAVEBITS | FS_NOBYTEALIGN | FS_DLGBORDER | FS_BORDER;

// Position and size are in dialog units. The default size of 160 by 100 is repeated as a literal
// in the placement test, so change both together.
DialogItem Frame(const char* title, SHORT x = 10, SHORT y = 20, SHORT cx = 160, SHORT cy = 100) {
  return {DLGT_FRAME, title, kDialogId, x, y, cx, cy, kFrameStyle, FCF_TITLEBAR};
}

// Each button is 40 by 14 dialog units; the placement test counts on the 40. The caller's style
// adds only what varies: group, tab stop and default button.
DialogItem Button(const char* text, USHORT id, SHORT x, SHORT y, ULONG style) {
  return {DLGT_BUTTON, text, id, x, y, 40, 14, WS_VISIBLE | BS_PUSHBUTTON | style};
}

// Three buttons in one group (the first without a tab stop), a field of
// the test's own class that leaves every key to the dialog, then OK (the
// default button) and Cancel.
std::vector<DialogItem> StandardControls() {
  // Order and styles here decide most expected values below. WS_GROUP splits the list into {Gamma,
  // Alpha, Beta}, {field} and {OK, Cancel}, which bound the arrow keys. The tab stops give the Tab
  // order Alpha, Beta, field, OK, Cancel. Only Alpha has a mnemonic, and the parser test addresses
  // controls by their index, for example 3 for the field.
  return {
      Button("Gamma", kGamma, 4, 80, WS_GROUP),
      Button("~Alpha", kAlpha, 48, 80, WS_TABSTOP),
      Button("Beta", kBeta, 92, 80, WS_TABSTOP),
      {DLGT_CLASSNAME, "", kField, 4, 50, 100, 12, WS_VISIBLE | WS_GROUP | WS_TABSTOP, 0, kFieldClass},
      Button("OK", DID_OK, 4, 6, WS_GROUP | WS_TABSTOP | BS_DEFAULT),
      Button("Cancel", DID_CANCEL, 60, 6, WS_TABSTOP),
  };
}

// The controls are written in the order given, which is also the order in which the dialog is
// expected to create them and walk through them.
testres::Bytes Template(const DialogItem& frame, const std::vector<DialogItem>& controls) {
  DialogWriter writer(frame);
  for (const DialogItem& c : controls) writer.Control(c);
  return writer.Bytes();
}

// The test's field answers WM_USER with its own id plus one.
MRESULT FieldProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  // Adding one makes the answer depend on the window that was reached: the field with id 14
  // answers 15, so a message sent to the wrong control or a lost answer would show.
  if (msg == WM_USER) return MRFROMSHORT(WinQueryWindowUShort(hwnd, QWS_ID) + 1);
  return PlainClient(hwnd, msg, mp1, mp2);
}

// What the dialog procedure of a run does and sees.
struct DialogRun {
  USHORT focusAtInit = 0;  // 0: WM_INITDLG answers FALSE; else the id it focuses, answering TRUE
  // Runs inside WM_INITDLG, after dialog and initFocusId are recorded and before the focus is
  // decided, so what it changes can affect where the focus goes. It may be left empty.
  std::function<void(HWND)> atInit;
  USHORT initFocusId = 0;  // the id of the window in mp1 of WM_INITDLG
  // Set only by WM_INITDLG, so NULLHANDLE after a run means that the dialog procedure never got
  // that message.
  HWND dialog = NULLHANDLE;
  HWND frame = NULLHANDLE;   // the program's main frame
  HWND client = NULLHANDLE;  // the dialog's owner
  // What WinDlgBox returned: the value of the dismissal, or DID_ERROR.
  USHORT result = 0;
  bool ownerEnabledAfter = false;
  bool quitAfter = false;  // WM_QUIT waited in the queue when WinDlgBox returned
  std::vector<USHORT> commands;  // WM_COMMAND ids the procedure got
  std::vector<ULONG> notes;      // WM_CONTROL mp1 the procedure got
};

// The dialog procedure is a plain function and finds its run through this pointer. DialogProgram
// sets it before any window exists and clears it at the end, so only one run can be under way at a
// time.
DialogRun* current = nullptr;

// Records what the dialog reports and leaves the behaviour under test to WinDefDlgProc. It
// dereferences current without a check, so it must be called only during a DialogProgram run.
MRESULT TestDlgProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  DialogRun& run = *current;
  switch (msg) {
    case WM_INITDLG:
      run.dialog = hwnd;
      run.initFocusId = WinQueryWindowUShort(HWNDFROMMP(mp1), QWS_ID);
      if (run.atInit) run.atInit(hwnd);
      // FALSE asks the dialog manager to choose the focus itself; TRUE, below, says the procedure
      // has already set it, so WinSetFocus has to come before that return.
      if (run.focusAtInit == 0) return MRFROMSHORT(FALSE);
      WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwnd, run.focusAtInit));
      return MRFROMSHORT(TRUE);
    case WM_COMMAND:
      run.commands.push_back(SHORT1FROMMP(mp1));
      // The break matters: the command goes on to WinDefDlgProc, which dismisses the dialog with
      // the command's id. Returning here would leave OK and Cancel without effect.
      break;
    case WM_CONTROL:
      run.notes.push_back(LONGFROMMP(mp1));
      return nullptr;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

// A program whose main window's client owns one run of the test dialog.
driver::MainRoutine DialogProgram(DialogRun& run) {
  // The routine holds the run by reference, so the DialogRun must outlive the call of
  // driver::RunMain that executes it.
  return [&run](int, char**) {
    current = &run;
    const HAB hab = WinInitialize(0);
    const HMQ hmq = WinCreateMsgQueue(hab, 0);
    WinRegisterClass(hab, "DlgOwner", PlainClient, 0, 0);
    // Registered before WinDlgBox, because the template names this class and a control of an
    // unregistered class makes the whole dialog fail.
    WinRegisterClass(hab, kFieldClass, FieldProc, 0, 0);
    ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER;
    run.frame = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "DlgOwner", "Owner", 0, 0, 0, &run.client);
    // The frame is created hidden and then shown at a fixed place away from the screen's
    // lower-left corner. This leaves room for the small negative offsets of the placement test,
    // which expects such a dialog not to be moved.
    WinSetWindowPos(run.frame, HWND_TOP, 200, 150, 500, 400, SWP_SIZE | SWP_MOVE | SWP_SHOW | SWP_ACTIVATE);
    WinSetFocus(HWND_DESKTOP, run.client);
    // Blocks until the dialog is dismissed or its loop ends; the steps given to driver::RunMain
    // act during this call. The owner passed is the client, while the enabled state is checked on
    // the frame.
    run.result = WinDlgBox(HWND_DESKTOP, run.client, TestDlgProc, 0, kDialogId, nullptr);
    run.ownerEnabledAfter = WinIsWindowEnabled(run.frame) != FALSE;
    QMSG qmsg{};
    // Looks for WM_QUIT alone and leaves it in the queue. It has to happen before the queue is
    // destroyed below.
    run.quitAfter = WinPeekMsg(hab, &qmsg, NULLHANDLE, WM_QUIT, WM_QUIT, PM_NOREMOVE) != FALSE;
    WinDestroyWindow(run.frame);
    WinDestroyMsgQueue(hmq);
    WinTerminate(hab);
    current = nullptr;
    return 0;
  };
}

class DialogTest : public ::testing::Test {
 protected:
  // Call this before driver::RunMain, since WinDlgBox looks the template up while the program
  // runs.
  void Install(const DialogItem& frame, const std::vector<DialogItem>& controls) {
    resources_.Add(RT_DIALOG, kDialogId, Template(frame, controls));
    resources_.Install();
  }
  // Lives as long as the test. Tests that need another template for each case build a local table
  // in the loop instead, because all templates share one id.
  testres::ModuleTable resources_;
};

TEST_F(DialogTest, FocusRuleOfInitDlg) {
  Install(Frame("Test Dialog"), StandardControls());
  struct Case {
    const char* what;
    USHORT focusAtInit;
    USHORT expected;
  };
  // Gamma is the first control but has no WS_TABSTOP, so the expected Alpha tells the first tab
  // stop apart from the first control.
  const Case cases[] = {
      {"FALSE: the first tab stop, not the first control", 0, kAlpha},
      {"TRUE: where the procedure put it", kField, kField},
  };
  for (const Case& c : cases) {
    DialogRun run;
    run.focusAtInit = c.focusAtInit;
    USHORT focused = 0;
    // The focus is read while the dialog is still up; Esc then ends the run, which accounts for
    // the expected DID_CANCEL.
    driver::RunMain(DialogProgram(run), {}, {[&](driver::Probe& p) {
                      focused = WinQueryWindowUShort(p.Focus(), QWS_ID);
                      p.Key(VK_ESC);
                    }});
    EXPECT_EQ(focused, c.expected) << c.what;
    EXPECT_EQ(run.initFocusId, kAlpha) << c.what << ": WM_INITDLG names the first tab stop";
    EXPECT_EQ(run.result, DID_CANCEL) << c.what;
  }
}

// Each case starts with the focus on one control, types keys, and looks at
// where the focus went (the run then ends with Esc) or at the result.
TEST_F(DialogTest, KeyboardRules) {
  Install(Frame("Test Dialog"), StandardControls());
  struct Case {
    const char* what;
    USHORT start;
    std::function<void(driver::Probe&)> keys;
    // Zero is for cases whose keys dismiss the dialog themselves, after which there is no focus in
    // it to read.
    USHORT focusAfter;  // 0: not looked at
    USHORT result;
  };
  // Tab follows tab stops through the whole dialog, while arrows stay in the group and ignore tab
  // stops. From Beta, Tab goes on to the field, but Right wraps to Gamma, which Tab never reaches.
  // Shift+Tab from Alpha, the first stop, wraps back to Cancel, the last.
  const Case cases[] = {
      {"Tab", kAlpha, [](driver::Probe& p) { p.Key(VK_TAB); }, kBeta, DID_CANCEL},
      {"Tab skips what has no tab stop", kBeta, [](driver::Probe& p) { p.Key(VK_TAB); }, kField, DID_CANCEL},
      {"Tab wraps round", DID_CANCEL, [](driver::Probe& p) { p.Key(VK_TAB); }, kAlpha, DID_CANCEL},
      {"Shift+Tab", kAlpha, [](driver::Probe& p) { p.Key(VK_TAB, KC_SHIFT); }, DID_CANCEL, DID_CANCEL},
      {"Back tab", kField, [](driver::Probe& p) { p.Key(VK_BACKTAB); }, kBeta, DID_CANCEL},
      {"Down in the group", kAlpha, [](driver::Probe& p) { p.Key(VK_DOWN); }, kBeta, DID_CANCEL},
      {"Right wraps inside the group", kBeta, [](driver::Probe& p) { p.Key(VK_RIGHT); }, kGamma, DID_CANCEL},
      {"Up wraps inside the group", kGamma, [](driver::Probe& p) { p.Key(VK_UP); }, kBeta, DID_CANCEL},
      {"Left in a group of one stays", kField, [](driver::Probe& p) { p.Key(VK_LEFT); }, kField, DID_CANCEL},
      {"Down from OK stays among OK and Cancel", DID_OK, [](driver::Probe& p) { p.Key(VK_DOWN); }, DID_CANCEL,
       DID_CANCEL},
      {"Enter presses the default button", kField, [](driver::Probe& p) { p.Key(VK_ENTER); }, 0, DID_OK},
      {"Enter on a push button presses that one", kBeta, [](driver::Probe& p) { p.Key(VK_ENTER); }, 0, kBeta},
      {"Esc", kAlpha, [](driver::Probe& p) { p.Key(VK_ESC); }, 0, DID_CANCEL},
      {"Mnemonic letter", kField, [](driver::Probe& p) { p.Char('a'); }, 0, kAlpha},
      {"Mnemonic with Alt, upper case", kField, [](driver::Probe& p) { p.Char('A', KC_ALT); }, 0, kAlpha},
      {"A letter no control marks", kField, [](driver::Probe& p) { p.Char('q'); }, kField, DID_CANCEL},
  };
  for (const Case& c : cases) {
    DialogRun run;
    run.focusAtInit = c.start;
    USHORT focused = 0;
    // The keys form a step of their own and the focus is read in the next one. Both steps refer to
    // locals of this iteration, which is sound because driver::RunMain finishes within it.
    std::vector<driver::Step> steps = {[&](driver::Probe& p) { c.keys(p); }};
    if (c.focusAfter != 0) {
      steps.push_back([&](driver::Probe& p) {
        focused = WinQueryWindowUShort(p.Focus(), QWS_ID);
        p.Key(VK_ESC);
      });
    }
    const auto result = driver::RunMain(DialogProgram(run), {}, steps);
    EXPECT_TRUE(result.returned) << c.what;
    if (c.focusAfter != 0) {
      EXPECT_EQ(focused, c.focusAfter) << c.what;
    }
    EXPECT_EQ(run.result, c.result) << c.what;
    // Must stop the test here, since back() on an empty vector is undefined.
    ASSERT_FALSE(run.commands.empty()) << c.what;
    // Enter, Esc and mnemonics all reach the procedure as WM_COMMAND, and the last command's id is
    // the result: Enter on Beta gives command 12 and result 12.
    EXPECT_EQ(run.commands.back(), c.result) << c.what;
  }
}

// Radio buttons as the Preferences dialog has them: a group opened by a
// static text, four auto radio buttons with tab stops, then the buttons.
TEST_F(DialogTest, RadioButtonsTakeTheFocusAndTheCheckFromTheKeys) {
  // No WS_GROUP here, so all four radio buttons belong to the group that the static text opens.
  // Giving one of them the style would split the group and change both the arrow keys and the
  // automatic unchecking.
  const ULONG radio = WS_VISIBLE | WS_TABSTOP | BS_AUTORADIOBUTTON;
  // Arrow keys follow the template order 54, 56, 57, 55, not the numeric order of the ids.
  Install(Frame("Preferred Colors"),
          {{DLGT_STATIC, "------------", 67, 92, 71, 59, 8, WS_VISIBLE | WS_GROUP | SS_TEXT},
           {DLGT_BUTTON, "~Background", 54, 12, 85, 68, 12, radio},
           {DLGT_BUTTON, "Printable", 56, 12, 69, 57, 12, radio},
           {DLGT_BUTTON, "Non-printable", 57, 12, 53, 73, 12, radio},
           {DLGT_BUTTON, "Addresses", 55, 12, 37, 61, 12, radio},
           Button("Enter", 58, 69, 5, WS_GROUP | WS_TABSTOP | BS_DEFAULT),
           Button("Esc = Cancel", 59, 139, 5, WS_TABSTOP)});
  DialogRun run;
  // Starts on the first control after the group, so that a single Shift+Tab leads back into it.
  run.focusAtInit = 58;
  // Checking 56 beforehand separates two possible rules: going back to the nearest tab stop would
  // land on 55, going to the checked button lands on 56.
  run.atInit = [](HWND dlg) { WinSendDlgItemMsg(dlg, 56, BM_SETCHECK, MPFROMSHORT(1), nullptr); };
  std::vector<USHORT> focus;
  std::vector<USHORT> checked;
  const auto look = [&](driver::Probe& p) { focus.push_back(WinQueryWindowUShort(p.Focus(), QWS_ID)); };
  // Shift+Tab enters on the checked 56, Down moves to 57 and checks it, and the letter b reaches
  // 54 through its marked B. Each look is a separate step after its key.
  driver::RunMain(DialogProgram(run), {},
                  {[](driver::Probe& p) { p.Key(VK_TAB, KC_SHIFT); }, look,
                   [](driver::Probe& p) { p.Key(VK_DOWN); }, look,
                   [](driver::Probe& p) { p.Char('b'); }, look,
                   [&](driver::Probe& p) {
                     // The checks are queried before Esc, while the controls still exist.
                     for (USHORT id : {54, 56, 57, 55}) {
                       if (SHORT1FROMMR(WinSendDlgItemMsg(run.dialog, id, BM_QUERYCHECK, nullptr, nullptr)))
                         checked.push_back(id);
                     }
                     p.Key(VK_ESC);
                   }});
  EXPECT_EQ(focus, (std::vector<USHORT>{56, 57, 54})) << "into the group on its checked button, then along it";
  // Two notifications, not four: neither the BM_SETCHECK at the start nor the arrival on the
  // already checked 56 reports a click. The id is in the low half of mp1 and the code in the high
  // half.
  EXPECT_EQ(run.notes, (std::vector<ULONG>{LONGFROMMP(MPFROM2SHORT(57, BN_CLICKED)),
                                           LONGFROMMP(MPFROM2SHORT(54, BN_CLICKED))}));
  EXPECT_EQ(checked, (std::vector<USHORT>{54}));
  EXPECT_EQ(run.result, DID_CANCEL);
}

// A check box's letter toggles it, as Space does, and gives it the focus;
// with Alt or without, from an entry field only with Alt.
TEST_F(DialogTest, ACheckBoxsMnemonicTogglesIt) {
  // The entry field comes first and gets the focus, so the opening Alt+M is typed where a plain m
  // would be text.
  Install(Frame("Find"), {{DLGT_ENTRYFIELD, "", 80, 8, 84, 100, 8, WS_VISIBLE | WS_TABSTOP | ES_MARGIN},
                          {DLGT_BUTTON, "~Match case", 81, 12, 30, 90, 10,
                           WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX},
                          Button("Find", DID_OK, 48, 6, WS_GROUP | WS_TABSTOP | BS_DEFAULT)});
  DialogRun run;
  run.focusAtInit = 80;
  std::vector<USHORT> checks;
  std::vector<USHORT> focus;
  const auto look = [&](driver::Probe& p) {
    checks.push_back(SHORT1FROMMR(WinSendDlgItemMsg(run.dialog, 81, BM_QUERYCHECK, nullptr, nullptr)));
    focus.push_back(WinQueryWindowUShort(p.Focus(), QWS_ID));
  };
  // The box starts unchecked. Alt+M checks it and takes the focus from the field, a plain m then
  // clears it, since the focus is no longer in an entry field, and Space checks it again.
  driver::RunMain(DialogProgram(run), {},
                  {[](driver::Probe& p) { p.Char('m', KC_ALT); }, look,
                   [](driver::Probe& p) { p.Char('m'); }, look,
                   [](driver::Probe& p) { p.Key(VK_SPACE); }, look,
                   [](driver::Probe& p) { p.Key(VK_ESC); }});
  EXPECT_EQ(checks, (std::vector<USHORT>{1, 0, 1}));
  EXPECT_EQ(focus, (std::vector<USHORT>{81, 81, 81}));
  EXPECT_EQ(run.result, DID_CANCEL);
}

TEST_F(DialogTest, OwnerIsDisabledWhileTheDialogRunsAndTheResultIsTheDismissValue) {
  Install(Frame("Test Dialog"), StandardControls());
  DialogRun run;
  bool ownerEnabledDuring = true;
  bool dialogActive = false;
  run.atInit = [](HWND) {};
  // Both handles are filled in by the time the steps run: run.frame before WinDlgBox and
  // run.dialog in WM_INITDLG.
  driver::RunMain(DialogProgram(run), {}, {[&](driver::Probe& p) {
                    ownerEnabledDuring = p.Enabled(run.frame);
                    dialogActive = p.Active() == run.dialog;
                    // A click on the disabled owner does nothing.
                    p.Click(run.client, 20, 20);
                  },
                                           [&](driver::Probe&) { WinDismissDlg(run.dialog, 4711); }});
  EXPECT_FALSE(ownerEnabledDuring);
  EXPECT_TRUE(dialogActive);
  EXPECT_TRUE(run.ownerEnabledAfter);
  // No control has the id 4711, so this value can have come only from the WinDismissDlg call.
  EXPECT_EQ(run.result, 4711);
  // Dismissing directly sends no WM_COMMAND, and the click on the disabled owner added none
  // either.
  EXPECT_TRUE(run.commands.empty());
}

TEST_F(DialogTest, FrameIsPlacedInDialogUnitsFromTheOwnerAndKeptOnTheScreen) {
  // Expected pixels are computed with the system's own dialog units, so the test does not depend
  // on a particular font size.
  const win::DialogUnits units = win::SystemDialogUnits();
  struct Case {
    const char* what;
    SHORT x, y;
    // True where the template's place lies off the screen; the test then expects the dialog
    // against the screen's edges instead of at the owner's offset.
    bool onScreenOnly;
  };
  const Case cases[] = {
      {"relative to the owner's lower-left corner", 10, 20, false},
      {"negative offsets, as the program's templates have", -17, -7, false},
      {"far right and below: moved onto the screen", 2000, -2000, true},
  };
  for (const Case& c : cases) {
    // A fresh table for each case, as every template is stored under the same id.
    testres::ModuleTable resources;
    resources.Add(RT_DIALOG, kDialogId, Template(Frame("Placed", c.x, c.y), StandardControls()));
    resources.Install();
    DialogRun run;
    RECTL dialogRect{}, clientRect{}, screen{};
    RECTL okRect{};
    // All rectangles are taken in one step before Esc, because the windows are gone once the
    // dialog ends.
    driver::RunMain(DialogProgram(run), {}, {[&](driver::Probe& p) {
                      dialogRect = p.ScreenRect(run.dialog);
                      clientRect = p.ScreenRect(run.client);
                      okRect = p.Rect(WinWindowFromID(run.dialog, DID_OK));
                      WinQueryWindowRect(HWND_DESKTOP, &screen);
                      p.Key(VK_ESC);
                    }});
    // The size is checked in every case: moving a dialog onto the screen must not shrink it.
    EXPECT_EQ(dialogRect.xRight - dialogRect.xLeft, units.X(160)) << c.what;
    EXPECT_EQ(dialogRect.yTop - dialogRect.yBottom, units.Y(100)) << c.what;
    if (!c.onScreenOnly) {
      // The template's offsets count from the lower-left corner of the client, which is the owner,
      // and not from that of the frame around it.
      EXPECT_EQ(dialogRect.xLeft, clientRect.xLeft + units.X(c.x)) << c.what;
      EXPECT_EQ(dialogRect.yBottom, clientRect.yBottom + units.Y(c.y)) << c.what;
    } else {
      // With x 2000 and y -2000 the dialog would lie past the right edge and, as y grows upward,
      // below the bottom. It is moved just far enough to touch both.
      EXPECT_EQ(dialogRect.xRight, screen.xRight) << c.what;
      EXPECT_EQ(dialogRect.yBottom, screen.yBottom) << c.what;
    }
    // The controls are placed in the dialog in dialog units too.
    EXPECT_EQ(okRect.xLeft, units.X(4)) << c.what;
    EXPECT_EQ(okRect.yBottom, units.Y(6)) << c.what;
    EXPECT_EQ(okRect.xRight - okRect.xLeft, units.X(40)) << c.what;
  }
}

// Sizes no screen holds, and negative ones: the dialog still comes up, with
// its top-left corner on the screen, and answers.
TEST_F(DialogTest, OutsizedTemplateStillShowsWithItsTopLeftOnTheScreen) {
  // Extremes of SHORT for position and size, an OK button placed far outside and a button of
  // negative size, to show that such numbers do not keep the dialog from working.
  Install(Frame("Huge", -32768, 32767, 32767, 32767),
          {Button("OK", DID_OK, 32767, -32768, WS_TABSTOP | BS_DEFAULT),
           {DLGT_BUTTON, "Odd", 7, 4, 4, -40, -14, WS_VISIBLE | WS_TABSTOP}});
  DialogRun run;
  RECTL dialog{}, screen{};
  driver::RunMain(DialogProgram(run), {}, {[&](driver::Probe& p) {
                    dialog = p.ScreenRect(run.dialog);
                    WinQueryWindowRect(HWND_DESKTOP, &screen);
                    p.Key(VK_ENTER);
                  }});
  // A dialog larger than the screen cannot have all its edges on it, so the left and top ones win.
  // The placement test checks right and bottom instead, with a dialog that fits.
  EXPECT_EQ(dialog.xLeft, screen.xLeft);
  EXPECT_EQ(dialog.yTop, screen.yTop);
  // Enter presses the default button even though its position is far out of view.
  EXPECT_EQ(run.result, DID_OK);
}

TEST_F(DialogTest, ControlsAreCreatedInTemplateOrderWithTheirTextsAndStyles) {
  Install(Frame("Test Dialog"), StandardControls());
  DialogRun run;
  std::vector<USHORT> ids;
  std::vector<std::string> texts;
  bool frameHidden = false;
  // By the time of WM_INITDLG all controls exist, so they can be listed here although the dialog
  // is still hidden.
  run.atInit = [&](HWND dlg) {
    frameHidden = !WinIsWindowVisible(dlg);
    // Walks the siblings from the top of the z-order down until no window is left. Finding the ids
    // in template order shows that each control was placed below those before it.
    for (HWND c = WinQueryWindow(dlg, QW_TOP, FALSE); c; c = WinQueryWindow(c, QW_NEXT, FALSE)) {
      ids.push_back(WinQueryWindowUShort(c, QWS_ID));
      char text[40];
      WinQueryWindowText(c, sizeof text, text);
      texts.push_back(text);
    }
  };
  ULONG okStyle = 0;
  driver::RunMain(DialogProgram(run), {}, {[&](driver::Probe& p) {
                    okStyle = WinQueryWindowULong(WinWindowFromID(run.dialog, DID_OK), QWL_STYLE);
                    p.Key(VK_ESC);
                  }});
  EXPECT_TRUE(frameHidden) << "WM_INITDLG comes before the dialog is shown";
  EXPECT_EQ(ids, (std::vector<USHORT>{kGamma, kAlpha, kBeta, kField, DID_OK, DID_CANCEL}));
  EXPECT_EQ(texts, (std::vector<std::string>{"Gamma", "~Alpha", "Beta", "", "OK", "Cancel"}));
  // Masked to the three bits under test, since the window's style holds others too, such as
  // WS_VISIBLE. Equality with the mask means that all three are set.
  EXPECT_EQ(okStyle & (WS_GROUP | WS_TABSTOP | BS_DEFAULT), WS_GROUP | WS_TABSTOP | BS_DEFAULT);
}

TEST_F(DialogTest, HostWindowIsADialogOfTheOwnersTitledByTheTemplate) {
  struct Case {
    const char* title;
    const char* hostTitle;
  };
  // An empty title makes the host window fall back to the program's name, while the dialog's own
  // text stays empty; both are checked below.
  const Case cases[] = {{"Open File", "Open File"}, {"", "Vexlor"}};
  for (const Case& c : cases) {
    testres::ModuleTable resources;
    resources.Add(RT_DIALOG, kDialogId, Template(Frame(c.title), StandardControls()));
    resources.Install();
    DialogRun run;
    std::string hostTitle;
    // Starts as Frame, and the flags below as false, so the expectations cannot pass if the step
    // never fills them in.
    display::WindowKind kind = display::WindowKind::Frame;
    bool transientForOwner = false;
    bool inFront = false;
    std::string frameText;
    driver::RunMain(DialogProgram(run), {}, {[&](driver::Probe& p) {
                      const display::HeadlessWindow* host = p.Host(run.dialog);
                      ASSERT_NE(host, nullptr);
                      hostTitle = host->Spec().title;
                      kind = host->Spec().kind;
                      // The dialog's owner is the client, but the tie between host windows is to
                      // the host of the main frame.
                      transientForOwner = host->TransientFor() == p.Host(run.frame)->Id();
                      // The emptiness test must come first, since front() needs at least one
                      // window.
                      inFront = !p.TopLevelWindows().empty() && p.TopLevelWindows().front() == run.dialog;
                      frameText = p.Text(run.dialog);
                      p.Key(VK_ESC);
                    }});
    EXPECT_EQ(hostTitle, c.hostTitle);
    EXPECT_EQ(frameText, c.title);
    EXPECT_EQ(kind, display::WindowKind::Dialog);
    EXPECT_TRUE(transientForOwner) << c.title;
    EXPECT_TRUE(inFront) << c.title;
  }
}

// The dialog manager selects an entry field's whole text when it gives the
// field the focus (first tab stop, Tab, Shift+Tab), so typing replaces a
// text the procedure put there; a field the user left keeps its own cursor
// until the dialog manager brings the focus back.
TEST_F(DialogTest, EntryFieldFocusedByTheDialogManagerHasItsTextSelected) {
  // Being constexpr, it can be used in the capture-less lambda that fills the field.
  constexpr USHORT kEntry = 30;
  Install(Frame("Fields"), {
                               {DLGT_ENTRYFIELD, "", kEntry, 4, 60, 100, 12, WS_VISIBLE | WS_GROUP | WS_TABSTOP | ES_MARGIN},
                               Button("OK", DID_OK, 4, 6, WS_GROUP | WS_TABSTOP | BS_DEFAULT),
                           });
  DialogRun run;
  // Four characters, which is where the selection end of 4 expected below comes from. The text is
  // set before the dialog manager gives the field the focus.
  run.atInit = [](HWND dialog) { WinSetDlgItemText(dialog, kEntry, "LPT1"); };
  MRESULT atStart = nullptr, afterEnd = nullptr, afterTabs = nullptr;
  char typed[16] = {};
  // Looked up at each use, because run.dialog is not known until the dialog has come up.
  const auto entry = [&] { return WinWindowFromID(run.dialog, kEntry); };
  // The text is selected at the start; End drops the selection, Tab goes to OK and the back tab
  // returns, which selects everything again. Typing PRN therefore replaces LPT1 instead of being
  // added to it.
  driver::RunMain(DialogProgram(run), {},
                  {[&](driver::Probe& p) {
                     atStart = WinSendMsg(entry(), EM_QUERYSEL, nullptr, nullptr);
                     p.Key(VK_END);
                   },
                   [&](driver::Probe& p) {
                     afterEnd = WinSendMsg(entry(), EM_QUERYSEL, nullptr, nullptr);
                     p.Key(VK_TAB);
                     p.Key(VK_BACKTAB, KC_SHIFT);
                   },
                   [&](driver::Probe& p) {
                     afterTabs = WinSendMsg(entry(), EM_QUERYSEL, nullptr, nullptr);
                     p.Type("PRN");
                   },
                   [&](driver::Probe& p) {
                     WinQueryWindowText(entry(), sizeof typed, typed);
                     p.Key(VK_ESC);
                   }});
  // EM_QUERYSEL answers with the start of the selection in the low half and its end in the high
  // half, so 0 and 4 cover the whole of LPT1.
  EXPECT_EQ(SHORT1FROMMR(atStart), 0);
  EXPECT_EQ(SHORT2FROMMR(atStart), 4);
  EXPECT_EQ(SHORT1FROMMR(afterEnd), 4) << "End leaves an empty selection at the end";
  EXPECT_EQ(SHORT1FROMMR(afterTabs), 0);
  EXPECT_EQ(SHORT2FROMMR(afterTabs), 4);
  EXPECT_STREQ(typed, "PRN");
}

TEST_F(DialogTest, ItemCallsReachTheControlsById) {
  Install(Frame("Test Dialog"), StandardControls());
  DialogRun run;
  // The variables for the missing control start with values that the calls are expected not to
  // give, so an untouched one fails its check.
  std::string queried, missing = "untouched";
  SHORT missingLength = -1;
  BOOL setMissing = TRUE;
  USHORT answer = 0;
  MRESULT answerMissing = MRFROMSHORT(1);
  run.atInit = [&](HWND dlg) {
    EXPECT_TRUE(WinSetDlgItemText(dlg, kBeta, "Changed"));
    char buffer[20];
    WinQueryDlgItemText(dlg, kBeta, sizeof buffer, buffer);
    queried = buffer;
    // The buffer still holds "Changed" from the call before, so the empty string expected below
    // shows that a query for an unknown id clears it.
    missingLength = WinQueryDlgItemText(dlg, 999, sizeof buffer, buffer);
    missing = buffer;
    setMissing = WinSetDlgItemText(dlg, 999, "x");
    // A message to a control by id: its answer comes back.
    answer = SHORT1FROMMR(WinSendDlgItemMsg(dlg, kField, WM_USER, nullptr, nullptr));
    answerMissing = WinSendDlgItemMsg(dlg, 999, WM_USER, nullptr, nullptr);
    // Done while WM_INITDLG is being handled, ahead of the focus rule. The procedure answers FALSE
    // here, so the dialog manager has to pass over Alpha and settle on Beta.
    WinEnableWindow(WinWindowFromID(dlg, kAlpha), FALSE);
  };
  USHORT focused = 0;
  driver::RunMain(DialogProgram(run), {}, {[&](driver::Probe& p) {
                    // A disabled control is passed over by the focus rule.
                    focused = WinQueryWindowUShort(p.Focus(), QWS_ID);
                    p.Key(VK_ESC);
                  }});
  EXPECT_EQ(queried, "Changed");
  EXPECT_EQ(missingLength, 0);
  EXPECT_EQ(missing, "");
  EXPECT_FALSE(setMissing);
  EXPECT_EQ(answer, kField + 1);
  EXPECT_EQ(answerMissing, nullptr);
  EXPECT_EQ(focused, kBeta);
}

// WM_QUIT ends the dialog's loop unanswered and is left for the outer loop.
TEST_F(DialogTest, QuitEndsTheDialogWithDidErrorAndReachesTheOuterLoop) {
  Install(Frame("Test Dialog"), StandardControls());
  DialogRun run;
  // With no window given, the message goes into the thread's queue, where the dialog's own loop
  // meets it first.
  const auto result = driver::RunMain(DialogProgram(run), {},
                                      {[](driver::Probe&) { WinPostMsg(NULLHANDLE, WM_QUIT, nullptr, nullptr); }});
  EXPECT_TRUE(result.returned);
  EXPECT_FALSE(result.unwound);
  EXPECT_EQ(run.result, DID_ERROR);
  // DialogProgram peeks for WM_QUIT after WinDlgBox has returned, so true means that the dialog's
  // loop did not swallow it.
  EXPECT_TRUE(run.quitAfter);
  EXPECT_TRUE(run.ownerEnabledAfter);
  EXPECT_TRUE(run.commands.empty());
}

TEST_F(DialogTest, CloseFromTheHostCancels) {
  Install(Frame("Test Dialog"), StandardControls());
  DialogRun run;
  driver::RunMain(DialogProgram(run), {}, {[&](driver::Probe& p) { p.CloseHost(run.dialog); }});
  EXPECT_EQ(run.result, DID_CANCEL);
  // Closing the host takes the same way as Esc, through a WM_COMMAND with DID_CANCEL, so the
  // procedure gets to see it.
  EXPECT_EQ(run.commands, (std::vector<USHORT>{DID_CANCEL}));
}

TEST_F(DialogTest, TemplatesThatCannotBeBuiltGiveDidErrorAndLeaveNoWindow) {
  testres::Bytes whole = Template(Frame("Broken"), StandardControls());
  testres::Bytes cut(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2));
  testres::Bytes claimsMore = whole;
  claimsMore[6] = static_cast<BYTE>(claimsMore[6] + 1);  // one item more than there is
  // Well formed as a template, but it names a class that DialogProgram does not register, so the
  // failure concerns the window and not the bytes.
  const testres::Bytes unknownClass =
      Template(Frame("Broken"), {{DLGT_CLASSNAME, "x", 5, 0, 0, 10, 10, WS_VISIBLE, 0, "NoSuchClass"}});
  struct Case {
    const char* what;
    // Null stands for a table without any template under the id.
    const testres::Bytes* bytes;
  };
  const Case cases[] = {
      {"no such template", nullptr},
      {"cut short", &cut},
      {"a count of items the bytes do not hold", &claimsMore},
      {"a class nobody registered", &unknownClass},
  };
  for (const Case& c : cases) {
    testres::ModuleTable resources;
    if (c.bytes != nullptr) resources.Add(RT_DIALOG, kDialogId, *c.bytes);
    resources.Install();
    DialogRun run;
    // No steps are given, as no dialog is expected to come up for them to act on.
    const auto result = driver::RunMain(DialogProgram(run), {}, {});
    EXPECT_TRUE(result.returned) << c.what;
    EXPECT_EQ(run.result, DID_ERROR) << c.what;
    EXPECT_EQ(run.dialog, NULLHANDLE) << c.what << ": no WM_INITDLG";
    // The owner must be usable again after a failure too, or the main window would stay dead to
    // input.
    EXPECT_TRUE(run.ownerEnabledAfter) << c.what;
  }
}

// Works on the bytes alone, without a session or windows, so a failure here points to the writer
// or the parser and not to the dialog manager.
TEST(DialogTemplate, ReadsTheFrameAndTheControlsInOrder) {
  const testres::Bytes bytes = Template(Frame("Open File", 9, -51, 223, 157), StandardControls());
  const auto dialog = win::ParseDialogTemplate(bytes.data(), bytes.size());
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->frame.text, "Open File");
  EXPECT_EQ(dialog->frame.x, 9);
  EXPECT_EQ(dialog->frame.y, -51);
  EXPECT_EQ(dialog->frame.style, kFrameStyle);
  EXPECT_EQ(dialog->frame.createFlags, FCF_TITLEBAR);
  EXPECT_EQ(dialog->frame.WindowClass(), WC_FRAME);
  ASSERT_EQ(dialog->controls.size(), 6u);
  EXPECT_EQ(dialog->controls[1].text, "~Alpha");
  EXPECT_EQ(dialog->controls[1].WindowClass(), WC_BUTTON);
  // Wrapped in a std::string so that the characters of the class name are compared and not two
  // pointers.
  EXPECT_EQ(std::string(dialog->controls[3].WindowClass()), kFieldClass);
  EXPECT_EQ(dialog->controls[4].id, DID_OK);
  EXPECT_EQ(dialog->controls[4].style, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFAULT);
  // Every shorter length is refused, from 0 to one byte less than the whole, so the parser must
  // check the size before each read and the writer must not append bytes that nothing needs.
  for (size_t n = 0; n < bytes.size(); ++n) {
    EXPECT_FALSE(win::ParseDialogTemplate(bytes.data(), n)) << n << " bytes";
  }
}

}  // namespace
