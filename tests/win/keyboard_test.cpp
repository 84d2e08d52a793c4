// Host key and text events become WM_CHAR for the focus window.
#include "tests/fixtures/named_cases.h"
#include "tests/win/win_fixture.h"

namespace wintest {
namespace {

// The parts of one WM_CHAR that the tests compare. The flags are the low half of mp1 and the scan
// code its top byte; mp2 holds the character in its low half and the virtual key in its high half.
// The repeat count is not kept.
struct Char {
  USHORT flags;
  UCHAR scan;
  USHORT ch;
  USHORT vk;
  bool operator==(const Char&) const = default;
};

// The scan code is widened to int because a UCHAR would print as a character. The stream is set
// back to decimal at the end, since std::hex would otherwise stick to whatever is printed next.
std::ostream& operator<<(std::ostream& os, const Char& c) {
  return os << "{flags 0x" << std::hex << c.flags << " scan 0x" << int{c.scan} << " char 0x" << c.ch << " vk 0x"
            << c.vk << std::dec << "}";
}

// input plays the host's side, and expected is the complete list of WM_CHAR messages in order, so
// a message too many fails as well as a missing one.
struct KeyCase {
  const char* name;
  std::function<void(driver::Probe&)> input;
  std::vector<Char> expected;
};

// Google Test calls this to print a parameter; without it the failure text would show the struct's
// raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeyboardTest : public WinTest, public ::testing::WithParamInterface<KeyCase> {
 protected:
  std::vector<Char> Chars(HWND w) const {
    std::vector<Char> out;
    for (const Logged& l : log_)
      if (l.hwnd == w && l.msg == WM_CHAR)
        out.push_back({SHORT1FROMMP(l.mp1), CHAR4FROMMP(l.mp1), SHORT1FROMMP(l.mp2), SHORT2FROMMP(l.mp2)});
    return out;
  }
};

TEST_P(KeyboardTest, TranslatesToWmChar) {
  // The second window is there to show that no key goes astray: it must end the test without a
  // single WM_CHAR.
  HWND other = TopLevel(100, 0, 10, 10);
  HWND w = TopLevel(0, 0, 10, 10);
  WinSetFocus(HWND_DESKTOP, w);
  // Messages from creating the windows and setting the focus are delivered and dropped first, so
  // the log holds only what the case's input causes.
  Pump();
  ClearLog();
  GetParam().input(*session_);
  Pump();
  EXPECT_EQ(Chars(w), GetParam().expected) << GetParam().name;
  EXPECT_TRUE(Chars(other).empty());
}

// A text event of its own, with no key. Pushed right after a key event it supplies that key's
// character, and with no key before it, it gives characters with scan code 0.
display::Event Text(const std::string& s) {
  display::Event e;
  e.type = display::Event::Type::Text;
  e.text = s;
  return e;
}

// Alt as the host reports it when a window gains the focus with Alt held.
display::Event AltHeldAtFocus() {
  display::Event e;
  e.type = display::Event::Type::Key;
  e.virtualKey = VK_ALT;
  e.scanCode = 0x38;
  // This mark is what keeps the later release from counting as a lone Alt, since the press may
  // have belonged to something done in another window.
  e.heldAtFocus = true;
  return e;
}

// Short names for the flags, so that each expected message in the table fits on a line.
constexpr USHORT SC = KC_SCANCODE, VK = KC_VIRTUALKEY, CH = KC_CHAR, UP = KC_KEYUP;

INSTANTIATE_TEST_SUITE_P(
    Table, KeyboardTest,
    ::testing::Values(
        KeyCase{"letter with its text", [](driver::Probe& p) { p.Char('a'); },
                {{SC | CH, 0x1E, 'a', 0}, {SC | UP, 0x1E, 0, 0}}},
        KeyCase{"shifted letter", [](driver::Probe& p) { p.Char('A'); },
                {{SC | CH | KC_SHIFT, 0x1E, 'A', 0}, {SC | UP | KC_SHIFT, 0x1E, 0, 0}}},
        KeyCase{"Ctrl+O keeps its letter", [](driver::Probe& p) { p.Char('o', KC_CTRL); },
                {{SC | CH | KC_CTRL, 0x18, 'o', 0}, {SC | UP | KC_CTRL, 0x18, 0, 0}}},
        KeyCase{"cursor key", [](driver::Probe& p) { p.Key(VK_LEFT); },
                {{SC | VK, 0x4B, 0, VK_LEFT}, {SC | VK | UP, 0x4B, 0, VK_LEFT}}},
        KeyCase{"Enter gives its character", [](driver::Probe& p) { p.KeyDown(VK_ENTER); },
                {{SC | VK | CH, 0x1C, '\r', VK_ENTER}}},
        KeyCase{"space merges key and text", [](driver::Probe& p) { p.KeyDown(VK_SPACE); },
                {{SC | VK | CH, 0x39, ' ', VK_SPACE}}},
        KeyCase{"held key repeats", [](driver::Probe& p) { p.KeyDown(VK_DOWN, 0, true); },
                {{SC | VK | KC_PREVDOWN, 0x50, 0, VK_DOWN}}},
        KeyCase{"F1 with Shift", [](driver::Probe& p) { p.KeyDown(VK_F1, KC_SHIFT); },
                {{SC | VK | KC_SHIFT, 0x3B, 0, VK_F1}}},
        KeyCase{"Alt alone", [](driver::Probe& p) { p.Key(VK_ALT); },
                {{SC | VK, 0x38, 0, VK_ALT}, {SC | VK | UP | KC_LONEKEY, 0x38, 0, VK_ALT}}},
        KeyCase{"Alt with another key is not alone",
                [](driver::Probe& p) {
                  p.KeyDown(VK_ALT);
                  // F4 comes between Alt's press and its release, so the release must not carry
                  // KC_LONEKEY.
                  p.KeyDown(VK_F4, KC_ALT);
                  p.KeyUp(VK_ALT);
                },
                {{SC | VK, 0x38, 0, VK_ALT}, {SC | VK | KC_ALT, 0x3E, 0, VK_F4}, {SC | VK | UP, 0x38, 0, VK_ALT}}},
        KeyCase{"Alt held as a host window gains the focus is not alone",
                [](driver::Probe& p) {
                  // The press still gives its WM_CHAR like any other; only the release differs, by
                  // lacking KC_LONEKEY.
                  p.Display().PushEvent(AltHeldAtFocus());
                  p.KeyUp(VK_ALT);
                },
                {{SC | VK, 0x38, 0, VK_ALT}, {SC | VK | UP, 0x38, 0, VK_ALT}}},
        KeyCase{"Alt alone after other input since the focus came",
                [](driver::Probe& p) {
                  // One ordinary key is enough to get back to the normal rule, so the Alt press
                  // and release that follow count as alone again.
                  p.Key(VK_LEFT);
                  p.Key(VK_ALT);
                },
                {{SC | VK, 0x4B, 0, VK_LEFT},
                 {SC | VK | UP, 0x4B, 0, VK_LEFT},
                 {SC | VK, 0x38, 0, VK_ALT},
                 {SC | VK | UP | KC_LONEKEY, 0x38, 0, VK_ALT}}},
        KeyCase{"AltGr: text typed with Alt held is a plain character",
                [](driver::Probe& p) {
                  // The key says 'q' with Alt and Ctrl, the text says '@'. Both are queued before
                  // anything is pumped, so they merge into one message, which takes its character
                  // from the text and drops both modifiers.
                  display::Event key;
                  key.type = display::Event::Type::Key;
                  key.scanCode = 0x10;
                  key.character = 'q';
                  key.modifiers = display::kModAlt | display::kModCtrl;
                  p.Display().PushEvent(key);
                  p.Display().PushEvent(Text("@"));
                },
                {{SC | CH, 0x10, '@', 0}}},
        KeyCase{"Alt+F whose text comes only after the key was taken",
                [](driver::Probe& p) {
                  display::Event key;
                  key.type = display::Event::Type::Key;
                  key.scanCode = 0x21;
                  key.character = 'f';
                  key.modifiers = display::kModAlt;
                  p.Display().PushEvent(key);
                  // Pumping here sends the WM_CHAR for Alt+F before its text exists. The late "f"
                  // must then be swallowed, not delivered as a second character. PumpUntilIdle is
                  // called through driver::Session, so the case relies on the test body passing
                  // its session as the probe.
                  static_cast<driver::Session&>(p).PumpUntilIdle();
                  p.Display().PushEvent(Text("f"));
                },
                {{SC | CH | KC_ALT, 0x21, 'f', 0}}},
        KeyCase{"text without a key, in code page 850",
                [](driver::Probe& p) { p.Display().PushEvent(Text("\xC3\xA9x")); },
                {{CH, 0, 0x82, 0}, {CH, 0, 'x', 0}}}),
    vexlor::testing::NameOfCase());

TEST_F(WinTest, KeysGoToTheFocusWindowWhateverHostWindowHasTheHostFocus) {
  HWND a = TopLevel(0, 0, 10, 10);
  HWND b = TopLevel(50, 0, 10, 10);
  WinSetFocus(HWND_DESKTOP, a);
  // The host focus moves to b's window while the focus set by WinSetFocus stays with a. Keys have
  // to follow the latter.
  display::Event gained;
  gained.type = display::Event::Type::FocusGained;
  gained.window = session_->Host(b)->Id();
  session_->Display().PushEvent(gained);
  session_->Key(VK_HOME);
  Pump();
  // One Key call is a press and a release, hence two messages.
  EXPECT_EQ(MessagesFor(a, {WM_CHAR}).size(), 2u);
  EXPECT_TRUE(MessagesFor(b, {WM_CHAR}).empty());
}

}  // namespace
}  // namespace wintest
