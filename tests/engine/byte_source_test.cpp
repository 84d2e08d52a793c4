// The byte source over a real file that changes under it: reads by offset
// and length, through the read-ahead block or past it, beside the file
// window's line reads from the file pointer.
#include "engine/byte_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/file_window.h"
#include "engine/view_state.h"
#include "platform/kernel/files/file_epoch.h"
#include "pm/dos.h"
#include "tests/fixtures/failing_disk.h"
#include "tests/fixtures/shown_file.h"

namespace {

namespace fs = std::filesystem;

// Byte i of the test files.
BYTE ByteAt(uint64_t i) { return static_cast<BYTE>(i * 7 + i / 251); }

// The shown file, its bytes ByteAt(i).
class ByteSourceTest : public vexlor::testing::ShownFileTest {
 protected:
  ByteSourceTest() { byteAt_ = ByteAt; }

  // Reads count bytes at offset and checks every byte delivered.
  size_t ReadAndCheck(uint64_t offset, size_t count) {
    std::vector<BYTE> out(count + 1, 0xEE);
    const SourceRead read = shownBytes.Read(offset, out.data(), count);
    EXPECT_FALSE(read.Failed()) << "at " << offset;
    for (size_t i = 0; i < read.got; ++i) {
      if (out[i] != ByteAt(offset + i)) {
        ADD_FAILURE() << "byte " << offset + i << " of a read of " << count << " at " << offset;
        break;
      }
    }
    EXPECT_EQ(out[read.got < count ? read.got : count], 0xEE) << "a byte past what arrived was written";
    return read.got;
  }
};

// Every read gives the bytes at its offset, as many as the file has there,
// whether the block holds them, serves part of them or a read goes past it.
TEST_F(ByteSourceTest, ReadsGiveTheBytesAtTheirOffsetAndEndWithTheFile) {
  constexpr uint64_t kSize = 3 * ByteSource::kHeldBytes + 1000;
  Write(kSize);
  struct Case {
    uint64_t offset;
    size_t count;
    size_t got;
  };
  const Case cases[] = {
      {0, 0, 0},
      {0, 8, 8},
      {7, 16, 16},
      {ByteSource::kHeldBytes - 3, 16, 16},             // across the block's end
      {0, ByteSource::kHeldBytes, ByteSource::kHeldBytes},  // the longest read through the block
      {5, ByteSource::kHeldBytes + 1, ByteSource::kHeldBytes + 1},  // the shortest past it
      {100, 2 * ByteSource::kHeldBytes, 2 * ByteSource::kHeldBytes},
      {kSize - 5, 16, 5},                               // short at the end
      {kSize - 10, 3 * ByteSource::kHeldBytes, 10},     // a long read short at the end
      {kSize, 16, 0},                                   // at the end
      {kSize + 4096, 16, 0},                            // past it
      {kSize + 4096, ByteSource::kHeldBytes + 1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadAndCheck(c.offset, c.count), c.got) << "a read of " << c.count << " at " << c.offset;
  }
}

// The file as it is at each read: a shrink or a growth between two reads
// shows in the next.
TEST_F(ByteSourceTest, EachReadSeesTheFileAsItIsNow) {
  EXPECT_EQ(ReadAndCheck(0, 32), 32u);
  EXPECT_EQ(ReadAndCheck(32, 32), 8u);
  Write(100);
  EXPECT_EQ(ReadAndCheck(16, 64), 64u);
  Write(50);
  EXPECT_EQ(ReadAndCheck(16, 64), 34u);
  EXPECT_EQ(ReadAndCheck(64, 64), 0u);
}

// A read that the host cuts short before the file's end is completed; one
// whose rest cannot be read is an error at the first byte it lacks, with
// the bytes before it delivered; the bytes after the bad place read as
// ever.  Through the read-ahead block and past it alike.
TEST_F(ByteSourceTest, AShortReadIsCompletedOrAnErrorWhereItsBytesStop) {
  constexpr uint64_t kSize = 4 * ByteSource::kHeldBytes;
  constexpr uint64_t kBadFirst = 3 * ByteSource::kHeldBytes, kBadEnd = kBadFirst + 4096;
  Write(kSize);
  struct Case {
    const char* name;
    uint64_t offset;
    size_t count;
    size_t most;  // the host delivers at most this much a read
    size_t got;
    bool failed;
  };
  const Case cases[] = {
      {"cut short, through the block", 0, 5000, 777, 5000, false},
      {"cut short, past the block", 3, 2 * ByteSource::kHeldBytes, 40000, 2 * ByteSource::kHeldBytes, false},
      {"cut short at the file's end", kSize - 3000, 8000, 1000, 3000, false},
      {"into the bad place, through the block", kBadFirst - 100, 4000, SIZE_MAX, 100, true},
      {"into the bad place, past the block", kBadFirst - 70000, 80000, SIZE_MAX, 70000, true},
      {"into it, cut short", kBadFirst - 5000, 9000, 1024, 5000, true},
      {"at the bad place", kBadFirst + 10, 16, SIZE_MAX, 0, true},
      {"after it, to the file's end", kBadEnd, kSize - kBadEnd, 1000, kSize - kBadEnd, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vexlor::testing::FailingDisk disk(kBadFirst, kBadEnd, c.most);
    std::vector<BYTE> out(c.count);
    const SourceRead read = shownBytes.Read(c.offset, out.data(), c.count);
    EXPECT_EQ(read.got, c.got);
    EXPECT_EQ(read.Failed(), c.failed);
    EXPECT_EQ(read.error, c.failed ? ERROR_READ_FAULT : NO_ERROR);
    for (size_t i = 0; i < read.got; ++i) {
      if (out[i] != ByteAt(c.offset + i)) {
        ADD_FAILURE() << "byte " << c.offset + i;
        break;
      }
    }
  }
}

// A sparse file (a disk image): the extents as the file system gives them,
// and long reads across every edge of every hole give the file's bytes,
// the holes' zeros written without a read.
TEST_F(ByteSourceTest, HolesReadAsZerosAndTheirEdgesAsTheFileHasThem) {
  constexpr uint64_t kMiB = uint64_t{1} << 20;
  struct Piece {
    uint64_t at;
    uint64_t size;
  };
  struct Case {
    const char* name;
    uint64_t size;
    std::vector<Piece> data;  // block-aligned, so the file system keeps exactly these
  };
  const Case cases[] = {
      {"a hole, then data at the end", 8 * kMiB, {{8 * kMiB - 4096, 4096}}},
      {"data, then a hole to the end", 8 * kMiB, {{0, 4096}}},
      {"data between holes", 4 * kMiB, {{kMiB, 8192}, {3 * kMiB, 4096}}},
      {"no hole", 3 * 4096, {{0, 3 * 4096}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<BYTE> bytes(c.size, 0);
    {
      std::ofstream out(file_, std::ios::binary | std::ios::trunc);
    }
    fs::resize_file(file_, c.size);
    {
      std::fstream out(file_, std::ios::binary | std::ios::in | std::ios::out);
      for (const Piece& piece : c.data) {
        for (uint64_t i = piece.at; i < piece.at + piece.size; ++i) bytes[i] = ByteAt(i) | 1;
        out.seekp(static_cast<std::streamoff>(piece.at));
        out.write(reinterpret_cast<const char*>(bytes.data() + piece.at), static_cast<std::streamsize>(piece.size));
      }
    }
    vexlor::kernel::StartFileEpoch();
    // The extents, walked from the start: data where the pieces are.
    std::vector<uint64_t> edges;  // where data or a hole begins or ends
    uint64_t at = 0;
    bool sawHole = false;
    while (at < c.size) {
      const SourceExtent e = shownBytes.ExtentAt(at);
      ASSERT_EQ(e.first, at);
      ASSERT_GT(e.end, at);
      sawHole = sawHole || e.hole;
      at = std::min(e.end, c.size);
      edges.push_back(at);
    }
    if (c.data.size() == 1 && c.data[0].size == c.size) {
      EXPECT_FALSE(sawHole);
    } else if (!sawHole) {
      GTEST_SKIP() << "the file system of " << file_ << " keeps no holes";
    } else {
      std::vector<uint64_t> want;
      for (const Piece& piece : c.data) {
        if (piece.at > 0) want.push_back(piece.at);
        want.push_back(piece.at + piece.size);
      }
      if (want.back() != c.size) want.push_back(c.size);
      EXPECT_EQ(edges, want);
    }
    // Long reads across each edge, and the whole file in long pieces.
    auto expectBytes = [&](uint64_t offset, size_t count) {
      std::vector<BYTE> out(count, 0xEE);
      const SourceRead read = shownBytes.Read(offset, out.data(), count);
      ASSERT_FALSE(read.Failed());
      const size_t want = static_cast<size_t>(std::min<uint64_t>(count, c.size - std::min(offset, c.size)));
      ASSERT_EQ(read.got, want) << "at " << offset;
      const auto differ = std::mismatch(out.begin(), out.begin() + static_cast<long>(want), bytes.begin() + static_cast<long>(offset));
      EXPECT_EQ(differ.first, out.begin() + static_cast<long>(want))
          << "a read at " << offset << " differs at " << offset + (differ.first - out.begin()) << ": "
          << int{*differ.first} << " for " << int{*differ.second};
    };
    for (const uint64_t edge : edges) {
      expectBytes(edge > 70000 ? edge - 70000 : 0, 140000);
    }
    for (uint64_t offset = 0; offset < c.size; offset += 3 * kMiB + 5) expectBytes(offset, 3 * kMiB + 5);
    // Nothing of a hole is read: a disk that cannot read the first hole
    // does not matter.
    if (c.data[0].at > 0) {
      vexlor::testing::FailingDisk disk(0, c.data[0].at);
      expectBytes(0, static_cast<size_t>(c.data[0].at + 100));
    }
  }
}

// How often the long reads ask the file system where the data lies.
int dataQueries = 0;
USHORT CountedDataQuery(HFILE file, LONGLONG from, PLONGLONG start, PLONGLONG end) {
  ++dataQueries;
  return DosQueryFileData(file, from, start, end);
}
constexpr FileReads kCountedReads{&DosChgFilePtrL, &DosRead, &DosReadAt, &DosQFileInfo, &CountedDataQuery};

// A pass through a stretch of data in long reads asks where the data lies
// once, and reads the rest of the stretch on; a read past the stretch, and
// the first read after the source's reads change, ask again.  The bytes
// stay right when the file changes under the stretch it knows.
TEST_F(ByteSourceTest, APassThroughDataAsksForItsExtentOnce) {
  constexpr uint64_t kSize = 8 * ByteSource::kHeldBytes;
  Write(kSize);
  const FileReads* before = shownBytes.UseReads(&kCountedReads);
  dataQueries = 0;
  for (uint64_t offset = 0; offset + 2 * ByteSource::kHeldBytes <= kSize; offset += 2 * ByteSource::kHeldBytes)
    EXPECT_EQ(ReadAndCheck(offset, 2 * ByteSource::kHeldBytes), 2 * ByteSource::kHeldBytes);
  EXPECT_EQ(dataQueries, 1);
  // The file rewritten shorter: the stretch known before ends the read
  // where the bytes end now, and past the stretch it asks again.
  Write(kSize / 2);
  EXPECT_EQ(ReadAndCheck(0, 2 * ByteSource::kHeldBytes), 2 * ByteSource::kHeldBytes);
  EXPECT_EQ(ReadAndCheck(kSize / 2 - 100, 2 * ByteSource::kHeldBytes), 100u);
  shownBytes.UseReads(&kCountedReads);
  const int asked = dataQueries;
  EXPECT_EQ(ReadAndCheck(0, 2 * ByteSource::kHeldBytes), 2 * ByteSource::kHeldBytes);
  EXPECT_EQ(dataQueries, asked + 1);
  shownBytes.UseReads(before);
}

TEST(ByteSourceWithoutFile, AReadOfAHandleThatNamesNoFileFails) {
  viewState.fileHandle = 0x7777;
  BYTE out[ByteSource::kHeldBytes + 1];
  for (const size_t count : {size_t{16}, sizeof out}) {
    const SourceRead read = shownBytes.Read(0, out, count);
    EXPECT_TRUE(read.Failed()) << count;
    EXPECT_EQ(read.got, 0u) << count;
  }
  viewState.fileHandle = kNoFile;
}

}  // namespace
