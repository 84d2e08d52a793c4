// The colouring by byte class in the running program: off by default,
// each byte's hex pair and character in its class's colour once on, and
// the colours chosen in their dialog, kept in the profile.
#include "engine/dump_layout.h"
#include "prefs/byte_class_prefs.h"
#include "program_fixture.h"
#include "resources/charset_ids.h"

namespace {

// Ink of colour c in the cell (over the white background).
bool InkIn(driver::Probe& p, const RECTL& cell, COLOR c) {
  for (LONG y = cell.yBottom; y < cell.yTop; ++y)
    for (LONG x = cell.xLeft; x < cell.xRight; ++x)
      if (IsInkOf(p.PixelAt(shell.hwndClient, x, y), Rgb(c), Rgb(CLR_WHITE))) return true;
  return false;
}

TEST_F(ProgramTest, ByteClassesColourTheHexAndTheCharacters) {
  // The cursor stands on the first byte: the classes are looked at after it.
  const std::string file = MakeFile("classes.bin", std::string("A\0A\x01\xFF", 5));
  Run({file}, {[&](driver::Probe& p) {
                 EXPECT_FALSE(byteClassPrefs.on);
                 WinSendMsg(shell.hwndClient, WM_COMMAND, MPFROMSHORT(IDM_BYTECLASSES), nullptr);
                 WinUpdateWindow(shell.hwndClient);
                 // NUL dark grey, "A" dark cyan, 01 dark pink, FF brown.
                 const COLOR expected[] = {CLR_DARKGRAY, CLR_DARKCYAN, CLR_DARKPINK, CLR_BROWN};
                 for (int b = 0; b < 4; ++b) {
                   EXPECT_TRUE(InkIn(p, CellRect(kNarrowLayout.HexCell(b + 1), 0), expected[b])) << b;
                   EXPECT_TRUE(InkIn(p, CellRect(kNarrowLayout.CharCell(b + 1), 0), expected[b])) << b;
                 }
                 WinPostMsg(shell.hwndClient, WM_COMMAND, MPFROMSHORT(IDM_BYTECLASSCOLORS), nullptr);
                 Nudge(p);
               },
               [&](driver::Probe& p) {
                 // NUL bytes in red: the first class, the colour "Red".
                 const HWND classes = p.FindWindow({.id = ID_BYTECLASS_LIST});
                 const HWND colors = p.FindWindow({.id = ID_BYTECLASS_COLORS});
                 ASSERT_NE(classes, NULLHANDLE);
                 ASSERT_NE(colors, NULLHANDLE);
                 EXPECT_EQ(SHORT1FROMMR(WinSendMsg(colors, LM_QUERYSELECTION, MPFROMSHORT(0xFFFF), nullptr)), 13);
                 WinSendMsg(colors, LM_SELECTITEM, MPFROMSHORT(4), MPFROMSHORT(TRUE));
                 p.Key(VK_NEWLINE);
               },
               [&](driver::Probe& p) {
                 EXPECT_EQ(byteClassPrefs.colors[0], 4);
                 WinUpdateWindow(shell.hwndClient);
                 EXPECT_TRUE(InkIn(p, CellRect(kNarrowLayout.HexCell(1), 0), CLR_RED));
                 Nudge(p);
               }});
  std::ifstream in(home_.config() / "vexlor" / "profile.ini");
  const std::string profile(std::istreambuf_iterator<char>(in), {});
  EXPECT_NE(profile.find("on=1 colors=4,9,11,7,15"), std::string::npos) << profile;
}

}  // namespace
