// The dump as a screen reader reads it: the lines in view alone, with the
// caret at the cursor's hex pair, the selection over the selected bytes in
// view and the cursor's place in words, for small files and for a 64 GiB
// one (whose text stays as short as the view), and the spans that show the
// bytes differing from a compared file's.
#include "engine/dump_text.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<BYTE> Bytes(size_t count, BYTE first) {
  std::vector<BYTE> bytes(count);
  for (size_t i = 0; i < count; ++i) bytes[i] = static_cast<BYTE>(first + i);
  return bytes;
}

TEST(DumpTextTest, TheLinesInViewWithTheCaretAtTheCursorsHexPair) {
  const std::vector<BYTE> bytes = Bytes(40, 0x41);  // "ABC..." 40 bytes: three lines
  DumpView view;
  view.lines = 10;
  view.fileSize = 40;
  view.cursor = 0x11;
  const DumpText text = DescribeDump(view, bytes.data(), bytes.size());
  const size_t lineLength = kNarrowLayout.lineCells + 1;
  ASSERT_EQ(text.text.size(), 3 * lineLength);
  EXPECT_EQ(text.text.substr(0, 25), "0000:000- 41 42 43 44 45 ");
  EXPECT_EQ(text.text.substr(lineLength, 12), "0000:001- 51");
  EXPECT_EQ(text.text[lineLength - 1], '\n');
  // Line 1, byte 1: "52" after "0000:001- 51 ".
  EXPECT_EQ(text.caret, static_cast<LONG>(lineLength + kNarrowLayout.HexCell(1)));
  EXPECT_EQ(text.text.substr(static_cast<size_t>(text.caret), 2), "52");
  EXPECT_EQ(text.description, "offset 0x11, byte 0x52, R");
  EXPECT_EQ(text.selectionStart, text.selectionEnd);
}

TEST(DumpTextTest, DescribesTheCursorsByteInWords) {
  const BYTE letter = 'H', space = ' ', zero = 0, high = 0xFF;
  struct Case {
    uint64_t offset;
    const BYTE* byte;
    const char* words;
  } cases[] = {
      {0x1F, &letter, "offset 0x1F, byte 0x48, H"},
      {0, &space, "offset 0x0, byte 0x20, space"},
      {0x100, &zero, "offset 0x100, byte 0x0"},
      {0xFFFFFFFFF, &high, "offset 0xFFFFFFFFF, byte 0xFF"},
      {0x40, nullptr, "offset 0x40, end of file"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DescribeCursorByte(c.offset, c.byte ? 0x1000000000 : 0x40, c.byte), c.words) << c.words;
}

TEST(DumpTextTest, SixtyFourGibFileGivesOnlyTheViewsLinesWithWideAddresses) {
  constexpr uint64_t kSize = uint64_t{64} << 30;
  DumpView view;
  view.fileSize = kSize;
  view.layout = LayoutForFileSize(kSize);
  view.lines = 30;
  view.topLine = kSize / 16 - 30;  // the last screen of the file
  view.cursor = kSize - 1;
  const std::vector<BYTE> bytes = Bytes(30 * 16, 0);
  const DumpText text = DescribeDump(view, bytes.data(), bytes.size());
  const size_t lineLength = kWideLayout.lineCells + 1;
  ASSERT_EQ(text.text.size(), 30 * lineLength);  // 30 lines, not 64 GiB
  // The last line, line 0xFFFFFFFF, in the wide address field.
  const std::string last = text.text.substr(29 * lineLength, lineLength);
  EXPECT_EQ(last.substr(0, kWideLayout.addressCells), "000FFFFF:FFF-");
  EXPECT_EQ(text.caret, static_cast<LONG>(29 * lineLength + kWideLayout.HexCell(15)));
  // The last byte of the buffer: (30 * 16 - 1) & 0xFF.
  EXPECT_EQ(text.description, "offset 0xFFFFFFFFF, byte 0xDF");
}

TEST(DumpTextTest, TheSelectionInViewCoversTheSelectedBytesHexToCharacter) {
  const std::vector<BYTE> bytes = Bytes(48, 0x30);
  DumpView view;
  view.lines = 3;
  view.fileSize = 48;
  view.cursor = 0x12;
  view.selected = true;
  view.selection = {0x0E, 0x12};
  const DumpText text = DescribeDump(view, bytes.data(), bytes.size());
  const LONG lineLength = kNarrowLayout.lineCells + 1;
  EXPECT_EQ(text.selectionStart, kNarrowLayout.HexCell(14));
  EXPECT_EQ(text.selectionEnd, lineLength + kNarrowLayout.CharCell(2) + 1);
  // A selection scrolled above the view is not in the text.
  view.topLine = 2;
  view.cursor = 0x20;
  const DumpText below = DescribeDump(view, bytes.data() + 32, 16);
  EXPECT_EQ(below.selectionStart, below.selectionEnd);
}

TEST(DumpTextTest, AnEmptyFileIsAnEmptyTextWithTheCaretAtItsStart) {
  DumpView view;
  view.lines = 20;
  const DumpText text = DescribeDump(view, nullptr, 0);
  EXPECT_EQ(text.text, "");
  EXPECT_EQ(text.caret, 0);
  EXPECT_EQ(text.description, "offset 0x0, end of file");
}

// Each span as (its line, the text it covers): the hex pairs of a run of
// differing bytes in a line with the blanks between them, then the run's
// characters, never across a line's end.
TEST(DumpTextTest, DifferingBytesAreSpansOfTheirHexPairsAndCharacters) {
  using Spans = std::vector<std::pair<size_t, std::string>>;
  struct Case {
    const char* what;
    std::initializer_list<size_t> changed;  // offsets of the other file that differ
    size_t otherCount;                      // of the other file's 40 bytes in view
    Spans spans;
  } cases[] = {
      {"equal files", {}, 40, {}},
      {"one byte", {0x12}, 40, {{1, "42"}, {1, "B"}}},
      {"a run in a line", {3, 4, 5}, 40, {{0, "33 34 35"}, {0, "345"}}},
      {"two runs in a line", {1, 9}, 40, {{0, "31"}, {0, "39"}, {0, "1"}, {0, "9"}}},
      {"a run over a line's end", {14, 15, 16}, 40, {{0, "3E 3F"}, {0, ">?"}, {1, "40"}, {1, "@"}}},
      {"past the other file's end", {}, 36, {{2, "54 55 56 57"}, {2, "TUVW"}}},
  };
  const std::vector<BYTE> bytes = Bytes(40, 0x30);  // "0123...", three lines
  DumpView view;
  view.lines = 5;
  view.fileSize = 40;
  const DumpText text = DescribeDump(view, bytes.data(), bytes.size());
  const LONG lineLength = kNarrowLayout.lineCells + 1;
  for (const Case& c : cases) {
    std::vector<BYTE> other = bytes;
    for (const size_t at : c.changed) other[at] ^= 0xFF;
    other.resize(c.otherCount);
    Spans got;
    LONG previousEnd = 0;
    for (const TextSpan& span : DifferingSpans(view, bytes.data(), bytes.size(), other.data(), other.size())) {
      EXPECT_LE(previousEnd, span.start) << c.what << ": the spans are in the text's order";
      EXPECT_EQ(span.start / lineLength, (span.end - 1) / lineLength) << c.what << ": a span ends in its line";
      got.emplace_back(static_cast<size_t>(span.start / lineLength),
                       text.text.substr(static_cast<size_t>(span.start), static_cast<size_t>(span.end - span.start)));
      previousEnd = span.end;
    }
    EXPECT_EQ(got, c.spans) << c.what;
  }
}

}  // namespace
