// Stale, destroyed and foreign handles are refused without a crash.
#include "tests/win/win_fixture.h"

#include "platform/gpi/presentation_space.h"

namespace wintest {
namespace {

// Two kinds of stale handle are tried: top was destroyed by name, while child went with its parent
// and was never passed to WinDestroyWindow before the loop.
TEST_F(WinTest, DestroyedWindowHandleIsRefusedEverywhere) {
  HWND top = TopLevel(0, 0, 10, 10);
  HWND child = Child(top, 0, 0, 5, 5, CLR_RED, 7);
  ASSERT_TRUE(WinDestroyWindow(top));
  // The buffer starts out non-empty, so on the first pass the check for a terminator shows that
  // the refused query still wrote an empty string.
  char text[8] = "x";
  RECTL r;
  SWP swp;
  for (HWND stale : {top, child}) {
    EXPECT_FALSE(WinIsWindow(session_->hab(), stale));
    EXPECT_EQ(WinSendMsg(stale, WM_USER, nullptr, nullptr), nullptr);
    EXPECT_FALSE(WinPostMsg(stale, WM_USER, nullptr, nullptr));
    EXPECT_FALSE(WinSetWindowText(stale, "gone"));
    EXPECT_EQ(WinQueryWindowText(stale, sizeof text, text), 0);
    EXPECT_EQ(text[0], '\0');
    EXPECT_EQ(WinQueryWindow(stale, QW_PARENT, FALSE), NULLHANDLE);
    EXPECT_FALSE(WinQueryWindowRect(stale, &r));
    EXPECT_FALSE(WinQueryWindowPos(stale, &swp));
    EXPECT_FALSE(WinSetWindowPos(stale, NULLHANDLE, 0, 0, 5, 5, SWP_SIZE));
    EXPECT_FALSE(WinInvalidateRect(stale, nullptr, FALSE));
    EXPECT_EQ(WinGetPS(stale), NULLHANDLE);
    EXPECT_EQ(WinBeginPaint(stale, NULLHANDLE, &r), NULLHANDLE);
    EXPECT_FALSE(WinSetFocus(HWND_DESKTOP, stale));
    EXPECT_FALSE(WinDestroyWindow(stale));
    EXPECT_EQ(WinOpenWindowDC(stale), NULLHANDLE);
  }
  // A child with id 7 did exist under top, so this lookup would find it if the destroyed tree
  // could still be searched.
  EXPECT_EQ(WinWindowFromID(top, 7), NULLHANDLE);
}

// A program may keep a handle long after its window is gone. If the value were given out again,
// calls made with the old handle would reach an unrelated window.
TEST_F(WinTest, ANewWindowNeverReusesAStaleHandle) {
  std::vector<HWND> gone;
  for (int i = 0; i < 100; ++i) {
    HWND w = TopLevel(0, 0, 10, 10);
    gone.push_back(w);
    WinDestroyWindow(w);
  }
  HWND fresh = TopLevel(0, 0, 10, 10);
  for (HWND old : gone) EXPECT_NE(old, fresh);
  // This runs while the fresh window exists, so an old handle that resolved to it would be caught
  // even if the two values differ.
  for (HWND old : gone) EXPECT_FALSE(WinIsWindow(session_->hab(), old));
  EXPECT_TRUE(WinIsWindow(session_->hab(), fresh));
}

TEST_F(WinTest, ReleasedPresentationSpaceIsRefused) {
  HWND w = TopLevel(0, 0, 10, 10);
  HPS hps = WinGetPS(w);
  ASSERT_TRUE(WinReleasePS(hps));
  RECTL r{0, 0, 5, 5};
  POINTL pt{1, 1};
  EXPECT_FALSE(WinFillRect(hps, &r, CLR_RED));
  EXPECT_FALSE(WinInvertRect(hps, &r));
  EXPECT_FALSE(GpiSetColor(hps, CLR_RED));
  EXPECT_FALSE(GpiMove(hps, &pt));
  // A second release is refused like the drawing calls, so releasing twice has to be harmless to
  // the caller.
  EXPECT_FALSE(WinReleasePS(hps));
  EXPECT_FALSE(WinEndPaint(hps));
}

TEST_F(WinTest, PresentationSpaceOfADestroyedWindowDrawsNothing) {
  HWND w = TopLevel(0, 0, 10, 10);
  HDC hdc = WinOpenWindowDC(w);
  // The space is tied to the window through the device context. Neither is closed before the
  // window is destroyed, so both handles outlive it here.
  SIZEL size{0, 0};
  HPS micro = GpiCreatePS(session_->hab(), hdc, &size, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
  WinDestroyWindow(w);
  RECTL r{0, 0, 5, 5};
  EXPECT_FALSE(WinFillRect(micro, &r, CLR_RED));
  // The device context was opened while the window lived, but a new space can no longer be made on
  // it.
  EXPECT_EQ(GpiCreatePS(session_->hab(), hdc, &size, PU_PELS | GPIT_MICRO | GPIA_ASSOC), NULLHANDLE);
  gpi::DrawTarget target;
  // Drawing code that asks for its target directly, without a Win call, has to get the same
  // refusal.
  EXPECT_FALSE(gpi::AcquireDrawTarget(micro, target));
}

TEST_F(WinTest, HandlesOfOneKindAreNotTakenForAnother) {
  HWND w = TopLevel(0, 0, 10, 10);
  HPS hps = WinGetPS(w);
  EXPECT_FALSE(WinIsWindow(session_->hab(), hps));
  EXPECT_FALSE(WinFillRect(static_cast<HPS>(w), nullptr, CLR_RED));
  // The fill is tried again with a real rectangle, so that the refusal cannot be put down to the
  // null pointer in the call before.
  RECTL r{0, 0, 1, 1};
  EXPECT_FALSE(WinFillRect(static_cast<HPS>(w), &r, CLR_RED));
  for (LHANDLE junk : {LHANDLE{0}, LHANDLE{5}, LHANDLE{0x12345678}, LHANDLE{0xFFFFFFFF}}) {
    EXPECT_FALSE(WinIsWindow(session_->hab(), junk));
    EXPECT_EQ(WinSendMsg(junk, WM_USER, nullptr, nullptr), nullptr);
    EXPECT_FALSE(WinReleasePS(junk));
  }
  WinReleasePS(hps);
}

TEST_F(WinTest, DestroyingSendsWmDestroyToChildrenFirst) {
  HWND top = TopLevel(0, 0, 10, 10);
  HWND child = Child(top, 0, 0, 5, 5, CLR_RED);
  HWND grandchild = Child(child, 0, 0, 2, 2, CLR_RED);
  // The log is cleared after the tree is built and before it is destroyed, so the order below
  // comes from the one WinDestroyWindow call.
  ClearLog();
  WinDestroyWindow(top);
  std::vector<HWND> order;
  for (const Logged& l : log_)
    if (l.msg == WM_DESTROY) order.push_back(l.hwnd);
  EXPECT_EQ(order, (std::vector<HWND>{grandchild, child, top}));
}

TEST_F(WinTest, DestroyingAnAncestorFromWmDestroySendsEachWmDestroyOnce) {
  HWND top = TopLevel(10, 10, 100, 100);
  HWND child = Child(top, 0, 0, 50, 50, CLR_RED);
  HWND grandchild = Child(child, 0, 0, 5, 5, CLR_BLUE);
  Pump();
  // Destroying child reaches grandchild first, and its handler then destroys top while the outer
  // call is still at work. The nested call meets child and grandchild again, both already on their
  // way out, and must not send them a second WM_DESTROY.
  behaviour_[grandchild].extra = [&](HWND, USHORT msg, MPARAM, MPARAM) -> MRESULT {
    if (msg == WM_DESTROY) WinDestroyWindow(top);
    return nullptr;
  };
  ClearLog();
  // The outer call still has to report success, although the nested one takes down the whole tree,
  // child included.
  EXPECT_TRUE(WinDestroyWindow(child));
  for (HWND h : {top, child, grandchild}) {
    EXPECT_FALSE(WinIsWindow(session_->hab(), h));
    EXPECT_EQ(MessagesFor(h, {WM_DESTROY}), std::vector<USHORT>{WM_DESTROY});
  }
}

TEST_F(WinTest, TreeQueries) {
  HWND top = TopLevel(0, 0, 20, 20);
  HWND a = Child(top, 0, 0, 5, 5, CLR_RED, 1);
  HWND b = Child(top, 5, 0, 5, 5, CLR_RED, 2);
  EXPECT_EQ(WinQueryWindow(a, QW_PARENT, FALSE), top);
  EXPECT_EQ(WinQueryWindow(top, QW_PARENT, FALSE), HWND_DESKTOP);
  EXPECT_EQ(WinQueryWindow(top, QW_TOP, FALSE), b) << "the latest child is on top";
  EXPECT_EQ(WinQueryWindow(b, QW_NEXT, FALSE), a);
  EXPECT_EQ(WinQueryWindow(a, QW_PREV, FALSE), b);
  EXPECT_EQ(WinWindowFromID(top, 1), a);
  EXPECT_EQ(WinWindowFromID(top, 3), NULLHANDLE);
  POINTL pt{1, 2};
  // b sits at 5,0 in top, and top at 0,0 on the desktop, so the point 1,2 becomes 6,2. Mapping it
  // back into a, which sits at 0,0, leaves x at 6.
  WinMapWindowPoints(b, HWND_DESKTOP, &pt, 1);
  EXPECT_EQ(pt.x, 6);
  EXPECT_EQ(pt.y, 2);
  WinMapWindowPoints(HWND_DESKTOP, a, &pt, 1);
  EXPECT_EQ(pt.x, 6);
  ASSERT_TRUE(WinSetWindowText(top, "Title"));
  // Four bytes hold three characters and the terminator. The count returned leaves the terminator
  // out, hence 3.
  char buf[4];
  EXPECT_EQ(WinQueryWindowText(top, sizeof buf, buf), 3);
  EXPECT_STREQ(buf, "Tit");
  EXPECT_EQ(session_->Host(top)->Spec().title, "Title");
}

// A host title is the window text decoded as drawing decodes it: UTF-8
// where the bytes are valid UTF-8, code page 850 for every other byte.
TEST_F(WinTest, HostTitleDecodesTheTextAsDrawingDoes) {
  HWND top = TopLevel(0, 0, 10, 10);
  struct Case {
    const char* text;
    const char* title;
  };
  // The byte 0x82 can only continue a UTF-8 sequence. With no lead byte before it, it is not valid
  // UTF-8 and goes through the code page, while a proper sequence in the same text is kept.
  const Case cases[] = {
      {"plain", "plain"},
      {"Caf\xC3\xA9", "Caf\xC3\xA9"},                       // UTF-8 kept
      {"Caf\x82", "Caf\xC3\xA9"},                            // 0x82 is e acute in 850
      {"\xC3\xA9 and \x82", "\xC3\xA9 and \xC3\xA9"},   // both in one text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_TRUE(WinSetWindowText(top, c.text));
    EXPECT_EQ(session_->Host(top)->Spec().title, c.title);
  }
}

TEST_F(WinTest, WindowWordsHoldWhatWasStored) {
  HWND w = TopLevel(0, 0, 10, 10);
  int value = 3;
  EXPECT_TRUE(WinSetWindowPtr(w, QWL_USER, &value));
  EXPECT_EQ(WinQueryWindowPtr(w, QWL_USER), &value);
  EXPECT_TRUE(WinSetWindowULong(w, 4, 0xCAFEu));
  EXPECT_EQ(WinQueryWindowULong(w, 4), 0xCAFEu);
  // A ULONG at offset 6 would need bytes 6 to 9, but the class has only 0 to 7. The one at offset
  // 4 just fits, and so does a USHORT at 6.
  EXPECT_FALSE(WinSetWindowULong(w, 6, 1)) << "past the class's 8 bytes";
  EXPECT_TRUE(WinSetWindowUShort(w, QWS_ID, 77));
  EXPECT_EQ(WinQueryWindowUShort(w, QWS_ID), 77);
  EXPECT_TRUE(WinSetWindowUShort(w, 6, 0xBEEF));
  EXPECT_EQ(WinQueryWindowUShort(w, 6), 0xBEEF);
  // The low half of a ULONG is stored first: 0xCAFE stays in bytes 4 and 5, and the USHORT written
  // at 6 becomes the high half.
  EXPECT_EQ(WinQueryWindowULong(w, 4), 0xBEEFCAFEu) << "the two share bytes 6 and 7";
  EXPECT_FALSE(WinSetWindowUShort(w, 7, 1)) << "past the class's 8 bytes";
  // A read that runs past the end gives 0 and no part of the value: a USHORT at 7 needs byte 8,
  // and so does a ULONG at 5.
  EXPECT_EQ(WinQueryWindowUShort(w, 7), 0);
  EXPECT_EQ(WinQueryWindowULong(w, 5), 0u);
  // The style word keeps visibility and enabling to their own calls.
  EXPECT_TRUE(WinSetWindowULong(w, QWL_STYLE, WS_DISABLED | WS_CLIPCHILDREN));
  // The stored style asked for WS_DISABLED and left out WS_VISIBLE. Neither took effect: the
  // window stays visible and enabled, and only WS_CLIPCHILDREN was taken over.
  EXPECT_EQ(WinQueryWindowULong(w, QWL_STYLE) & (WS_VISIBLE | WS_DISABLED | WS_CLIPCHILDREN),
            WS_VISIBLE | WS_CLIPCHILDREN);
  WinDestroyWindow(w);
  EXPECT_FALSE(WinSetWindowUShort(w, QWS_ID, 1)) << "no window";
  // Zero is also a value that can be stored, so a query alone cannot tell a destroyed window from
  // an empty word.
  EXPECT_EQ(WinQueryWindowUShort(w, QWS_ID), 0);
  EXPECT_EQ(WinQueryWindowULong(w, 4), 0u);
}

}  // namespace
}  // namespace wintest
