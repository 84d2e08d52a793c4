// What the copies put on the clipboard and what the status line says, and
// which lines a change of the selection repaints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/copy_format.h"
#include "engine/selection.h"
#include "engine/status_text.h"

namespace {

// Byte i holds i modulo 256, so the expected hex can be written down by counting, and a lost or
// swapped byte shows at once.
std::vector<uint8_t> Counting(size_t n) {
  std::vector<uint8_t> out(n);
  for (size_t i = 0; i < n; ++i) out[i] = static_cast<uint8_t>(i);
  return out;
}

TEST(CopyFormat, HexPairsSixteenToALine) {
  struct Case {
    std::vector<uint8_t> bytes;
    std::string hex;
  };
  // The cases of 16 and 17 bytes sit on either side of the line break. The newline takes the place
  // of the blank between two pairs, and nothing follows the last pair, so one byte gives "7F" and
  // no bytes give an empty string.
  const Case cases[] = {
      {{0x7F}, "7F"},
      {{0x00, 0xAB, 0x10, 0xFF}, "00 AB 10 FF"},
      {Counting(16), "00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F"},
      {Counting(17), "00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F\n10"},
      {{}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(BytesAsHex(c.bytes), c.hex);
  // Two digits and one separator for each byte, less the separator after the last: 48 * 3 - 1 =
  // 143. The sum holds across three lines because a newline is as long as the blank it replaces.
  EXPECT_EQ(BytesAsHex(Counting(48)).size(), 48u * 3 - 1);
}

TEST(CopyFormat, TextAsTheDumpShowsIt) {
  // Blank and '~' are the two ends of printable ASCII and stay. 0x1F and 0x7F lie just outside
  // them and become dots, as do 0x00, 0x80 and 0xFF. The last dot is a real one, which the text
  // can't tell from the others.
  const std::vector<uint8_t> bytes = {'H', 'i', 0x00, ' ', '~', 0x7F, 0x1F, 0x80, 0xFF, '.'};
  EXPECT_EQ(BytesAsText(bytes), "Hi. ~.....");
}

// The bytes are those from the cursor on, up to eight. The two strings are the expected first and
// second lines; the third is empty in each case, so it has no field.
struct StatusCase {
  uint64_t cursor;
  uint64_t size;
  std::vector<uint8_t> bytes;
  std::string first;
  std::string second;
};

// Fields are separated by tabs; the values the bytes have no room for are
// left out, and none at all where fewer than two bytes are left.
TEST(StatusText, TheCursorsValuesAtTheStartTheEndPastTheEndAndPastFourGiB) {
  // Bytes 41 42 read 4241 little-endian and 4142 big-endian. With three bytes left only the 16-bit
  // values fit, with one none. Offset 40 of 40 is already past the end, while 0 of 0 counts as an
  // empty file instead.
  const StatusCase cases[] = {
      {0, 256, {0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48},
       "Offset 00000000 = 0\tof 256 bytes\tByte 41 = 65 = +65 'A'",
       "LE 4241 44434241 4847464544434241\tBE 4142 41424344 4142434445464748"},
      {255, 256, {0xFF}, "Offset 000000FF = 255\tof 256 bytes\tByte FF = 255 = -1 '.'", ""},
      {253, 256, {0x80, 0x01, 0x02}, "Offset 000000FD = 253\tof 256 bytes\tByte 80 = 128 = -128 '.'",
       "LE 0180\tBE 8001"},
      {0x123456789A, 0x2000000000, {0, 0, 0, 0, 1, 0, 0, 0},
       "Offset 123456789A = 78187493530\tof 137438953472 bytes\tByte 00 = 0 = +0 '.'",
       "LE 0000 00000000 0000000100000000\tBE 0000 00000000 0000000001000000"},
      {40, 40, {}, "Cursor past the end of the 40-byte file", ""},
      {47, 40, {}, "Cursor past the end of the 40-byte file", ""},
      {0, 0, {}, "The file is empty", ""},
  };
  for (const StatusCase& c : cases) {
    SCOPED_TRACE(c.cursor);
    const StatusLines got = DescribeCursor(c.cursor, c.size, c.bytes);
    EXPECT_EQ(got.first, c.first);
    EXPECT_EQ(got.second, c.second);
    EXPECT_EQ(got.third, "");
  }
  // The newlines only stand between the lines, so an empty third line still leaves a newline at
  // the end of the text.
  EXPECT_EQ(StatusText({"a", "b", "c"}), "a\nb\nc");
}

TEST(StatusText, TheSelectionItsSizeAndRangeAndTheNote) {
  // Both ends belong to the selection: 0x24 - 0x10 + 1 = 21. The last of the three ranges has a
  // size that needs more than 32 bits.
  EXPECT_EQ(DescribeSelection({0x10, 0x24}), "21 bytes selected, 0x10 to 0x24");
  EXPECT_EQ(DescribeSelection({7, 7}), "1 byte selected, 0x7 to 0x7");
  EXPECT_EQ(DescribeSelection({0, 0x13FFFFFFF}), "5368709120 bytes selected, 0x0 to 0x13FFFFFFF");
  EXPECT_EQ(SelectionAndNote("", ""), "");
  EXPECT_EQ(SelectionAndNote("2 bytes selected, 0x0 to 0x1", ""), "2 bytes selected, 0x0 to 0x1");
  EXPECT_EQ(SelectionAndNote("", "(search cancelled)"), "(search cancelled)");
  // The tab appears only when there is text on both sides of it; the three checks above have one
  // side or both empty.
  EXPECT_EQ(SelectionAndNote("s", "n"), "s\tn");
}

// The templates hold room for the largest offset of the file, so the
// fields after them stay where they are as the cursor moves.
TEST(StatusText, TemplatesHoldTheWidestOffsetOfTheFile) {
  // In a template % holds the place of a hex digit and # that of a decimal one. The last offset
  // counts, not the size: 5 GiB ends at 0x13FFFFFFF = 5368709119, nine hex digits and ten decimal
  // ones. Below that the hex part keeps at least eight digits.
  const struct {
    uint64_t size;
    std::string offset;
  } cases[] = {
      {0, "Offset %%%%%%%% = #"},
      {40, "Offset %%%%%%%% = ##"},
      {uint64_t{5} << 30, "Offset %%%%%%%%% = ##########"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    const StatusTemplates t = TemplatesFor(c.size);
    // Asserted, not expected, because the next lines index into the vector.
    ASSERT_EQ(t.first.size(), 2u);
    EXPECT_EQ(t.first[0], c.offset);
    EXPECT_EQ(t.first[1], "of " + std::to_string(c.size) + " bytes");
    ASSERT_EQ(t.second.size(), 1u);
    EXPECT_EQ(t.second[0], "LE #### ######## ################");
    // Every offset of the file fits the offset's template.
    const StatusLines last = DescribeCursor(c.size > 0 ? c.size - 1 : 0, c.size, std::vector<uint8_t>{0});
    // An empty file has no offset to show: its first line is "The file is empty", with no field to
    // measure. For 40 bytes the last offset reads "Offset 00000027 = 39", 20 characters like its
    // template.
    if (c.size > 0) {
      EXPECT_EQ(last.first.substr(0, last.first.find('\t')).size(), c.offset.size());
    }
  }
}

TEST(StatusText, CutInMiddleKeepsBothEndsAndWholeCharacters) {
  // The literal is split before the b because b is a hex digit and would otherwise be read as part
  // of the \xAC escape. The string is 7 bytes long: 1 + 2 + 3 + 1.
  const std::string accents = "a\xC3\xA9\xE2\x82\xAC" "b";  // a, e acute, euro sign, b
  // The number kept counts bytes without the dots, and the front gets the odd one: 5 gives "abc"
  // and "ef". A character that would be split is dropped whole: keeping 4 of the accents allows 2
  // bytes in front, which cuts the e acute, and 2 behind, which cut the euro sign, so only a and b
  // remain.
  const struct {
    std::string text;
    size_t keep;
    std::string cut;
  } cases[] = {
      {"abcdef", 6, "abcdef"},       {"abcdef", 9, "abcdef"},   {"abcdef", 5, "abc...ef"},
      {"abcdef", 4, "ab...ef"},      {"abcdef", 1, "a..."},     {"abcdef", 0, "..."},
      {accents, 3, "a...b"},         {accents, 4, "a...b"},     {accents, 5, "a\xC3\xA9...b"},
  };
  for (const auto& c : cases) EXPECT_EQ(CutInMiddle(c.text, c.keep), c.cut) << c.text << " " << c.keep;
}

TEST(Selection, SelectedBytesInEitherOrder) {
  // Without an active selection the anchor 9 is ignored and the result is the cursor's single
  // byte, so a copy has something to take.
  EXPECT_EQ(SelectedBytes({false, 9}, 5).first, 5u);
  EXPECT_EQ(SelectedBytes({false, 9}, 5).Size(), 1u);
  EXPECT_EQ(SelectedBytes({true, 9}, 5).first, 5u);
  EXPECT_EQ(SelectedBytes({true, 9}, 5).last, 9u);
  EXPECT_EQ(SelectedBytes({true, 5}, 9).first, 5u);
  EXPECT_EQ(SelectedBytes({true, 5}, 9).last, 9u);
}

TEST(Selection, ChangedLinesCoverWhatAnyRepaintShowed) {
  struct Case {
    const char* what;
    Selection before;
    uint64_t cursorBefore;
    Selection after;
    uint64_t cursorAfter;
    int64_t first, last;  // first > last: nothing
  };
  // A line is 16 bytes, so an offset's line is the offset divided by 16. With the anchor unmoved
  // only the lines between the two cursors change: 40 and 100 give 2 to 6. When the anchor goes or
  // moves, both old and new selections count: 16 and 40, then 1000 and 990, give 1 to 62.
  const Case cases[] = {
      {"no selection before or after", {false, 0}, 3, {false, 0}, 200, 0, -1},
      {"extended by Shift: the lines between the cursors", {true, 16}, 40, {true, 16}, 100, 2, 6},
      {"extended backward", {true, 300}, 200, {true, 300}, 20, 1, 12},
      {"unchanged", {true, 300}, 200, {true, 300}, 200, 0, -1},
      {"begun", {false, 0}, 40, {true, 40}, 70, 2, 4},
      {"ended by a move: the old one stretched to the cursor too", {true, 16}, 40, {false, 0}, 500, 1, 31},
      {"replaced by a match elsewhere", {true, 16}, 40, {true, 1000}, 990, 1, 62},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const LineSpan got = ChangedLines(c.before, c.cursorBefore, c.after, c.cursorAfter);
    // An empty span is known by first lying above last; its exact numbers are not part of the
    // agreement, so they are not compared.
    if (c.first > c.last) {
      EXPECT_GT(got.first, got.last);
      continue;
    }
    EXPECT_EQ(got.first, c.first);
    EXPECT_EQ(got.last, c.last);
  }
}

}  // namespace
