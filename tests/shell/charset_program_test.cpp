// The character column in another set in the running program: the hex
// column stays as the dump's own column draws it while the character
// cells change, the choice is kept in the profile, and Find, Copy as Text
// and the printout follow the set.
#include "engine/byte_source.h"
#include "engine/charset_choice.h"
#include "engine/dump_line.h"
#include "program_fixture.h"
#include "resources/charset_ids.h"
#include "resources/edit_ids.h"
#include "shell/edit_state.h"
#include "shell/find_dlg.h"

namespace {

// "naïve café —" and more, in UTF-8, over several lines, so characters of
// several bytes cross the lines' edges.
std::string Utf8Text() {
  std::string s;
  for (int i = 0; i < 6; ++i) s += "na\xC3\xAFve caf\xC3\xA9 \xE2\x80\x94 ";
  return s;
}

class CharsetTest : public ProgramTest {
 protected:
  void UseCharset(const char* word) const {
    home_.Write("config/vexlor/profile.ini",
                std::string("[Vexlor]\nView = \"inspector=hidden order=little charset=") + word + "\"\n");
  }
  // The pixels of cells [first, first + count) of `rows` view rows.
  static std::vector<display::Pixel> Cells(driver::Probe& p, int first, int count, int rows) {
    std::vector<display::Pixel> pixels;
    for (int row = 0; row < rows; ++row) {
      const RECTL left = CellRect(first, row), right = CellRect(first + count - 1, row);
      for (LONG y = left.yBottom; y < left.yTop; ++y)
        for (LONG x = left.xLeft; x < right.xRight; ++x) pixels.push_back(p.PixelAt(shell.hwndClient, x, y));
    }
    return pixels;
  }
};

TEST_F(CharsetTest, TheHexColumnStaysAndTheCharacterCellsFollowTheSet) {
  const std::string file = MakeFile("utf8.bin", Utf8Text());
  constexpr int kRows = 6;
  const int hexFirst = kNarrowLayout.hexStart, hexCells = kNarrowLayout.charStart - kNarrowLayout.hexStart;
  std::vector<display::Pixel> asciiHex, asciiChars;
  Run({file}, {[&](driver::Probe& p) {
        asciiHex = Cells(p, hexFirst, hexCells, kRows);
        asciiChars = Cells(p, kNarrowLayout.charStart, 16, kRows);
        Nudge(p);
      }});
  UseCharset("utf-8");
  Run({file}, {[&](driver::Probe& p) {
        EXPECT_EQ(charsetChoice.set, Charset::Utf8);
        // Every line's hex pairs as the dump's own column draws them: each
        // line read where it starts, whatever the character cells read.
        EXPECT_EQ(Cells(p, hexFirst, hexCells, kRows), asciiHex);
        EXPECT_NE(Cells(p, kNarrowLayout.charStart, 16, kRows), asciiChars);
        EXPECT_NE(p.Text(editState.hwndStatus).find("UTF-8"), std::string::npos);
        Nudge(p);
      }});
}

// A character of two bytes at cell 15, split onto the next line: UTF-8
// draws "é" in that cell and "·" in the next line's first, pixel for pixel
// as Latin-1 draws the one byte of each.
TEST_F(CharsetTest, ACharacterSplitOntoTheNextLineDrawsAsItsGlyphAndTheMark) {
  std::string utf8(15, 'a');
  utf8 += "\xC3\xA9";
  utf8 += std::string(15, 'b');
  std::string latin1(15, 'a');
  latin1 += "\xE9\xB7";
  latin1 += std::string(15, 'b');
  const int cell15 = kNarrowLayout.CharCell(15), cell0 = kNarrowLayout.CharCell(0);
  std::vector<display::Pixel> e, mark;
  UseCharset("latin1");
  Run({MakeFile("latin1.bin", latin1)}, {[&](driver::Probe& p) {
        p.Key(VK_END, KC_CTRL);  // the cursor away from the cells looked at
      },
      [&](driver::Probe& p) {
        e = Cells(p, cell15, 1, 1);
        mark = Cells(p, cell0, 1, 2);
        Nudge(p);
      }});
  UseCharset("utf-8");
  Run({MakeFile("utf8.bin", utf8)}, {[&](driver::Probe& p) { p.Key(VK_END, KC_CTRL); },
                                     [&](driver::Probe& p) {
                                       EXPECT_EQ(Cells(p, cell15, 1, 1), e);
                                       EXPECT_EQ(Cells(p, cell0, 1, 2), mark);
                                       Nudge(p);
                                     }});
}

// The kernel reads of the shown file, counted while a CountedReads lives.
class CountedReads {
 public:
  CountedReads() : previous_(shownBytes.UseReads(&kReads)) { Count() = 0; }
  ~CountedReads() { shownBytes.UseReads(previous_); }
  CountedReads(const CountedReads&) = delete;
  CountedReads& operator=(const CountedReads&) = delete;
  static int& Count() {
    static int count = 0;
    return count;
  }

 private:
  static USHORT Read(HFILE file, PVOID out, USHORT count, PUSHORT got) {
    ++Count();
    return DosRead(file, out, count, got);
  }
  static USHORT ReadAt(HFILE file, LONGLONG at, PVOID out, ULONG count, PULONG got) {
    ++Count();
    return DosReadAt(file, at, out, count, got);
  }
  static constexpr FileReads kReads{&DosChgFilePtrL, &Read, &ReadAt, &DosQFileInfo, &DosQueryFileData};
  const FileReads* previous_;
};

// A repaint of the whole view reads its lines, with the bytes around them
// that a set of several bytes a character needs, in one read however many
// lines it shows.
TEST_F(CharsetTest, ARepaintReadsTheViewsLinesWithTheirContextAtOnce) {
  std::string text;
  while (text.size() < 4096) text += Utf8Text();
  const std::string file = MakeFile("utf8.bin", text);
  for (const char* set : {"utf-8", "utf-16le", "latin1"}) {
    SCOPED_TRACE(set);
    UseCharset(set);
    Run({file}, {[&](driver::Probe& p) {
          ASSERT_GT(viewState.areaHeight / viewState.lineHeight, 10);
          int reads = 0;
          {
            const CountedReads counted;
            WinInvalidateRect(shell.hwndClient, nullptr, FALSE);
            WinUpdateWindow(shell.hwndClient);
            reads = CountedReads::Count();
          }
          EXPECT_EQ(reads, 1);
          Nudge(p);
        }});
  }
}

TEST_F(CharsetTest, TheDialogChoosesAndTheProfileKeepsIt) {
  const std::string file = MakeFile("ebcdic.bin", "\xC8\xC5\xD3\xD3\xD6");
  Run({file}, {[&](driver::Probe& p) {
                 WinPostMsg(shell.hwndClient, WM_COMMAND, MPFROMSHORT(IDM_CHARSET), nullptr);
                 Nudge(p);
               },
               [&](driver::Probe& p) {
                 const HWND list = p.FindWindow({.id = ID_CHARSET_LIST});
                 ASSERT_NE(list, NULLHANDLE);
                 EXPECT_EQ(SHORT1FROMMR(WinSendMsg(list, LM_QUERYITEMCOUNT, nullptr, nullptr)),
                           static_cast<SHORT>(kCharsetCount));
                 WinSendMsg(list, LM_SELECTITEM, MPFROMSHORT(static_cast<USHORT>(Charset::Ebcdic037)), MPFROMSHORT(TRUE));
                 p.Key(VK_NEWLINE);
               },
               [&](driver::Probe& p) {
                 EXPECT_EQ(charsetChoice.set, Charset::Ebcdic037);
                 // Copy as Text gives the text the set reads.
                 p.Key(VK_END, KC_SHIFT | KC_CTRL);
               },
               [&](driver::Probe& p) {
                 WinSendMsg(shell.hwndClient, WM_COMMAND, MPFROMSHORT(IDM_COPYTEXT), nullptr);
                 EXPECT_EQ(p.Display().ClipboardText(), "HELLO");
                 Nudge(p);
               }});
  std::ifstream in(home_.config() / "vexlor" / "profile.ini");
  const std::string profile(std::istreambuf_iterator<char>(in), {});
  EXPECT_NE(profile.find("charset=cp037"), std::string::npos) << profile;
}

TEST_F(CharsetTest, FindLooksForTheTextAsTheSetStoresIt) {
  const struct {
    Charset set;
    const char* text;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {Charset::Latin1, "\xC3\xA9", {0xE9}},
      {Charset::Utf8, "\xC3\xA9", {0xC3, 0xA9}},
      {Charset::Utf16LE, "\xC3\xA9", {0xE9, 0x00}},
      {Charset::Utf16BE, "\xC3\xA9", {0x00, 0xE9}},
      {Charset::Ebcdic037, "HI", {0xC8, 0xC9}},
  };
  for (const auto& c : cases) {
    charsetChoice.set = c.set;
    const ParsedPattern parsed = PatternOf(FindChoices{c.text, false, false, false});
    EXPECT_TRUE(parsed.error.empty()) << CharsetName(c.set);
    EXPECT_EQ(parsed.pattern.bytes, c.bytes) << CharsetName(c.set);
  }
  charsetChoice.set = Charset::Cp437;
  EXPECT_FALSE(PatternOf(FindChoices{"\xE2\x82\xAC", false, false, false}).error.empty());  // no euro in 437
  charsetChoice = CharsetChoice{};
}

}  // namespace
