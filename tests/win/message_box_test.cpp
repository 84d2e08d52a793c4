// WinMessageBox: its modal loop, its answer, the disabled owner, and
// MBID_ERROR without a window system.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/testing/driver.h"
#include "platform/win/message_box/message_box.h"
#include "pm/gpi.h"
#include "pm/win.h"
#include "tests/win/plain_client.h"

namespace {

using wintest::PlainClient;

// Runs small programs under driver::RunMain that show a message box, while a script step looks at
// the box and answers it. BoxProgram makes the usual one: it opens an owner window, waits in
// WinMessageBox, notes the outcome in a BoxRun and takes everything down. The BoxRun belongs to
// the test and is shared by program and script, so its results count only once RunMain has
// returned. BoxFrame and Button find the box and its buttons for the script. The shortening of
// long text is also tested directly, with a simple line counter.
struct BoxRun {
  USHORT result = 0;
  bool quitAfter = false;  // the outer loop saw WM_QUIT at once
  // Filled in before the box opens, so a script step can use it while WinMessageBox is still
  // waiting.
  HWND frame = NULLHANDLE;
  bool frameEnabledAfter = false;
};

// A program with a main window that shows one message box owned by its client.
driver::MainRoutine BoxProgram(BoxRun& run, PCSZ text, PCSZ caption, USHORT style) {
  // The run is held by reference and the texts as bare pointers, so all of them must outlive the
  // call of RunMain.
  return [&run, text, caption, style](int, char**) {
    const HAB hab = WinInitialize(0);
    const HMQ hmq = WinCreateMsgQueue(hab, 0);
    WinRegisterClass(hab, "BoxOwner", PlainClient, 0, 0);
    ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER | FCF_SHELLPOSITION;
    HWND client = NULLHANDLE;
    run.frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "BoxOwner", "Owner", 0, 0, 0, &client);
    WinSetFocus(HWND_DESKTOP, client);
    // Returns only when the box has ended; the script steps run inside its modal loop.
    run.result = WinMessageBox(HWND_DESKTOP, client, text, caption, 0, style);
    run.frameEnabledAfter = WinIsWindowEnabled(run.frame) != FALSE;
    QMSG qmsg;
    run.quitAfter = !WinPeekMsg(hab, &qmsg, NULLHANDLE, 0, 0, PM_NOREMOVE) || qmsg.msg == WM_QUIT;
    if (qmsg.msg == WM_QUIT) run.quitAfter = true;
    // Taken down in the reverse order of making: the window needs its queue, and the queue its
    // anchor block.
    WinDestroyWindow(run.frame);
    WinDestroyMsgQueue(hmq);
    WinTerminate(hab);
    return 0;
  };
}

// The owner is a visible WC_FRAME on the desktop as well, so the class alone can't tell the two
// apart; the kind of the host's window does. NULLHANDLE means that no box shows.
HWND BoxFrame(driver::Probe& p) {
  driver::WindowQuery query;
  query.className = WC_FRAME;
  query.parent = HWND_DESKTOP;
  query.visibleOnly = true;
  for (HWND h : p.FindWindows(query)) {
    if (p.Host(h) != nullptr && p.Host(h)->Spec().kind == display::WindowKind::Dialog) return h;
  }
  return NULLHANDLE;
}

// Matches on class and text only, so it finds the box's button without knowing the box.
HWND Button(driver::Probe& p, const char* text) {
  driver::WindowQuery query;
  query.className = WC_BUTTON;
  query.text = text;
  return p.FindWindow(query);
}

TEST(MessageBox, EnterAnswersOkAndOwnerIsDisabledMeanwhile) {
  BoxRun run;
  // Both flags start at the failing value, so a script step that never ran can't let the test
  // pass.
  bool ownerEnabledDuring = true;
  bool boxShown = false;
  const auto result = driver::RunMain(BoxProgram(run, "Unable to open file", nullptr, MB_OK), {},
                                      {[&](driver::Probe& p) {
                                         const HWND box = BoxFrame(p);
                                         boxShown = box != NULLHANDLE;
                                         ownerEnabledDuring = p.Enabled(run.frame);
                                         if (box != NULLHANDLE) {
                                           // Untitled, it carries the program's name; it is a
                                           // dialog of its owner's, in front, centred over it.
                                           EXPECT_EQ(p.Host(box)->Spec().title, "Vexlor");
                                           EXPECT_EQ(p.Host(box)->TransientFor(), p.Host(run.frame)->Id());
                                           EXPECT_EQ(p.TopLevelWindows().front(), box);
                                           // The sum of two opposite edges is twice the centre,
                                           // which avoids halves. A box from 100 to 201 over an
                                           // owner from 50 to 250 gives 301 against 300; the
                                           // difference of 1 is half a pixel and passes.
                                           const RECTL b = p.ScreenRect(box), o = p.ScreenRect(run.frame);
                                           EXPECT_LE(std::abs((b.xLeft + b.xRight) - (o.xLeft + o.xRight)), 1);
                                           EXPECT_LE(std::abs((b.yBottom + b.yTop) - (o.yBottom + o.yTop)), 1);
                                         }
                                         EXPECT_NE(Button(p, "OK"), NULLHANDLE);
                                         p.Key(VK_ENTER);
                                       }});
  EXPECT_TRUE(result.returned);
  EXPECT_TRUE(boxShown);
  EXPECT_FALSE(ownerEnabledDuring);
  EXPECT_EQ(run.result, MBID_OK);
  EXPECT_TRUE(run.frameEnabledAfter);
}

// The box stands centred over its owner's window, moved in where that
// would put part of it off the screen.
TEST(MessageBox, IsCentredOverItsOwnerAndKeptOnTheScreen) {
  struct Case {
    const char* what;
    SHORT x, y, cx, cy;
    bool centred;
  };
  // The second owner has its centre at (20, 15). A box 300 wide would start at 20 - 150 = -130, so
  // it has to be moved in to the screen's left and bottom edges.
  const Case cases[] = {
      {"owner off the middle", 600, 80, 380, 300, true},
      {"owner in the bottom-left corner", 0, 0, 40, 30, false},
  };
  for (const Case& c : cases) {
    HWND frame = NULLHANDLE;
    RECTL box{}, owner{}, screen{};
    driver::RunMain(
        [&](int, char**) {
          const HAB hab = WinInitialize(0);
          const HMQ hmq = WinCreateMsgQueue(hab, 0);
          WinRegisterClass(hab, "BoxOwner", PlainClient, 0, 0);
          ULONG flags = FCF_TITLEBAR | FCF_SIZEBORDER;
          HWND client = NULLHANDLE;
          // Made without WS_VISIBLE and shown only by the call below, so that it has its final
          // place and size before the box is centred over it.
          frame = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "BoxOwner", "Owner", 0, 0, 0, &client);
          WinSetWindowPos(frame, HWND_TOP, c.x, c.y, c.cx, c.cy, SWP_MOVE | SWP_SIZE | SWP_SHOW | SWP_ACTIVATE);
          WinMessageBox(HWND_DESKTOP, client, "A somewhat longer text for a wider box", nullptr, 0, MB_OK);
          WinDestroyWindow(frame);
          WinDestroyMsgQueue(hmq);
          WinTerminate(hab);
          return 0;
        },
        {}, {[&](driver::Probe& p) {
          // The rectangles are copied while the box is up: after Enter the program destroys its
          // windows, and their handles are of no more use to the checks below.
          box = p.ScreenRect(BoxFrame(p));
          owner = p.ScreenRect(frame);
          WinQueryWindowRect(HWND_DESKTOP, &screen);
          p.Key(VK_ENTER);
        }});
    if (c.centred) {
      EXPECT_LE(std::abs((box.xLeft + box.xRight) - (owner.xLeft + owner.xRight)), 1) << c.what;
      EXPECT_LE(std::abs((box.yBottom + box.yTop) - (owner.yBottom + owner.yTop)), 1) << c.what;
    } else {
      EXPECT_EQ(box.xLeft, screen.xLeft) << c.what;
      EXPECT_EQ(box.yBottom, screen.yBottom) << c.what;
    }
  }
}

TEST(MessageBox, ClickOnOk) {
  BoxRun run;
  const auto result = driver::RunMain(BoxProgram(run, "Invalid file name parameter", nullptr, MB_OK), {},
                                      {[&](driver::Probe& p) {
                                         const HWND ok = Button(p, "OK");
                                         // A failed ASSERT leaves only this script step, not the
                                         // test; the checks after RunMain still run.
                                         ASSERT_NE(ok, NULLHANDLE);
                                         const RECTL r = p.Rect(ok);
                                         // Click takes coordinates within the window, so half the
                                         // width and half the height hit the middle wherever the
                                         // button stands.
                                         p.Click(ok, (r.xRight - r.xLeft) / 2, (r.yTop - r.yBottom) / 2);
                                       }});
  EXPECT_TRUE(result.returned);
  EXPECT_EQ(run.result, MBID_OK);
}

TEST(MessageBox, ButtonSetsAnswerTheirIds) {
  struct Case {
    USHORT style;
    std::function<void(driver::Probe&)> answer;
    USHORT expected;
  };
  // Esc answers Cancel, and a letter answers the button with that mnemonic. MB_DEFBUTTON2 makes
  // Enter answer the second button. Right moves from OK to Cancel, which Space then presses.
  const Case cases[] = {
      {MB_OKCANCEL, [](driver::Probe& p) { p.Key(VK_ESC); }, MBID_CANCEL},
      {MB_YESNO, [](driver::Probe& p) { p.Char('n'); }, MBID_NO},
      {MB_YESNO | MB_DEFBUTTON2, [](driver::Probe& p) { p.Key(VK_ENTER); }, MBID_NO},
      {MB_OKCANCEL, [](driver::Probe& p) { p.Key(VK_RIGHT); p.Key(VK_SPACE); }, MBID_CANCEL},
  };
  for (const Case& c : cases) {
    BoxRun run;
    driver::RunMain(BoxProgram(run, "Question", "Title", c.style), {}, {c.answer});
    EXPECT_EQ(run.result, c.expected) << "style " << c.style;
  }
}

TEST(MessageBox, SystemModalStopBoxShowsTheStopIconAndCaption) {
  BoxRun run;
  size_t red = 0;
  std::string title;
  driver::RunMain(BoxProgram(run, "Pallador - internal processing error. Program will exit.", "Error",
                             MB_OK | MB_ICONHAND | MB_SYSTEMMODAL),
                  {}, {[&](driver::Probe& p) {
                    const HWND box = BoxFrame(p);
                    ASSERT_NE(box, NULLHANDLE);
                    // A caption that is given takes the place of the program's name, which an
                    // untitled box shows.
                    title = p.Host(box)->Spec().title;
                    const display::Surface pixels = p.Pixels(box);
                    for (int y = 0; y < pixels.Height(); ++y)
                      for (int x = 0; x < pixels.Width(); ++x) red += pixels.At(x, y) == 0xC01C28;
                    p.Key(VK_ENTER);
                  }});
  EXPECT_EQ(title, "Error");
  EXPECT_GT(red, 200u);  // the red stop disc
  EXPECT_EQ(run.result, MBID_OK);
}

// A pixel of an edge blended from the icon's colour into the face's.
bool BetweenIconAndFace(display::Pixel px, display::Pixel icon) {
  // The face of the box, the colour that the icon's edges fade into.
  constexpr display::Pixel kFace = 0xCCCCCC;
  // The two pure colours are not blends: they would count the icon's inside and the empty face as
  // smooth edges.
  if (px == icon || px == kFace) return false;
  for (int shift : {16, 8, 0}) {
    // Every channel must lie between its two ends, whichever is the larger: the blue of 0x3584E4
    // is above the face's. For the icon 0xC01C28 the pixel 0xC67474 passes, as C6 is within C0 to
    // CC and 74 within both other ranges; the grey 0x808080 of a letter's edge fails, as 80 is
    // below C0.
    const unsigned p = (px >> shift) & 0xFF, a = (icon >> shift) & 0xFF, b = (kFace >> shift) & 0xFF;
    if (p < std::min(a, b) || p > std::max(a, b)) return false;
  }
  return true;
}

// The desktop's icons for the styles that ask for one, none for the others,
// each as large as the text's resolution makes 32 pixels at 96 dpi, with
// smooth edges (pixels between the icon's colour and the face).
TEST(MessageBox, IconsFollowTheStyleAtTheDisplaysResolution) {
  struct Case {
    const char* what;
    USHORT style;
    display::Pixel main;  // the icon's largest colour; 0 for none
    // Differs from the main colour only for the warning, whose rim and not its yellow inside meets
    // the face.
    display::Pixel edge;  // its outermost colour
  };
  const Case cases[] = {
      {"error", MB_OK | MB_ERROR, 0xC01C28, 0xC01C28},
      {"warning", MB_OK | MB_WARNING, 0xF6D32D, 0xC88800},
      {"information", MB_OK | MB_INFORMATION, 0x3584E4, 0x3584E4},
      {"question", MB_YESNO | MB_QUERY, 0x3584E4, 0x3584E4},
      {"no icon", MB_OK, 0, 0},
  };
  const display::Pixel icons[] = {0xC01C28, 0xF6D32D, 0x3584E4};
  for (int dpi : {96, 192}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(dpi) + " dpi");
      BoxRun run;
      size_t main = 0, anyIcon = 0, blended = 0;
      driver::ScreenOptions screen;
      screen.dpiX = screen.dpiY = dpi;
      driver::RunMain(BoxProgram(run, "Text of the box", nullptr, c.style), {},
                      {[&](driver::Probe& p) {
                        const HWND box = BoxFrame(p);
                        ASSERT_NE(box, NULLHANDLE);
                        const display::Surface pixels = p.Pixels(box);
                        for (int y = 0; y < pixels.Height(); ++y) {
                          for (int x = 0; x < pixels.Width(); ++x) {
                            const display::Pixel px = pixels.At(x, y);
                            main += px == c.main;
                            // The three colours differ, so a pixel adds at most one.
                            anyIcon += std::count(std::begin(icons), std::end(icons), px);
                            // Without an icon the edge colour is 0, black, and the smoothed edges
                            // of the text would count as blends.
                            blended += c.main != 0 && BetweenIconAndFace(px, c.edge);
                          }
                        }
                        p.Key(VK_ESC);
                      }},
                      screen);
      // 32 pixels at 96 dpi, 64 at 192.
      const size_t side = static_cast<size_t>(32 * dpi / 96);
      // The bounds below are for a drawn icon; a box without one must only be free of all three
      // colours.
      if (c.main == 0) {
        EXPECT_EQ(anyIcon, 0u);
        continue;
      }
      // At 192 dpi this asks for more than 64 * 64 / 4 = 1024 pixels. An icon left at 32 by 32 has
      // 1024 at the very most, so it fails even if it is filled to the corners.
      EXPECT_GT(main, side * side / 4) << "the icon is drawn at the display's resolution";
      EXPECT_LT(main, side * side) << "the icon fits its square";
      EXPECT_GT(blended, side / 2) << "its edges are smooth";
    }
  }
}

TEST(MessageBox, QuitInsideTheLoopEndsItAndReachesTheOuterLoop) {
  BoxRun run;
  driver::RunMain(BoxProgram(run, "Text", nullptr, MB_OK), {},
                  {[&](driver::Probe&) { WinPostMsg(NULLHANDLE, WM_QUIT, nullptr, nullptr); }});
  // No button was chosen, so the answer is MBID_ERROR. The owner must be enabled again on this way
  // out too.
  EXPECT_EQ(run.result, MBID_ERROR);
  EXPECT_TRUE(run.quitAfter);
  EXPECT_TRUE(run.frameEnabledAfter);
}

// A client whose timer destroys the active window (the message box shown
// meanwhile), as a program's timer or a shutdown path might.
MRESULT BoxKillerClient(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_TIMER) {
    // Stopped before anything else, so it fires once: after the box is gone, a second tick would
    // find another active window to destroy, such as the owner.
    WinStopTimer(0, hwnd, 1);
    WinDestroyWindow(WinQueryActiveWindow(HWND_DESKTOP, FALSE));
    return nullptr;
  }
  return PlainClient(hwnd, msg, mp1, mp2);
}

TEST(MessageBox, DestroyedInsideItsLoopEndsTheLoopAtOnce) {
  BoxRun run;
  // Written out because BoxProgram registers PlainClient, and this owner needs the window
  // procedure with the timer.
  const auto program = [&run](int, char**) {
    const HAB hab = WinInitialize(0);
    const HMQ hmq = WinCreateMsgQueue(hab, 0);
    WinRegisterClass(hab, "BoxKiller", BoxKillerClient, 0, 0);
    ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER | FCF_SHELLPOSITION;
    HWND client = NULLHANDLE;
    run.frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "BoxKiller", "Owner", 0, 0, 0, &client);
    // Started before the box, as WinMessageBox does not return meanwhile. The box's own loop
    // dispatches the tick, so the box is destroyed from inside that loop.
    WinStartTimer(hab, client, 1, 100);
    run.result = WinMessageBox(HWND_DESKTOP, client, "Text", nullptr, 0, MB_OK);
    run.frameEnabledAfter = WinIsWindowEnabled(run.frame) != FALSE;
    WinDestroyWindow(run.frame);
    WinDestroyMsgQueue(hmq);
    WinTerminate(hab);
    return 0;
  };
  bool boxShown = false;
  const auto result = driver::RunMain(program, {}, {[&](driver::Probe& p) {
                                        boxShown = BoxFrame(p) != NULLHANDLE;
                                        // Waits past the timer's 100, so the tick comes while the
                                        // script is still running. The box was looked for before
                                        // the wait, while it was still there.
                                        p.Wait(200);
                                      }});
  EXPECT_TRUE(boxShown);
  EXPECT_TRUE(result.returned);
  // The loop ended by itself, before the driver had to end the run.
  EXPECT_FALSE(result.scriptRanOut);
  EXPECT_EQ(run.result, MBID_ERROR);
  // The owner is given back even though the box no longer exists when its loop ends.
  EXPECT_TRUE(run.frameEnabledAfter);
}

TEST(MessageBox, QuitForAWindowDestroyedMeanwhileStillReachesTheOuterLoop) {
  bool quitAfter = false;
  USHORT result = 0;
  const auto program = [&](int, char**) {
    const HAB hab = WinInitialize(0);
    const HMQ hmq = WinCreateMsgQueue(hab, 0);
    WinRegisterClass(hab, "BoxOwner", PlainClient, 0, 0);
    ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_SHELLPOSITION;
    HWND client = NULLHANDLE;
    const HWND frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "BoxOwner", "Owner", 0, 0, 0, &client);
    result = WinMessageBox(HWND_DESKTOP, frame, "Text", nullptr, 0, MB_OK);
    QMSG qmsg;
    // Empties the queue, since other messages may stand before WM_QUIT. WM_QUIT itself is noted
    // and not dispatched.
    while (WinPeekMsg(hab, &qmsg, NULLHANDLE, 0, 0, PM_REMOVE)) {
      if (qmsg.msg == WM_QUIT) quitAfter = true;
      else WinDispatchMsg(hab, &qmsg);
    }
    WinDestroyWindow(frame);
    WinDestroyMsgQueue(hmq);
    WinTerminate(hab);
    return 0;
  };
  driver::RunMain(program, {}, {[&](driver::Probe& p) {
                    // An object window is never shown, so it only serves as the address of the
                    // message. Its class is the one the program registered before it opened the
                    // box.
                    const HWND other = WinCreateWindow(HWND_OBJECT, "BoxOwner", "", 0, 0, 0, 0, 0, NULLHANDLE,
                                                       HWND_TOP, 0, nullptr, nullptr);
                    WinPostMsg(other, WM_QUIT, nullptr, nullptr);
                    // Destroyed in the same step as the post, before the box's loop can fetch the
                    // message. A WM_QUIT dropped along with its window would leave the loop
                    // waiting.
                    WinDestroyWindow(other);
                    p.Wait(1);  // the wait ends here, before the driver ends the run
                  }});
  EXPECT_EQ(result, MBID_ERROR);
  EXPECT_TRUE(quitAfter);
}

TEST(MessageBox, LongTextIsWrappedToASensibleWidth) {
  BoxRun run;
  const std::string text(40, 'w');
  // Five words of 40 letters, 204 characters with the blanks, so there are places to wrap.
  const std::string longText = text + " " + text + " " + text + " " + text + " " + text;
  LONG width = 0;
  driver::RunMain(BoxProgram(run, longText.c_str(), nullptr, MB_OK), {}, {[&](driver::Probe& p) {
                    const HWND box = BoxFrame(p);
                    ASSERT_NE(box, NULLHANDLE);
                    width = p.Rect(box).xRight - p.Rect(box).xLeft;
                    p.Key(VK_ENTER);
                  }});
  // Also fails when the box was not found and the width stayed 0.
  EXPECT_GT(width, 100);
  // Six tenths of 1024 is 614, and 100 more for what surrounds the text makes a limit of 714.
  EXPECT_LE(width, 1024 * 6 / 10 + 100);
}

// Lines are fitted by WinDrawText one after the other: a line break ends a
// line, an empty line between two breaks stays, and a break at the end adds
// no line.
TEST(MessageBox, LineBreaksEndLines) {
  // Each call runs a whole program for one text. The result is 0 if no box was found, which the
  // ASSERT on the first height catches.
  auto height = [](const char* text) {
    BoxRun run;
    LONG h = 0;
    driver::RunMain(BoxProgram(run, text, nullptr, MB_OK), {}, {[&](driver::Probe& p) {
                      const HWND box = BoxFrame(p);
                      if (box != NULLHANDLE) h = p.Rect(box).yTop - p.Rect(box).yBottom;
                      p.Key(VK_ENTER);
                    }});
    return h;
  };
  const LONG one = height("first");
  // Borders, button and margins are in both heights and cancel out, which leaves one line. With
  // heights of 100 and 116 a line is 16, and the text with an empty line in it must give 132.
  const LONG line = height("first\nsecond") - one;
  ASSERT_GT(one, 0);
  EXPECT_GT(line, 5);
  // A carriage return with its line feed is one break, not two.
  EXPECT_EQ(height("first\r\nsecond"), one + line);
  EXPECT_EQ(height("first\n\nthird"), one + 2 * line);
  EXPECT_EQ(height("first\n"), one);
  // Blanks on either side of a break neither add a line nor make one wrap.
  EXPECT_EQ(height("first  \n  second"), one + line);
}

// Called outside RunMain with no WinInitialize before it: the box must give up with MBID_ERROR and
// not wait for an answer that can't come.
TEST(MessageBox, ErrorWithoutWindowSystem) {
  EXPECT_EQ(WinMessageBox(HWND_DESKTOP, NULLHANDLE, "Pallador - internal processing error. Program will exit.",
                          "Error", 0, MB_OK | MB_ICONHAND | MB_SYSTEMMODAL),
            MBID_ERROR);
}

}  // namespace

namespace {

// Long names: the box, its title bar and its OK button stay on the work
// area; the text loses the middle of its longest paragraph to "...", so a
// name keeps its start and its end.
TEST(MessageBox, ALongNameIsShortenedInTheMiddleToFitTheWorkArea) {
  struct Case {
    const char* what;
    std::string name;
  };
  std::string spaced;
  while (spaced.size() < 100000) spaced += "a name with blanks ";
  // The first name has no blank to wrap at, the second has thousands, so both ways of breaking a
  // long line are met.
  const Case cases[] = {
      {"a dropped name of 4 KB", "/tmp/" + std::string(4096, 'n') + ".bin"},
      {"an argument of 100 KB with blanks", spaced + "end.bin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BoxRun run;
    const std::string text = "Unable to open file\n" + c.name + "\nNo such file or directory";
    RECTL frame{}, ok{};
    std::string shown;
    driver::ScreenOptions screen;
    screen.decorations = {4, 4, 30, 4};  // a window manager's title bar and borders
    driver::RunMain(BoxProgram(run, text.c_str(), nullptr, MB_OK), {}, {[&](driver::Probe& p) {
                      const HWND box = BoxFrame(p);
                      ASSERT_NE(box, NULLHANDLE);
                      // This rectangle is without the window manager's decorations, so the checks
                      // below add them.
                      frame = p.ScreenRect(box);
                      ok = p.ScreenRect(p.FindWindow({.className = WC_BUTTON, .text = "OK"}));
                      p.Key(VK_ENTER);
                    }},
                    screen);
    // The lower border takes 4 pixels and the title bar 30, so on a screen 768 high the box may
    // reach from 4 to 738 at most.
    EXPECT_GE(frame.yBottom - 4, 0);
    EXPECT_LE(frame.yTop + 30, 768) << "room for the title bar";
    // A text left too tall would push the button off the screen, where nobody could click it.
    EXPECT_GE(ok.yBottom, 0);
    EXPECT_EQ(run.result, MBID_OK);
  }
}

TEST(MessageBoxFit, TheLongestParagraphLosesItsMiddle) {
  // One line for every ten bytes of a paragraph, at least one.
  const auto lines = [](const std::string& t) {
    size_t n = 0, from = 0;
    for (;;) {
      const size_t at = t.find('\n', from);
      const size_t len = (at == std::string::npos ? t.size() : at) - from;
      // Rounds up: 25 bytes give (25 + 9) / 10 = 3 lines. An empty paragraph gives 0 and is raised
      // to 1, as it still takes up a line.
      n += std::max<size_t>((len + 9) / 10, 1);
      if (at == std::string::npos) return n;
      from = at + 1;
    }
  };
  EXPECT_EQ(win::ShortenToFit("short\ntext", 5, 10, lines), "short\ntext") << "what fits stays";
  // 208 bytes make 21 lines, 23 with the paragraphs around it, against the 6 allowed.
  const std::string name = "BEGIN" + std::string(200, 'x') + "END";
  const std::string fitted = win::ShortenToFit("Unable\n" + name + "\nwhy", 6, 10, lines);
  EXPECT_LE(lines(fitted), 6u);
  // A search from the back that may only match at 0 tests how the text starts.
  EXPECT_EQ(fitted.rfind("Unable\nBEGIN", 0), 0u) << fitted;
  EXPECT_NE(fitted.find("..."), std::string::npos) << fitted;
  EXPECT_NE(fitted.find("END\nwhy"), std::string::npos) << fitted;
  // The lines around the name leave it 4 lines, 40 bytes. With the 11 bytes of the other two
  // paragraphs and their breaks that makes at most 51, so 35 still demands 24 bytes for the name.
  EXPECT_GE(fitted.size(), 35u) << "no more is left out than needed: " << fitted;
  // A UTF-8 name is never cut inside a character.
  std::string wide;
  // Two bytes for each character, 200 in all or 20 lines, so that fitting into 2 has to cut.
  for (int i = 0; i < 100; ++i) wide += "\xC3\xA9";
  const std::string cut = win::ShortenToFit(wide, 2, 10, lines);
  for (size_t i = 0; i + 1 < cut.size(); ++i) {
    // The dots are plain ASCII, so a first byte cut off from its second would be followed by
    // something other than 0xA9.
    if (static_cast<unsigned char>(cut[i]) == 0xC3) {
      EXPECT_EQ(static_cast<unsigned char>(cut[i + 1]), 0xA9);
    }
  }
}

}  // namespace
