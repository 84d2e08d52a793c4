/*
 * Turns a bookmark store into text and back, and looks up and edits its entries and mark lists in
 * memory. Writing escapes paths and names so that a record stays on one line; reading goes line by
 * line and stops at the first line it cannot accept. The mark functions share one binary search,
 * so a list must stay in strictly increasing offset, which both the parser and the toggle keep up.
 * Nothing is remembered between calls.
 */
#include "engine/bookmarks.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace {

constexpr std::string_view kHeader = "vexlor bookmarks 1";

std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    const auto b = static_cast<unsigned char>(c);
    // The test needs the unsigned value: where char is signed, a byte such as C3 would be negative
    // and pass for a control byte. A newline becomes %0A, so it cannot end the record early.
    if (b < 0x20 || b == 0x7F || c == '%') {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", b);
      out += hex;
    } else {
      out += c;
    }
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<std::string> Unescaped(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Both digits must be there: "%4" is refused, while "%41" gives 4 * 16 + 1, the byte 41.
    if (i + 2 >= text.size()) return std::nullopt;
    const int hi = HexDigit(text[i + 1]), lo = HexDigit(text[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return out;
}

// Takes the next number and the blank after it off text.
template <typename T>
bool TakeNumber(std::string_view& text, T& value) {
  // A value too large for T is refused through ec, as are leading blanks.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end == text.data()) return false;
  text.remove_prefix(static_cast<size_t>(end - text.data()));
  // A number may end the line, so a mark without a name parses with or without the blank after its
  // offset.
  if (text.empty()) return true;
  if (text.front() != ' ') return false;
  text.remove_prefix(1);
  return true;
}

// The path comes last because blanks in it are not escaped: whatever follows the sixth number
// belongs to it.
bool ParseFileLine(std::string_view rest, FileBookmarks& entry) {
  FileStampKey& f = entry.file;
  if (!TakeNumber(rest, f.device) || !TakeNumber(rest, f.inode) || !TakeNumber(rest, f.size) ||
      !TakeNumber(rest, f.changeSeconds) || !TakeNumber(rest, f.changeNanoseconds) || !TakeNumber(rest, entry.used))
    return false;
  const auto path = Unescaped(rest);
  if (!path || path->empty()) return false;
  f.path = *path;
  return true;
}

bool ParseMarkLine(std::string_view rest, std::vector<Bookmark>& marks) {
  Bookmark mark;
  if (!TakeNumber(rest, mark.offset)) return false;
  const auto name = Unescaped(rest);
  // An offset equal to or below the last one is refused, since the binary search in At relies on
  // the order.
  if (!name || (!marks.empty() && marks.back().offset >= mark.offset) || marks.size() >= kMaxBookmarksPerFile)
    return false;
  mark.name = *name;
  marks.push_back(std::move(mark));
  return true;
}

bool SameFile(const FileStampKey& a, const FileStampKey& b) { return a.device == b.device && a.inode == b.inode; }

// The first mark at or after offset, or end(); callers compare its offset to learn whether it is
// an exact hit.
std::vector<Bookmark>::const_iterator At(const std::vector<Bookmark>& marks, uint64_t offset) {
  return std::lower_bound(marks.begin(), marks.end(), offset,
                          [](const Bookmark& m, uint64_t o) { return m.offset < o; });
}

}  // namespace

std::string BookmarkStoreText(const BookmarkStore& store) {
  std::string text(kHeader);
  text += '\n';
  for (const FileBookmarks& e : store.files) {
    const FileStampKey& f = e.file;
    text += "file " + std::to_string(f.device) + ' ' + std::to_string(f.inode) + ' ' + std::to_string(f.size) + ' ' +
            std::to_string(f.changeSeconds) + ' ' + std::to_string(f.changeNanoseconds) + ' ' +
            std::to_string(e.used) + ' ' + Escaped(f.path) + '\n';
    for (const Bookmark& m : e.marks) text += "mark " + std::to_string(m.offset) + ' ' + Escaped(m.name) + '\n';
  }
  return text;
}

ParsedBookmarks ParseBookmarkStore(std::string_view text) {
  ParsedBookmarks out;
  if (text.empty()) return out;
  bool first = true;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    // The writer ends every line with a newline, so a line without one was cut short and its
    // number or name may be incomplete.
    if (end == std::string_view::npos) {  // a torn last line
      out.damaged = true;
      break;
    }
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    bool sound = false;
    if (first) {
      sound = line == kHeader;
      first = false;
    } else if (line.substr(0, 5) == "file ") {
      FileBookmarks entry;
      sound = out.store.files.size() < kMaxBookmarkedFiles && ParseFileLine(line.substr(5), entry);
      if (sound) out.store.files.push_back(std::move(entry));
    } else if (line.substr(0, 5) == "mark " && !out.store.files.empty()) {
      sound = ParseMarkLine(line.substr(5), out.store.files.back().marks);
    }
    // Reading cannot go on past a bad line: after a refused "file" line, the marks that follow
    // would be added to the file before it.
    if (!sound) {
      out.damaged = true;
      break;
    }
  }
  return out;
}

std::optional<size_t> FindBookmarkedFile(const BookmarkStore& store, const FileStampKey& file, bool& renamed) {
  renamed = false;
  // An entry with the same path wins over an earlier one that shares only device and inode, as two
  // hard links to a file would.
  for (size_t i = 0; i < store.files.size(); ++i)
    if (store.files[i].file.path == file.path && SameFile(store.files[i].file, file)) return i;
  for (size_t i = 0; i < store.files.size(); ++i) {
    if (SameFile(store.files[i].file, file)) {
      renamed = true;
      return i;
    }
  }
  return std::nullopt;
}

bool ChangedSince(const FileBookmarks& entry, const FileStampKey& now) {
  return entry.file.size != now.size || entry.file.changeSeconds != now.changeSeconds ||
         entry.file.changeNanoseconds != now.changeNanoseconds;
}

void PutBookmarkedFile(BookmarkStore& store, const FileBookmarks& entry) {
  bool renamed = false;
  if (const auto at = FindBookmarkedFile(store, entry.file, renamed))
    store.files.erase(store.files.begin() + static_cast<std::ptrdiff_t>(*at));
  // The same path now names another file: its old entry is of no use.
  std::erase_if(store.files, [&](const FileBookmarks& e) { return e.file.path == entry.file.path; });
  if (!entry.marks.empty()) store.files.push_back(entry);
  // The entry just added competes too, and goes if its time is the oldest; among equal times the
  // one nearest the front goes.
  while (store.files.size() > kMaxBookmarkedFiles) {
    const auto oldest = std::min_element(store.files.begin(), store.files.end(),
                                         [](const FileBookmarks& a, const FileBookmarks& b) { return a.used < b.used; });
    store.files.erase(oldest);
  }
}

bool ToggleBookmark(std::vector<Bookmark>& marks, uint64_t offset) {
  // The same position serves to find the mark and to insert a new one, which keeps the list sorted
  // without another search.
  const auto at = At(marks, offset);
  if (at != marks.end() && at->offset == offset) {
    marks.erase(at);
    return false;
  }
  if (marks.size() >= kMaxBookmarksPerFile) return false;
  marks.insert(at, Bookmark{offset, {}});
  return true;
}

bool HasBookmark(const std::vector<Bookmark>& marks, uint64_t offset) {
  const auto at = At(marks, offset);
  return at != marks.end() && at->offset == offset;
}

bool BookmarkIn(const std::vector<Bookmark>& marks, uint64_t first, uint64_t count) {
  const auto at = At(marks, first);
  // At gives an offset no lower than first, so the subtraction cannot wrap, whereas first + count
  // could overflow. With first 10 and count 5, a mark at 14 is in (4 < 5) and one at 15 is not.
  return at != marks.end() && at->offset - first < count;
}

std::optional<uint64_t> NextBookmark(const std::vector<Bookmark>& marks, uint64_t from, bool backward, bool& wrapped) {
  wrapped = false;
  if (marks.empty()) return std::nullopt;
  if (!backward) {
    // Strictly after from, so repeated calls move on. With marks 10 and 20, going forward from 20
    // wraps to 10.
    const auto after = std::upper_bound(marks.begin(), marks.end(), from,
                                        [](uint64_t o, const Bookmark& m) { return o < m.offset; });
    if (after != marks.end()) return after->offset;
    wrapped = true;
    return marks.front().offset;
  }
  // The mark before this position is the last one strictly below from; a single mark at from is
  // reached again by wrapping.
  const auto at = At(marks, from);
  if (at != marks.begin()) return std::prev(at)->offset;
  wrapped = true;
  return marks.back().offset;
}
