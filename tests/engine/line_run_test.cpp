// A run of dump lines read at once, with and without the bytes of the file
// around it, over a real file and over a disk that fails in places.
#include "engine/line_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fixtures/failing_disk.h"
#include "tests/fixtures/shown_file.h"

namespace {

using LineRunTest = vexlor::testing::ShownFileTest;

// What line i of a run must be: its count and the context on either side.
struct ExpectedLine {
  size_t count;
  size_t before;
  size_t after;
};

struct RunCase {
  const char* name;
  uint64_t fileSize;
  uint64_t first;
  size_t lines;
  bool context;
  std::vector<ExpectedLine> expected;
};

// Every line's span must be the file's bytes (byte i is i) from its start
// less its context before, as long as the context on both sides.
void ExpectLines(const LineRun& run, uint64_t first, const std::vector<ExpectedLine>& expected) {
  ASSERT_EQ(run.Lines(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i));
    const LineBytes line = run.Line(i);
    EXPECT_EQ(line.lineStart, (first + i) * 16);
    EXPECT_EQ(line.count, expected[i].count);
    EXPECT_EQ(line.before, expected[i].before);
    ASSERT_EQ(line.bytes.size(), expected[i].before + expected[i].count + expected[i].after);
    for (size_t k = 0; k < line.bytes.size(); ++k)
      EXPECT_EQ(line.bytes[k], static_cast<BYTE>(line.lineStart - line.before + k)) << "byte " << k;
  }
}

TEST_F(LineRunTest, TheLinesAndTheirContextAsTheFileHasThem) {
  const RunCase cases[] = {
      {"no context", 40, 0, 3, false, {{16, 0, 0}, {16, 0, 0}, {8, 0, 0}}},
      {"from the start", 40, 0, 3, true, {{16, 0, 3}, {16, 3, 3}, {8, 3, 0}}},
      {"the bytes after the run", 40, 0, 2, true, {{16, 0, 3}, {16, 3, 3}}},
      {"one line inside", 40, 1, 1, true, {{16, 3, 3}}},
      {"more lines asked than the file has", 40, 1, 9, true, {{16, 3, 3}, {8, 3, 0}}},
      {"the file ends with a whole line", 32, 0, 2, true, {{16, 0, 3}, {16, 3, 0}}},
      {"the next line shorter than the context", 33, 1, 1, true, {{16, 3, 1}}},
      {"past the end", 40, 3, 2, true, {}},
      {"no lines asked", 40, 0, 0, true, {}},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.name);
    Write(c.fileSize);
    LineRun run;
    run.Read(shownBytes, c.first, c.lines, c.context);
    ExpectLines(run, c.first, c.expected);
  }
}

// A run read again follows the file as it is now.
TEST_F(LineRunTest, AReadRunFollowsTheFile) {
  LineRun run;
  run.Read(shownBytes, 0, 4, true);
  ExpectLines(run, 0, {{16, 0, 3}, {16, 3, 3}, {8, 3, 0}});
  Write(20);
  run.Read(shownBytes, 0, 4, true);
  ExpectLines(run, 0, {{16, 0, 3}, {4, 3, 0}});
}

TEST_F(LineRunTest, AFailingDiskEndsTheRunWhereItsBytesStop) {
  Write(64);
  {
    // The context before the run cannot be read: the lines come without it.
    vexlor::testing::FailingDisk disk(13, 16);
    LineRun run;
    run.Read(shownBytes, 1, 2, true);
    ExpectLines(run, 1, {{16, 0, 3}, {16, 3, 3}});
  }
  {
    // Bytes 40 on fail: the run ends there, its last line short.
    vexlor::testing::FailingDisk disk(40, 64);
    LineRun run;
    run.Read(shownBytes, 0, 4, true);
    ExpectLines(run, 0, {{16, 0, 3}, {16, 3, 3}, {8, 3, 0}});
  }
}

}  // namespace
