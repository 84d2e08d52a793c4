// Bookmarks: offsets of a file the user marked (with an optional name), and
// the store that keeps them per file between runs.
//
// The store is a text file of its own (never the profile): a header line,
// then per file a "file" line (device, inode, size and change time when its
// bookmarks were last set, the time they were last used, its real path)
// followed by its "mark" lines (offset, name).  Paths and names are kept
// byte for byte, '%', control bytes and DEL written as %XX.  A file is found
// by its path and device/inode, or, renamed, by its device/inode alone; a
// size or change time other than the one kept means the file changed since.
// Past kMaxBookmarkedFiles the files used longest ago are dropped first.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr size_t kMaxBookmarkedFiles = 256;
inline constexpr size_t kMaxBookmarksPerFile = 4096;

struct Bookmark {
  uint64_t offset = 0;
  std::string name;
  bool operator==(const Bookmark&) const = default;
};

struct FileStampKey {
  std::string path;
  uint64_t device = 0;
  uint64_t inode = 0;
  uint64_t size = 0;
  int64_t changeSeconds = 0;
  int32_t changeNanoseconds = 0;
};

struct FileBookmarks {
  FileStampKey file;
  int64_t used = 0;              // seconds since the epoch
  std::vector<Bookmark> marks;   // in increasing offset, one per offset
  bool operator==(const FileBookmarks& o) const {
    return file.path == o.file.path && file.device == o.file.device && file.inode == o.file.inode &&
           file.size == o.file.size && file.changeSeconds == o.file.changeSeconds &&
           file.changeNanoseconds == o.file.changeNanoseconds && used == o.used && marks == o.marks;
  }
};

struct BookmarkStore {
  std::vector<FileBookmarks> files;
};

struct ParsedBookmarks {
  BookmarkStore store;
  bool damaged = false;  // a line could not be read: what came before it is kept
};

std::string BookmarkStoreText(const BookmarkStore& store);
ParsedBookmarks ParseBookmarkStore(std::string_view text);

// The entry of the file, or nothing; `renamed` tells whether it was found by
// device/inode under another path.
std::optional<size_t> FindBookmarkedFile(const BookmarkStore& store, const FileStampKey& file, bool& renamed);
// Whether the file's size or change time is not the one its entry keeps.
bool ChangedSince(const FileBookmarks& entry, const FileStampKey& now);
// Puts the file's entry in the store in place of its old one (found as
// FindBookmarkedFile finds it); an entry without bookmarks is taken out.
// Then drops the files used longest ago past kMaxBookmarkedFiles.
void PutBookmarkedFile(BookmarkStore& store, const FileBookmarks& entry);

// Sets a bookmark at offset, or takes away the one there; true when set.
bool ToggleBookmark(std::vector<Bookmark>& marks, uint64_t offset);
bool HasBookmark(const std::vector<Bookmark>& marks, uint64_t offset);
// Whether a bookmark lies in [first, first + count).
bool BookmarkIn(const std::vector<Bookmark>& marks, uint64_t first, uint64_t count);
// The next bookmark after `from` (before it, backward), wrapping once
// around the file; `wrapped` says whether it did.  Nothing without marks.
std::optional<uint64_t> NextBookmark(const std::vector<Bookmark>& marks, uint64_t from, bool backward, bool& wrapped);
