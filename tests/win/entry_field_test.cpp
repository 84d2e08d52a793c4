// The entry field: its editing, selection and limit rules as a table of
// inputs and results, the notifications they give, the mouse, the host
// clipboard, the blinking cursor and the window-text calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/headless/headless_display.h"
#include "platform/kernel/sound/sound.h"
#include "platform/win/controls/entry_field.h"
#include "platform/win/controls/entry_text.h"
#include "tests/win/control_session.h"

namespace ctltest {
namespace {

// Drives an entry field with keys, characters and mouse input through session_, then reads the
// outcome back with window-text calls and EM_ messages. Pump lets queued input reach the field
// before a result is checked. Notifications to the owner collect in received_ and alarms among the
// recorded tones, so a test that counts either has to start from an emptied record. Offsets and
// limits count bytes, not characters, which matters for UTF-8 text.
constexpr USHORT kFieldId = 104;

// One input: text typed, or a key with its modifiers.
struct Input {
  // When this is not empty, Play types it and ignores vk and mods.
  std::string typed;
  USHORT vk = 0;
  USHORT mods = 0;
};
Input T(const std::string& text) { return {text, 0, 0}; }
Input K(USHORT vk, USHORT mods = 0) { return {"", vk, mods}; }
Input S(USHORT vk) { return K(vk, KC_SHIFT); }

class EntryFieldTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    owner_ = WinCreateWindow(HWND_DESKTOP, kClient, "", WS_VISIBLE, 100, 100, 400, 200, NULLHANDLE, HWND_TOP, 0,
                             nullptr, nullptr);
    field_ = Create(ES_MARGIN | ES_AUTOSCROLL, 200);
    WinSetFocus(HWND_DESKTOP, field_);
    Pump();
    // Taking the focus gives EN_SETFOCUS, so the record is emptied after Pump and a test sees just
    // what it causes itself.
    received_.clear();
    vexlor::kernel::ClearRecordedTones();
  }

  // Every field made here has the same id and position, so a test with two of them must tell them
  // apart by window handle.
  HWND Create(ULONG style, SHORT cx, PCSZ text = "") {
    return WinCreateWindow(owner_, WC_ENTRYFIELD, text, WS_VISIBLE | WS_TABSTOP | style, 10, 10, cx, 24, owner_,
                           HWND_TOP, kFieldId, nullptr, nullptr);
  }

  void Play(const std::vector<Input>& inputs) {
    for (const Input& in : inputs) {
      if (!in.typed.empty())
        session_->Type(in.typed);
      else
        session_->Key(in.vk, in.mods);
    }
    Pump();
  }

  // buffer counts the ending NUL, so at most buffer - 1 bytes of text come back. The vector is
  // filled with 'x' instead of zeros so that the NUL has to come from WinQueryWindowText.
  std::string Text(SHORT buffer = 512) const {
    std::vector<char> b(static_cast<size_t>(buffer), 'x');
    WinQueryWindowText(field_, buffer, b.data());
    return b.data();
  }
  // Start and end come packed in the low and high half of the result. They are equal when nothing
  // is selected, and then both give the cursor's offset.
  std::pair<USHORT, USHORT> Selection() const {
    const MRESULT r = WinSendMsg(field_, EM_QUERYSEL, nullptr, nullptr);
    return {SHORT1FROMMR(r), SHORT2FROMMR(r)};
  }
  std::vector<USHORT> Codes() const { return NotifyCodes(field_, kFieldId); }
  // The comparison adds 1 for an EN_CHANGE and 0 for any other code.
  size_t Changes() const {
    size_t n = 0;
    for (USHORT c : Codes()) n += c == EN_CHANGE;
    return n;
  }
  // x in the field of the boundary after `prefix`.
  LONG XAfter(const std::string& prefix) const {
    // Measured before a mark: a line's trailing spaces take no width.
    const std::string marked = prefix + "|";
    const HPS hps = WinGetPS(field_);
    RECTL r{0, 0, 30000, 30000};
    RECTL m{0, 0, 30000, 30000};
    WinDrawText(hps, static_cast<SHORT>(marked.size()), marked.c_str(), &r, 0, 0, DT_LEFT | DT_TOP | DT_QUERYEXTENT);
    WinDrawText(hps, 1, "|", &m, 0, 0, DT_LEFT | DT_TOP | DT_QUERYEXTENT);
    // Takes the mark's own width off again, which leaves the prefix with its trailing spaces. If
    // "ab " and the mark measured 20 and the mark alone 4, 16 would remain and the result would be
    // 3 + 16 = 19.
    r.xRight -= m.xRight - m.xLeft;
    WinReleasePS(hps);
    return 3 + (prefix.empty() ? 0 : r.xRight - r.xLeft);  // inside the border and margin
  }
  // Turns the pixel into a word so that a failed check is readable. Just pure black counts as ink.
  static std::string Ink(display::Pixel p) { return p == 0 ? "ink" : "paper"; }

  HWND owner_ = NULLHANDLE;
  HWND field_ = NULLHANDLE;
};

TEST_F(EntryFieldTest, EditingRules) {
  struct Case {
    const char* name;
    SHORT limit;
    std::vector<Input> inputs;
    std::string text;
    std::pair<USHORT, USHORT> selection;
    // EN_CHANGE notifications over the whole row: typing "abc" and one backspace make 4. Replacing
    // or deleting a selection counts as one change, however many bytes it covers.
    size_t changes;
    // Tones sounded for refused characters: "abcde" against a limit of 3 gives 2, one each for d
    // and e.
    size_t alarms;
  };
  // In the second row "abc" leaves the cursor at 3, two Lefts take it to 1, and X goes in there
  // and moves it to 2. Three typed letters and the X make 4 changes. Keys that have nothing to
  // remove, such as Delete at the end, add neither a change nor an alarm.
  const Case cases[] = {
      {"typing", 32, {T("abc")}, "abc", {3, 3}, 3, 0},
      {"insert in the middle", 32, {T("abc"), K(VK_LEFT), K(VK_LEFT), T("X")}, "aXbc", {2, 2}, 4, 0},
      {"home and end", 32, {T("bc"), K(VK_HOME), T("a"), K(VK_END), T("d")}, "abcd", {4, 4}, 4, 0},
      {"backspace", 32, {T("abc"), K(VK_BACKSPACE)}, "ab", {2, 2}, 4, 0},
      {"backspace at the start", 32, {T("ab"), K(VK_HOME), K(VK_BACKSPACE)}, "ab", {0, 0}, 2, 0},
      {"delete", 32, {T("abc"), K(VK_HOME), K(VK_DELETE)}, "bc", {0, 0}, 4, 0},
      {"delete at the end", 32, {T("ab"), K(VK_DELETE)}, "ab", {2, 2}, 2, 0},
      {"shift selects", 32, {T("abcd"), K(VK_HOME), S(VK_RIGHT), S(VK_RIGHT)}, "abcd", {0, 2}, 4, 0},
      {"typing replaces the selection", 32, {T("abcd"), K(VK_HOME), S(VK_RIGHT), S(VK_RIGHT), T("Z")}, "Zcd",
       {1, 1}, 5, 0},
      {"shift+end then delete", 32, {T("abcd"), K(VK_HOME), K(VK_RIGHT), S(VK_END), K(VK_DELETE)}, "a", {1, 1}, 5, 0},
      {"shift+home then backspace", 32, {T("abcd"), K(VK_LEFT), S(VK_HOME), K(VK_BACKSPACE)}, "d", {0, 0}, 5, 0},
      {"left ends a selection at its start", 32, {T("abcd"), S(VK_LEFT), S(VK_LEFT), K(VK_LEFT)}, "abcd", {2, 2}, 4,
       0},
      {"right ends a selection at its end", 32, {T("abcd"), K(VK_HOME), S(VK_RIGHT), K(VK_RIGHT)}, "abcd", {1, 1}, 4,
       0},
      {"typing past the limit", 3, {T("abcde")}, "abc", {3, 3}, 3, 2},
      {"a full field takes a replacement", 3, {T("abc"), S(VK_LEFT), T("Z")}, "abZ", {3, 3}, 4, 0},
      {"a full field refuses a wider one", 3, {T("abc"), K(VK_HOME), T("Z")}, "abc", {0, 0}, 3, 1},
      {"room again after backspace", 3, {T("abc"), K(VK_BACKSPACE), T("d")}, "abd", {3, 3}, 5, 0},
  };
  for (const Case& c : cases) {
    // The rows share one field, so each begins by emptying it and setting its own limit.
    WinSetWindowText(field_, "");
    WinSendMsg(field_, EM_SETTEXTLIMIT, MPFROMSHORT(static_cast<USHORT>(c.limit)), nullptr);
    Pump();
    // Setting the text can give EN_CHANGE as well; left in the record, it would be added to the
    // row's count.
    received_.clear();
    vexlor::kernel::ClearRecordedTones();
    Play(c.inputs);
    EXPECT_EQ(Text(), c.text) << c.name;
    EXPECT_EQ(Selection(), c.selection) << c.name;
    EXPECT_EQ(Changes(), c.changes) << c.name;
    EXPECT_EQ(vexlor::kernel::RecordedTones().size(), c.alarms) << c.name;
  }
}

TEST_F(EntryFieldTest, NotificationsInOrder) {
  // Gives the focus somewhere else to go. It has the same id as field_, so the loop below compares
  // the handle in mp2.
  const HWND other = Create(0, 100);
  Pump();
  received_.clear();
  WinSetFocus(HWND_DESKTOP, other);
  WinSetFocus(HWND_DESKTOP, field_);
  Pump();
  received_.clear();
  session_->Type("ab");
  session_->Key(VK_LEFT);
  session_->Key(VK_HOME);
  session_->Key(VK_DELETE);
  Pump();
  WinSetFocus(HWND_DESKTOP, owner_);
  Pump();
  std::vector<USHORT> fromField;
  for (const Received& r : Got({WM_CONTROL}))
    if (r.mp2 == field_) fromField.push_back(HIUSHORT(r.mp1));
  // Two typed letters and the Delete make three changes. Left and Home just move the cursor and
  // notify nothing.
  EXPECT_EQ(fromField, (std::vector<USHORT>{EN_CHANGE, EN_CHANGE, EN_CHANGE, EN_KILLFOCUS}));

  received_.clear();
  WinSetFocus(HWND_DESKTOP, field_);
  WinSetWindowText(field_, "new");
  // There is no Pump between the two calls and this check, so both codes are expected without the
  // test running the queue.
  EXPECT_EQ(Codes(), (std::vector<USHORT>{EN_SETFOCUS, EN_CHANGE}));
}

TEST_F(EntryFieldTest, KeysItDoesNotUseGoToTheOwner) {
  for (USHORT vk : {VK_TAB, VK_ENTER, VK_ESC, VK_UP, VK_DOWN}) session_->Key(vk);
  Pump();
  std::vector<USHORT> passed;
  // Each key press is followed by a release, so releases are dropped to leave one entry per key.
  // The virtual key is in the high half of mp2.
  for (const Received& r : Got({WM_CHAR}))
    if (!(LOUSHORT(r.mp1) & KC_KEYUP)) passed.push_back(HIUSHORT(r.mp2));
  EXPECT_EQ(passed, (std::vector<USHORT>{VK_TAB, VK_ENTER, VK_ESC, VK_UP, VK_DOWN}));
  EXPECT_EQ(Text(), "");
}

TEST_F(EntryFieldTest, WindowTextCalls) {
  WinSendMsg(field_, EM_SETTEXTLIMIT, MPFROMSHORT(80), nullptr);
  const std::string eighty(80, 'n');
  WinSetWindowText(field_, eighty.c_str());
  EXPECT_EQ(WinQueryWindowTextLength(field_), 80);
  EXPECT_EQ(Text(80), std::string(79, 'n'));  // the buffer's length holds the NUL
  // Setting the text puts the cursor at the start, not behind the new text.
  EXPECT_EQ(Selection(), (std::pair<USHORT, USHORT>{0, 0}));
  session_->Char('x');
  Pump();
  EXPECT_EQ(Text(), eighty);  // full: nothing more is taken

  WinSetWindowText(field_, std::string(90, 'm').c_str());
  EXPECT_EQ(WinQueryWindowTextLength(field_), 80);  // cut to the limit
  // Lowering the limit also cuts text that is already in the field.
  WinSendMsg(field_, EM_SETTEXTLIMIT, MPFROMSHORT(5), nullptr);
  EXPECT_EQ(Text(), "mmmmm");
  // The text has 35 bytes, so a length of 32 shows that the limit applies to the creation text
  // too.
  const HWND preset = Create(0, 100, "a text longer than thirty-two bytes");
  char buffer[64];
  EXPECT_EQ(WinQueryWindowText(preset, sizeof buffer, buffer), 32);  // the limit a field starts with
}

TEST_F(EntryFieldTest, CursorStepsOverWholeCharacters) {
  WinSetWindowText(field_, "a\xC3\xA9z\xFF");  // "aéz" and a byte that is not UTF-8
  session_->Key(VK_END);
  session_->Key(VK_LEFT);
  Pump();
  // The bytes lie at a = 0, é = 1 and 2, z = 3 and the stray byte = 4, with the end at 5. Left
  // from the end therefore gives 4: a byte that is not valid UTF-8 counts as one character.
  EXPECT_EQ(Selection(), (std::pair<USHORT, USHORT>{4, 4}));
  session_->Key(VK_LEFT);
  session_->Key(VK_LEFT);
  Pump();
  // From 4 the two Lefts go to 3 and then to 1, passing over offset 2, which is in the middle of
  // é.
  EXPECT_EQ(Selection(), (std::pair<USHORT, USHORT>{1, 1}));
  // One Delete must take both bytes of é; removing one would leave broken UTF-8 behind.
  session_->Key(VK_DELETE);
  Pump();
  EXPECT_EQ(Text(), "az\xFF");
  EXPECT_EQ(controls::TypedCharBytes('q'), "q");
  EXPECT_EQ(controls::TypedCharBytes(0x82), "\xC3\xA9");  // code page 850 e acute
  // A value too large for a code page byte is taken as a Unicode code point: the euro sign becomes
  // three UTF-8 bytes.
  EXPECT_EQ(controls::TypedCharBytes(0x20AC), "\xE2\x82\xAC");
}

TEST_F(EntryFieldTest, MousePlacesAndDragSelects) {
  WinSetWindowText(field_, "hello world");
  Pump();
  session_->Click(field_, XAfter("hel"), 12);
  Pump();
  EXPECT_EQ(Selection(), (std::pair<USHORT, USHORT>{3, 3}));
  // The drag starts after 1 byte and ends after the 7 bytes of "hello w", which gives the
  // selection {1, 7}.
  session_->MouseDown(field_, XAfter("h"), 12);
  session_->MouseMove(field_, XAfter("hello w"), 12);
  session_->MouseUp(field_, XAfter("hello w"), 12);
  Pump();
  EXPECT_EQ(Selection(), (std::pair<USHORT, USHORT>{1, 7}));
  // The field must let go of the mouse on release, or later mouse input would still go to it.
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP, FALSE), NULLHANDLE);
  // Offset 8 lies within "world", which runs from 6 to 11, and the double click selects that whole
  // word.
  session_->DoubleClick(field_, XAfter("hello wo"), 12);
  Pump();
  EXPECT_EQ(Selection(), (std::pair<USHORT, USHORT>{6, 11}));
  // A press on a field without the focus takes it.
  WinSetFocus(HWND_DESKTOP, owner_);
  // x = 190 is near the right edge of the 200 wide field, beyond the text, so the cursor goes to
  // the end at 11.
  session_->Click(field_, 190, 12);
  Pump();
  EXPECT_EQ(session_->Focus(), field_);
  EXPECT_EQ(Selection(), (std::pair<USHORT, USHORT>{11, 11}));
}

TEST_F(EntryFieldTest, ClipboardCutCopyPaste) {
  auto& host = session_->Display();
  host.SetClipboardText("");
  session_->Type("abc");
  session_->Key(VK_INSERT, KC_SHIFT);  // paste of nothing
  Pump();
  EXPECT_EQ(Text(), "abc");
  EXPECT_EQ(Changes(), 3u);
  EXPECT_TRUE(vexlor::kernel::RecordedTones().empty());

  // Two steps left from the end at 3 select bytes 1 to 3, the "bc" that is then copied and cut.
  session_->Key(VK_LEFT, KC_SHIFT);
  session_->Key(VK_LEFT, KC_SHIFT);
  session_->Key(VK_INSERT, KC_CTRL);  // copy
  Pump();
  EXPECT_EQ(host.ClipboardText(), "bc");
  session_->Key(VK_DELETE, KC_SHIFT);  // cut
  Pump();
  EXPECT_EQ(Text(), "a");
  host.SetClipboardText("first line\nsecond line");
  session_->Char('v', KC_CTRL);
  Pump();
  // The paste stops at the line break, as the field holds a single line.
  EXPECT_EQ(Text(), "afirst line");
  // A paste longer than the room left takes what fits and sounds the alarm.
  WinSendMsg(field_, EM_SETTEXTLIMIT, MPFROMSHORT(14), nullptr);
  host.SetClipboardText("12345");
  WinSendMsg(field_, EM_PASTE, nullptr, nullptr);
  // "afirst line" has 11 bytes, so a limit of 14 leaves room for 3 of the 5.
  EXPECT_EQ(Text(), "afirst line123");
  // One tone for the whole paste, although two bytes were left out; typing them would have given
  // one each.
  EXPECT_EQ(vexlor::kernel::RecordedTones().size(), 1u);
}

TEST_F(EntryFieldTest, CursorBlinksWhileFocused) {
  WinSetWindowText(field_, "");
  Pump();
  const LONG x = XAfter("");
  // Reads the pixel again at every call. In an empty field x is 3, just inside the border and
  // margin, so no letter can be mistaken for the cursor.
  auto cursorPixel = [&] { return session_->PixelAt(field_, x, 12); };
  EXPECT_EQ(Ink(cursorPixel()), "ink");
  const auto rate = static_cast<unsigned>(WinQuerySysValue(HWND_DESKTOP, SV_CURSORRATE));
  // Waiting one blink period flips the cursor: ink, then paper, then ink again.
  session_->Wait(rate);
  Pump();
  EXPECT_EQ(Ink(cursorPixel()), "paper");
  session_->Wait(rate);
  Pump();
  EXPECT_EQ(Ink(cursorPixel()), "ink");
  WinSetFocus(HWND_DESKTOP, owner_);
  Pump();
  EXPECT_EQ(Ink(cursorPixel()), "paper");
  // Paper right after the focus has gone could also be the dark half of a blink; another period
  // shows that the cursor stays away.
  session_->Wait(rate);
  Pump();
  EXPECT_EQ(Ink(cursorPixel()), "paper");
}

TEST_F(EntryFieldTest, TheViewFollowsTheCursor) {
  // ES_AUTOSCROLL scrolls just enough: moving left past the first
  // character shown puts the cursor at the left edge; without it the text
  // jumps by a third of the field, so more shows before the cursor.
  const ULONG styles[] = {ES_MARGIN | ES_AUTOSCROLL, ES_MARGIN};
  for (ULONG style : styles) {
    const HWND narrow = Create(style, 60);
    // The sentence has 43 bytes and would be cut at the starting limit of 32.
    WinSendMsg(narrow, EM_SETTEXTLIMIT, MPFROMSHORT(60), nullptr);
    WinSetFocus(HWND_DESKTOP, narrow);
    Pump();
    session_->Type("the quick brown fox jumps over the lazy dog");
    Pump();
    auto firstChar = [&] { return SHORT1FROMMR(WinSendMsg(narrow, EM_QUERYFIRSTCHAR, nullptr, nullptr)); };
    EXPECT_GT(firstChar(), 0) << style;
    for (int i = 0; i < 30; ++i) session_->Key(VK_LEFT);
    Pump();
    const USHORT cursor = SHORT1FROMMR(WinSendMsg(narrow, EM_QUERYSEL, nullptr, nullptr));
    // Each Left moves one byte in this ASCII text, so 30 of them from the end at 43 give 13. Both
    // checks below depend on this being so.
    ASSERT_EQ(cursor, 43 - 30);
    if (style & ES_AUTOSCROLL)
      EXPECT_EQ(firstChar(), cursor);
    else
      EXPECT_LT(firstChar(), cursor);
    session_->Key(VK_HOME);
    Pump();
    EXPECT_EQ(firstChar(), 0) << style;
    WinDestroyWindow(narrow);
  }
}

TEST_F(EntryFieldTest, DisabledFieldTakesNothing) {
  WinSetWindowText(field_, "kept");
  WinEnableWindow(field_, FALSE);
  Pump();
  // Drops the EN_CHANGE from setting "kept", so that the count below covers just the refused
  // input.
  received_.clear();
  session_->Type("xyz");
  session_->Key(VK_BACKSPACE);
  Pump();
  EXPECT_EQ(Text(), "kept");
  EXPECT_EQ(Changes(), 0u);
  // Greyed: the dialog background instead of the white of an editable text.
  EXPECT_NE(session_->PixelAt(field_, 100, 4), 0xFFFFFFu);
  WinEnableWindow(field_, TRUE);
  Pump();
  // The same point, away from the short text, turns white again, so the grey came from the
  // disabled state and not from the spot chosen.
  EXPECT_EQ(session_->PixelAt(field_, 100, 4), 0xFFFFFFu);
}

}  // namespace
}  // namespace ctltest
