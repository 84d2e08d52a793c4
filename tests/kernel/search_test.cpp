// Directory searches: attribute filtering, "." and "..", handles, buffers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/kernel/files/file_epoch.h"
#include "platform/kernel/files/name_pattern.h"
#include "pm/dos.h"
#include "tests/kernel/kernel_tree.h"

namespace vexlor::kernel::testing {
namespace {

using Names = std::vector<std::string>;

// Every name a search delivers, one entry per call, as the Open File dialog
// reads them; checks that the search ends with count 0 and NO_MORE_FILES.
Names Search(const char* spec, USHORT attributes) {
  Names names;
  HDIR hdir = HDIR_CREATE;
  FILEFINDBUF buffer{};
  USHORT count = 1;
  // The same variable carries the wish in and the result out: count asks for at most that many
  // entries and comes back as the number delivered.
  USHORT rc = DosFindFirst(spec, &hdir, attributes, &buffer, sizeof buffer, &count, 0);
  while (rc == NO_ERROR) {
    EXPECT_EQ(count, 1);
    EXPECT_EQ(buffer.cchName, std::strlen(buffer.achName));
    names.emplace_back(buffer.achName);
    // Set again before each call, since the call before has overwritten it with its own result.
    count = 1;
    rc = DosFindNext(hdir, &buffer, sizeof buffer, &count);
  }
  // The loop ends on the code of the last call, the first or a later one, so an error other than
  // the plain end of the search fails here.
  EXPECT_EQ(rc, ERROR_NO_MORE_FILES);
  EXPECT_EQ(count, 0);
  // Without a name the loop body never ran: the first call itself failed, and there is no search
  // to close.
  if (!names.empty()) {
    EXPECT_EQ(DosFindClose(hdir), NO_ERROR);
  }
  return names;
}

using SearchTest = KernelTree;

// A plain file matches under every mask here; the bits only add to it. ".hdir" is hidden and a
// directory, so it needs both bits: 0x12 and 0x17 deliver it, 0x10 and 0x07 do not.
TEST_F(SearchTest, AttributeMasksAtADriveRoot) {
  struct Case {
    USHORT attributes;
    Names names;
  };
  const Case cases[] = {
      {0x00, {"a.txt"}},
      {0x02, {".hidden", "a.txt"}},
      {0x04, {"a.txt", "fifo"}},
      {0x10, {"a.txt", "sub"}},
      {0x12, {".hdir", ".hidden", "a.txt", "sub"}},
      {0x17, {".hdir", ".hidden", "a.txt", "fifo", "sub"}},
      {0x07, {".hidden", "a.txt", "fifo"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attributes);
    // Vectors compare by position, so the order of the names is checked as well as the set.
    EXPECT_EQ(Search("D:\\*.*", c.attributes), c.names);
  }
}

// A spec without a drive or leading backslash starts from the current directory, the one holding
// "deeper" and "inner.bin". "." and ".." count as directories: mask 0x07 drops them together with
// "deeper", and "..\*.*", which lands in the root, has none. An empty list stands for a search
// that began properly and found nothing.
TEST_F(SearchTest, DotEntriesOnlyBelowTheRoot) {
  struct Case {
    const char* spec;
    USHORT attributes;
    Names names;
  };
  const Case cases[] = {
      {"*.*", 0x10, {".", "..", "deeper", "inner.bin"}},
      {"*.*", 0x17, {".", "..", "deeper", "inner.bin"}},
      {"*.*", 0x07, {"inner.bin"}},
      {"*", 0x10, {".", "..", "deeper", "inner.bin"}},
      {"\\*.*", 0x10, {"a.txt", "sub"}},
      {"..\\*.*", 0x10, {"a.txt", "sub"}},
      {"E:*.*", 0x17, {}},
      {"*.bin", 0x17, {"inner.bin"}},
      {"inner.???", 0, {"inner.bin"}},
      {"deeper\\*.*", 0x10, {".", ".."}},
      {"nothing*", 0x17, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spec);
    EXPECT_EQ(Search(c.spec, c.attributes), c.names);
  }
}

// Differs from a search that finds nothing: here the place to search is missing. A file used as a
// directory gives the same code as a directory that does not exist, while a drive that is not
// ready and a drive letter that is invalid each have their own.
TEST_F(SearchTest, SearchesThatCannotStart) {
  struct Case {
    const char* spec;
    USHORT rc;
  };
  const Case cases[] = {
      {"nodir\\*.*", ERROR_PATH_NOT_FOUND},
      {"inner.bin\\*.*", ERROR_PATH_NOT_FOUND},
      {"M:\\*.*", ERROR_NOT_READY},
      {"Q:*.*", ERROR_INVALID_DRIVE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spec);
    HDIR hdir = HDIR_CREATE;
    FILEFINDBUF buffer{};
    USHORT count = 1;
    EXPECT_EQ(DosFindFirst(c.spec, &hdir, 0x17, &buffer, sizeof buffer, &count, 0), c.rc);
    // count went in as 1, so this shows that a failed call clears it too.
    EXPECT_EQ(count, 0);
  }
}

TEST_F(SearchTest, SystemHandleIsReusedAndCreatedHandlesGoStale) {
  FILEFINDBUF buffer{};
  HDIR system = HDIR_SYSTEM;
  USHORT count = 1;
  ASSERT_EQ(DosFindFirst("\\*.*", &system, 0, &buffer, sizeof buffer, &count, 0), NO_ERROR);
  // HDIR_SYSTEM stays as it was passed in, where HDIR_CREATE is replaced by the new handle, as
  // checked further down.
  EXPECT_EQ(system, HDIR_SYSTEM);
  EXPECT_STREQ(buffer.achName, "a.txt");
  // A new search on the same handle starts afresh.
  count = 1;
  // No DosFindClose in between: "a.txt" came from the root, and this call must drop that search
  // and deliver from the current directory.
  ASSERT_EQ(DosFindFirst("*.bin", &system, 0, &buffer, sizeof buffer, &count, 0), NO_ERROR);
  EXPECT_STREQ(buffer.achName, "inner.bin");
  EXPECT_EQ(DosFindClose(HDIR_SYSTEM), NO_ERROR);

  HDIR created = HDIR_CREATE;
  count = 1;
  ASSERT_EQ(DosFindFirst("*.*", &created, 0x10, &buffer, sizeof buffer, &count, 0), NO_ERROR);
  EXPECT_NE(created, HDIR_CREATE);
  EXPECT_NE(created, HDIR_SYSTEM);
  EXPECT_EQ(DosFindClose(created), NO_ERROR);
  count = 1;
  // A closed handle is refused by both calls, rather than being taken for an exhausted search.
  EXPECT_EQ(DosFindNext(created, &buffer, sizeof buffer, &count), ERROR_INVALID_HANDLE);
  EXPECT_EQ(DosFindClose(created), ERROR_INVALID_HANDLE);
}

TEST_F(SearchTest, BufferTooSmallForTheNameKeepsTheEntry) {
  FILEFINDBUF buffer{};
  HDIR hdir = HDIR_CREATE;
  USHORT count = 1;
  // "inner.bin" needs 23 + 9 + 1 bytes.
  ASSERT_EQ(DosFindFirst("*.bin", &hdir, 0, &buffer, 32, &count, 0), ERROR_BUFFER_OVERFLOW);
  // 32 bytes are one too few for the 33 needed. Nothing is delivered, yet hdir already names an
  // open search, so the caller can go on with DosFindNext instead of starting over.
  EXPECT_EQ(count, 0);
  count = 1;
  // Exactly 33 bytes are enough, and the entry that did not fit comes now; had the failed call
  // used it up, this would report the end of the search.
  ASSERT_EQ(DosFindNext(hdir, &buffer, 33, &count), NO_ERROR);
  EXPECT_EQ(count, 1);
  EXPECT_STREQ(buffer.achName, "inner.bin");
  // ULONG{} makes a copy, because the macro takes its arguments by reference and the field lies in
  // a packed record.
  EXPECT_EQ(ULONG{buffer.cbFile}, 40u);
  EXPECT_EQ(buffer.attrFile, FILE_NORMAL);
  DosFindClose(hdir);
}

TEST_F(SearchTest, SeveralEntriesPackedIntoOneBuffer) {
  // Aligned for the cast to PFILEFINDBUF; only the first record profits, as the later ones start
  // wherever the one before ended.
  alignas(FILEFINDBUF) BYTE buffer[1024] = {};
  HDIR hdir = HDIR_CREATE;
  USHORT count = 3;
  ASSERT_EQ(DosFindFirst("\\*.*", &hdir, 0x17, reinterpret_cast<PFILEFINDBUF>(buffer), sizeof buffer, &count, 0),
            NO_ERROR);
  ASSERT_EQ(count, 3);
  Names names;
  size_t offset = 0;
  for (int i = 0; i < 3; ++i) {
    // Read as single bytes: the name's length is at byte 22 of a record and the name starts at
    // byte 23. The length leaves out the closing NUL, which is checked separately.
    const BYTE length = buffer[offset + 22];
    names.emplace_back(reinterpret_cast<const char*>(buffer + offset + 23), length);
    EXPECT_EQ(buffer[offset + 23 + length], 0);
    // Records follow each other without padding: ".hdir" takes 23 + 5 + 1 = 29 bytes, ".hidden"
    // 31, so "a.txt" starts at offset 60.
    offset += 23 + length + 1;
  }
  EXPECT_EQ(names, (Names{".hdir", ".hidden", "a.txt"}));
  // Asking for more than is left is no error as long as something is delivered: 10 are asked for
  // and 2 come.
  count = 10;
  ASSERT_EQ(DosFindNext(hdir, reinterpret_cast<PFILEFINDBUF>(buffer), sizeof buffer, &count), NO_ERROR);
  EXPECT_EQ(count, 2);  // fifo and sub
  DosFindClose(hdir);
}

// The size a search of D: reports for a.txt, or -1.
long SizeOfATxt() {
  HDIR hdir = HDIR_CREATE;
  FILEFINDBUF buffer{};
  USHORT count = 1;
  long size = -1;
  USHORT rc = DosFindFirst("D:\\a.txt", &hdir, 0, &buffer, sizeof buffer, &count, 0);
  if (rc == NO_ERROR) size = static_cast<long>(buffer.cbFile);
  // Closed at once, so that each call of this helper is a new search and not the continuation of
  // an earlier one.
  if (rc == NO_ERROR) DosFindClose(hdir);
  return size;
}

TEST_F(SearchTest, EntriesAreLookedUpWhenHandedOut) {
  HDIR hdir = HDIR_CREATE;
  FILEFINDBUF buffer{};
  USHORT count = 1;
  ASSERT_EQ(DosFindFirst("D:\\*.*", &hdir, 0x17, &buffer, sizeof buffer, &count, 0), NO_ERROR);
  EXPECT_STREQ(buffer.achName, ".hdir");
  // Changed after the search began, before the entries are handed out:
  // a file that went is passed over, a file that grew shows its new size,
  // also when the directory itself has moved meanwhile.
  std::filesystem::remove(tmp_.path() / "d" / ".hidden");
  WriteHostFile(tmp_.path() / "d" / "a.txt", "hello, world");
  // With "d" gone from its old path, the entries below can only be found through the directory the
  // search began with.
  std::filesystem::rename(tmp_.path() / "d", tmp_.path() / "moved");
  count = 1;
  ASSERT_EQ(DosFindNext(hdir, &buffer, sizeof buffer, &count), NO_ERROR);
  // One call steps over the removed ".hidden" and still delivers an entry; the caller sees no gap
  // or error.
  EXPECT_STREQ(buffer.achName, "a.txt");
  EXPECT_EQ(ULONG{buffer.cbFile}, 12u);
  count = 1;
  ASSERT_EQ(DosFindNext(hdir, &buffer, sizeof buffer, &count), NO_ERROR);
  EXPECT_STREQ(buffer.achName, "fifo");
  EXPECT_EQ(buffer.attrFile, FILE_SYSTEM);
  DosFindClose(hdir);
  // Gives the directory its old name back, so that what runs after this test finds it in place.
  std::filesystem::rename(tmp_.path() / "moved", tmp_.path() / "d");
}

TEST_F(SearchTest, ASecondSearchInTheSameEpochTakesTheFirstOnesSnapshot) {
  // A new epoch first, so that a snapshot left from before cannot decide the size read next.
  StartFileEpoch();
  ASSERT_EQ(SizeOfATxt(), 5);
  // The file changes, its directory does not: within the epoch the second
  // search of the directory reuses what the first one looked up; the next
  // epoch looks again.
  WriteHostFile(tmp_.path() / "d" / "a.txt", "hello, world");
  EXPECT_EQ(SizeOfATxt(), 5);
  StartFileEpoch();
  EXPECT_EQ(SizeOfATxt(), 12);
}

// "*.*" matches names without a dot too, and "data.*" matches plain "data". "*" may stand for
// nothing, "?" needs exactly one character, and letters match only in their own case.
TEST(NamePatternTest, Wildcards) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  };
  const Case cases[] = {
      {"*.*", "README", true},     {"*.*", "a.b.c", true},     {"*.*", ".hidden", true},
      {"*.txt", "a.txt", true},    {"*.txt", "a.TXT", false},  {"a?c", "abc", true},
      {"a?c", "ac", false},        {"*", "", true},            {"data.*", "data", true},
      {"*b*", "abc", true},        {"*b", "abc", false},       {"A.TXT", "a.txt", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " " + c.name);
    EXPECT_EQ(MatchesPattern(c.pattern, c.name), c.matches);
  }
}

}  // namespace
}  // namespace vexlor::kernel::testing
