// Find a value in the running program (headless): the Find dialog's third
// kind with its sizes, stored in the value inspector's byte order, found by
// Find, Find Next and Find Previous; a number that does not fit is refused
// and the dialog stays.
#include <string>
#include <vector>

#include "resources/edit_ids.h"
#include "resources/find_ids.h"
#include "shell/edit_state.h"
#include "shell/find_all_window.h"
#include "shell/inspector_state.h"
#include "shell/program_fixture.h"

namespace {

// The tests search one small file whose values are placed so that each byte order matches at its
// own offsets, which lets the cursor tell which order a search used. Steps run in sequence, and
// the cursor, the last search and the dialog's choices carry over from one to the next, so moving
// a step changes what later ones find. The byte order is not chosen in the dialog: it comes from
// inspectorState, which the first test changes halfway.
uint64_t Cursor() { return CursorOffset(viewState); }

bool IsChecked(HWND dlg, USHORT id) {
  return SHORT1FROMMR(WinSendDlgItemMsg(dlg, id, BM_QUERYCHECK, nullptr, nullptr)) != 0;
}

// WinSendMsg returns only once the button has handled the click, so the next line can count on its
// effect.
void Click(HWND dlg, USHORT id) { WinSendMsg(WinWindowFromID(dlg, id), BM_CLICK, nullptr, nullptr); }

// 1234 as 16 bits: D2 04 at 0x30 and 0x90 (little-endian), 04 D2 at 0x60
// (big-endian); -2.5 as float32 big-endian at 0xA1.
std::string ValueBytes() {
  std::string bytes(0x100, '\0');
  bytes.replace(0x30, 2, "\xD2\x04");
  bytes.replace(0x60, 2, "\x04\xD2");
  bytes.replace(0x90, 2, "\xD2\x04");
  // The length is given because the value holds zero bytes, at which a plain literal would be cut
  // to two. -2.5 is -1.25 * 2, so the sign bit, exponent 128 and fraction .25 give C0 20 00 00.
  bytes.replace(0xA1, 4, std::string("\xC0\x20\x00\x00", 4));
  return bytes;
}

TEST_F(ProgramTest, FindAValueInTheInspectorsOrder) {
  const std::string file = MakeFile("values.bin", ValueBytes());
  Run({file}, {
      [](driver::Probe& p) { p.Char('f', KC_CTRL); },
      [](driver::Probe& p) {
        const HWND dlg = Dialog(p, "Find");
        ASSERT_NE(dlg, NULLHANDLE);
        EXPECT_FALSE(p.Enabled(WinWindowFromID(dlg, ID_FIND_INT16))) << "sizes are for values only";
        p.Char('v', KC_ALT);  // Value
      },
      [](driver::Probe& p) {
        const HWND dlg = Dialog(p, "Find");
        EXPECT_TRUE(IsChecked(dlg, ID_FIND_VALUE));
        EXPECT_TRUE(IsChecked(dlg, ID_FIND_INT32)) << "32 bits at first";
        EXPECT_TRUE(p.Enabled(WinWindowFromID(dlg, ID_FIND_INT16)));
        EXPECT_FALSE(p.Enabled(WinWindowFromID(dlg, ID_FIND_CASE))) << "no letter case in a number";
        EXPECT_EQ(p.Text(WinWindowFromID(dlg, ID_FIND_ORDER)), "Order: little-endian");
        Click(dlg, ID_FIND_INT16);
        WinSetWindowText(WinWindowFromID(dlg, ID_FIND_PATTERN), "70000");
        p.Key(VK_NEWLINE);
      },
      [](driver::Probe& p) {
        // The range joins signed and unsigned 16 bits, from -32,768 up to 65,535; 70000 lies above
        // both.
        EXPECT_NE(MessageBoxWith(p, "The value does not fit 16 bits: it must lie from -32,768 to 65,535."), NULLHANDLE);
        p.Key(VK_NEWLINE);
      },
      [](driver::Probe& p) {
        const HWND dlg = Dialog(p, "Find");
        ASSERT_NE(dlg, NULLHANDLE) << "the dialog stays for another try";
        // Hexadecimal is taken too: 0x4D2 is 1234, stored little-endian as D2 04.
        WinSetWindowText(WinWindowFromID(dlg, ID_FIND_PATTERN), "0x4D2");
        p.Key(VK_NEWLINE);
      },
      [](driver::Probe& p) {
        EXPECT_EQ(Dialog(p, "Find"), NULLHANDLE);
        EXPECT_EQ(Cursor(), 0x30u);
        // The anchor is the last byte of the match, inclusive: 0x30 + 2 - 1 = 0x31.
        EXPECT_EQ(editState.selection.anchor, 0x31u) << "both bytes selected";
        EXPECT_TRUE(editState.find.value);
        EXPECT_EQ(editState.find.valueKind, ValueKind::Int16);
        p.Char('g', KC_CTRL);  // Find Next: the little-endian one further on
      },
      [](driver::Probe& p) {
        EXPECT_EQ(Cursor(), 0x90u);
        // The repeat must encode the value anew in the current order: backward from 0x90, 04 D2 is
        // met at 0x60, while the old D2 04 would give 0x30.
        inspectorState.prefs.bigEndian = true;  // as the inspector's order key sets it
        p.Char('G', KC_CTRL);                     // Find Previous, now big-endian
      },
      [](driver::Probe& p) {
        EXPECT_EQ(Cursor(), 0x60u);
        p.Char('f', KC_CTRL);
      },
      [](driver::Probe& p) {
        const HWND dlg = Dialog(p, "Find");
        EXPECT_TRUE(IsChecked(dlg, ID_FIND_VALUE)) << "the last choices kept";
        EXPECT_TRUE(IsChecked(dlg, ID_FIND_INT16));
        EXPECT_EQ(p.Text(WinWindowFromID(dlg, ID_FIND_ORDER)), "Order: big-endian");
        p.Char('l', KC_ALT);  // float32
      },
      [](driver::Probe& p) {
        const HWND dlg = Dialog(p, "Find");
        EXPECT_TRUE(IsChecked(dlg, ID_FIND_FLOAT32));
        WinSetWindowText(WinWindowFromID(dlg, ID_FIND_PATTERN), "-2.5");
        p.Key(VK_NEWLINE);
      },
      [](driver::Probe& p) {
        // The order is still big-endian, and the search runs forward from 0x60. The match starts
        // at an odd offset, so values are found unaligned.
        EXPECT_EQ(Cursor(), 0xA1u);
        EXPECT_EQ(editState.selection.anchor, 0xA4u);
        p.Char('f', KC_CTRL);
      },
      [](driver::Probe& p) {
        const HWND dlg = Dialog(p, "Find");
        // Only the text is set, as float32 is kept from the last search. 7 is 40 E0 00 00 in this
        // order, which the file does not hold.
        WinSetWindowText(WinWindowFromID(dlg, ID_FIND_PATTERN), "7");
        p.Key(VK_NEWLINE);
      },
      [](driver::Probe& p) {
        EXPECT_NE(MessageBoxWith(p, "Not found: 7 (float32, big-endian)"), NULLHANDLE);
        p.Key(VK_NEWLINE);
      },
      [](driver::Probe& p) {
        // The dialog is still open after the message, so the kind can be switched back in it.
        p.Char('t', KC_ALT);  // Text again: no size
      },
      [](driver::Probe& p) {
        const HWND dlg = Dialog(p, "Find");
        EXPECT_FALSE(p.Enabled(WinWindowFromID(dlg, ID_FIND_FLOAT32)));
        EXPECT_TRUE(p.Enabled(WinWindowFromID(dlg, ID_FIND_CASE)));
        p.Key(VK_ESC);
      },
      [](driver::Probe& p) { Nudge(p); },
  });
}

TEST_F(ProgramTest, FindAllListsEveryPlaceOfAValue) {
  const std::string file = MakeFile("values.bin", ValueBytes());
  Run({file}, {
      [](driver::Probe& p) { p.Char('f', KC_CTRL); },
      [](driver::Probe& p) {
        const HWND dlg = Dialog(p, "Find");
        Click(dlg, ID_FIND_VALUE);
        // Value has to be chosen first, since the sizes are disabled for the other kinds.
        Click(dlg, ID_FIND_INT16);
        WinSetWindowText(WinWindowFromID(dlg, ID_FIND_PATTERN), "1234");
        p.Char('a', KC_ALT);  // Find All
      },
      [](driver::Probe& p) {
        ASSERT_NE(findAll.frame, NULLHANDLE);
        // The bytes 04 D2 at 0x60 are 1234 only in the other order, so they are left out.
        EXPECT_EQ(findAll.offsets, (std::vector<uint64_t>{0x30, 0x90})) << "little-endian only";
        EXPECT_EQ(p.Host(findAll.frame)->Spec().title, "Find All: 2 matches for 1234 (16 bits, little-endian)");
        Nudge(p);
      },
  });
}

}  // namespace
