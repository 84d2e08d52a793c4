// The bookmarks of a file and their store: toggling and going round, the
// text round trip with any bytes in paths and names, a renamed file found by
// its inode, a changed file told, a damaged store read as far as it is
// sound, and the bound on the files kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/bookmarks.h"

namespace {

// The device number 2049 and the closing 5 are the same for all keys, so two keys differ only in
// path, inode, size and change time.
FileStampKey Key(const std::string& path, uint64_t inode, uint64_t size = 100, int64_t change = 1700000000) {
  return FileStampKey{path, 2049, inode, size, change, 5};
}

// The key takes the default size and change time. A later Key with the same path and inode
// therefore counts as unchanged unless the test passes other figures.
FileBookmarks Entry(const std::string& path, uint64_t inode, std::vector<Bookmark> marks, int64_t used = 1) {
  return FileBookmarks{Key(path, inode), used, std::move(marks)};
}

TEST(Bookmarks, ToggleKeepsThemInOrderAndNextGoesRound) {
  std::vector<Bookmark> marks;
  EXPECT_TRUE(ToggleBookmark(marks, 0x40));
  EXPECT_TRUE(ToggleBookmark(marks, 0x10));
  EXPECT_TRUE(ToggleBookmark(marks, 0x90));
  EXPECT_FALSE(ToggleBookmark(marks, 0x40)) << "a second toggle takes it away";
  EXPECT_TRUE(ToggleBookmark(marks, 0x40));
  ASSERT_EQ(marks.size(), 3u);
  EXPECT_EQ(marks[0].offset, 0x10u);
  EXPECT_EQ(marks[2].offset, 0x90u);
  EXPECT_TRUE(HasBookmark(marks, 0x40));
  EXPECT_FALSE(HasBookmark(marks, 0x41));
  EXPECT_TRUE(BookmarkIn(marks, 0x40, 16));
  EXPECT_FALSE(BookmarkIn(marks, 0x50, 16));
  // The range is a start and a length: 17 bytes from 0x80 reach 0x90 and take in the bookmark
  // there, where 16 would stop at 0x8F.
  EXPECT_TRUE(BookmarkIn(marks, 0x80, 17));
  struct Case {
    uint64_t from;
    bool backward;
    uint64_t to;
    bool wrapped;
  };
  // The bookmark at the starting offset is itself passed over: from 0x10 forward the next is 0x40.
  // From 0x95 forward none is left, so it wraps to 0x10; backward from there 0x90 comes first
  // without a wrap.
  const Case cases[] = {{0, false, 0x10, false},    {0x10, false, 0x40, false}, {0x40, false, 0x90, false},
                        {0x90, false, 0x10, true},  {0x95, false, 0x10, true},  {0x95, true, 0x90, false},
                        {0x40, true, 0x10, false},  {0x10, true, 0x90, true},   {0x5, true, 0x90, true}};
  for (const Case& c : cases) {
    bool wrapped = false;
    EXPECT_EQ(NextBookmark(marks, c.from, c.backward, wrapped), c.to) << c.from << " " << c.backward;
    EXPECT_EQ(wrapped, c.wrapped) << c.from << " " << c.backward;
  }
  bool wrapped = false;
  EXPECT_EQ(NextBookmark({}, 5, false, wrapped), std::nullopt);
}

TEST(BookmarkStore, RoundTripsAnyBytes) {
  BookmarkStore store;
  // The path holds a percent sign, a text that already looks like an escape, and a newline. The
  // offset 2^40 does not fit in 32 bits, so a store that cut offsets short would fail here.
  store.files.push_back(Entry("/home/u/a file %20 with\nnewline", 11, {{0, ""}, {16, "header"}, {uint64_t{1} << 40, "far"}}, 5));
  store.files.push_back(Entry("/tmp/\x01\x7F\xFF.bin", 12, {{7, "name % with\ttab and\rCR"}}, 9));
  const std::string text = BookmarkStoreText(store);
  EXPECT_EQ(text.rfind("vexlor bookmarks 1\n", 0), 0u);
  // One header, two file lines and four marks make seven. A newline from the path written as it
  // stands would add an eighth and split the entry.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 7) << "one line each:\n" << text;
  const ParsedBookmarks parsed = ParseBookmarkStore(text);
  EXPECT_FALSE(parsed.damaged);
  ASSERT_EQ(parsed.store.files.size(), 2u);
  EXPECT_EQ(parsed.store.files[0], store.files[0]);
  EXPECT_EQ(parsed.store.files[1], store.files[1]);
  EXPECT_FALSE(ParseBookmarkStore("").damaged) << "no store yet";
}

TEST(BookmarkStore, ARenamedFileIsFoundByItsInodeAndAChangeIsTold) {
  BookmarkStore store;
  store.files.push_back(Entry("/data/a.bin", 21, {{3, ""}}));
  store.files.push_back(Entry("/data/b.bin", 22, {{4, ""}}));
  // Starts as true, so the check after the first lookup proves that the call sets it to false
  // instead of leaving it alone.
  bool renamed = true;
  EXPECT_EQ(FindBookmarkedFile(store, Key("/data/b.bin", 22), renamed), 1u);
  EXPECT_FALSE(renamed);
  EXPECT_EQ(FindBookmarkedFile(store, Key("/elsewhere/a-renamed.bin", 21), renamed), 0u);
  EXPECT_TRUE(renamed);
  // The path agrees but the inode does not, so the entry is not taken: its bookmarks belong to a
  // different file.
  EXPECT_EQ(FindBookmarkedFile(store, Key("/data/a.bin", 99), renamed), std::nullopt) << "another file by that name";
  EXPECT_FALSE(ChangedSince(store.files[0], Key("/data/a.bin", 21)));
  EXPECT_TRUE(ChangedSince(store.files[0], Key("/data/a.bin", 21, 101)));
  EXPECT_TRUE(ChangedSince(store.files[0], Key("/data/a.bin", 21, 100, 1700000001)));
  // Putting the renamed file's entry replaces the old one under its new path.
  PutBookmarkedFile(store, Entry("/elsewhere/a-renamed.bin", 21, {{3, ""}, {8, "x"}}, 7));
  // The entry with inode 21 was replaced, not added to, so there are still two. The new one stands
  // at the end, hence index 1.
  ASSERT_EQ(store.files.size(), 2u);
  EXPECT_EQ(store.files[1].file.path, "/elsewhere/a-renamed.bin");
  EXPECT_EQ(store.files[1].marks.size(), 2u);
  // Another file now at b's path takes its place; no bookmarks: no entry.
  PutBookmarkedFile(store, Entry("/data/b.bin", 23, {}));
  // The entry with inode 22 gives way because its path is now held by inode 23, and that one is
  // not stored as it has no bookmarks. Only inode 21 remains.
  ASSERT_EQ(store.files.size(), 1u);
  EXPECT_EQ(store.files[0].file.inode, 21u);
}

TEST(BookmarkStore, ADamagedStoreIsReadAsFarAsItIsSound) {
  // One sound file with one bookmark. The first five cases put their damage after it, so it must
  // come through whole.
  const std::string good = "vexlor bookmarks 1\nfile 1 2 3 4 5 6 /a\nmark 16 one\n";
  struct Case {
    const char* what;
    std::string text;
    size_t files;
    size_t marksOfLast;
  };
  // Reading stops at the first bad line: the sound file line after "bogus" is not taken. "mark 32
  // tw" would pass as a mark, but without its newline it counts as torn. The last text gives its
  // length of 6, since a string built without it would end at the leading zero byte and be empty,
  // which is no damage.
  const Case cases[] = {
      {"a torn last line", good + "mark 32 tw", 1, 1},
      {"a strange line", good + "bogus\nfile 1 9 3 4 5 6 /b\n", 1, 1},
      {"a bad number", good + "mark x1 a\n", 1, 1},
      {"marks out of order", good + "mark 8 back\n", 1, 1},
      {"a bad escape", good + "file 1 3 3 4 5 6 /c%G1\n", 1, 1},
      {"a mark before any file", "vexlor bookmarks 1\nmark 1 a\n", 0, 0},
      {"no header", "file 1 2 3 4 5 6 /a\n", 0, 0},
      {"binary garbage", std::string("\0\xFF\x01zz\n", 6), 0, 0},
  };
  for (const Case& c : cases) {
    const ParsedBookmarks parsed = ParseBookmarkStore(c.text);
    EXPECT_TRUE(parsed.damaged) << c.what;
    ASSERT_EQ(parsed.store.files.size(), c.files) << c.what;
    // With no files expected there is no last one, and back() on an empty vector is undefined.
    if (c.files > 0) {
      EXPECT_EQ(parsed.store.files.back().marks.size(), c.marksOfLast) << c.what;
    }
  }
}

TEST(BookmarkStore, TheFilesUsedLongestAgoGoFirst) {
  BookmarkStore store;
  // File i gets 100 + i as its time of use, so /f0 is the oldest and /f1 the next, and the store
  // is filled exactly to its bound.
  for (size_t i = 0; i < kMaxBookmarkedFiles; ++i)
    PutBookmarkedFile(store, Entry("/f" + std::to_string(i), 1000 + i, {{i, ""}}, static_cast<int64_t>(100 + i)));
  ASSERT_EQ(store.files.size(), kMaxBookmarkedFiles);
  PutBookmarkedFile(store, Entry("/f0", 1000, {{0, ""}}, 10000));  // used again: now the newest
  // One file too many. Since /f0 has just moved up to 10000, the oldest is now /f1 with 101, and
  // that is the one to go.
  PutBookmarkedFile(store, Entry("/new", 5000, {{1, ""}}, 10001));
  EXPECT_EQ(store.files.size(), kMaxBookmarkedFiles);
  bool renamed = false;
  EXPECT_TRUE(FindBookmarkedFile(store, Key("/f0", 1000), renamed).has_value());
  EXPECT_FALSE(FindBookmarkedFile(store, Key("/f1", 1001), renamed).has_value()) << "the oldest dropped";
  EXPECT_TRUE(FindBookmarkedFile(store, Key("/new", 5000), renamed).has_value());
  EXPECT_LT(BookmarkStoreText(store).size(), size_t{64} << 10) << "the store stays small";
}

}  // namespace
