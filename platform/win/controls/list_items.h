// The items of a list box: texts with a handle each, in list order.
//
// Kept in chunks of fewer than 2 * kChunk items so that an insertion moves
// at most one chunk's items whatever the list's length, and a sorted
// insertion finds its place by binary search (over the chunks, then inside
// one).  Filling a list with n sorted items therefore costs about n log n
// comparisons and a bounded number of moves per item.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "pm/types.h"

namespace controls {

struct ListItem {
  std::string text;
  ULONG handle = 0;
};

// A byte with ASCII letters folded to lower case, as item texts compare.
unsigned char Folded(char c);

// The order of sorted insertion: case folded (ASCII letters), then byte by
// byte, so "a" and "A" sit together and each comes in a fixed place.
bool ItemTextBefore(const std::string& a, const std::string& b);

class ListItems {
 public:
  // Indexes travel in 16-bit message parameters, the negative ones naming
  // LIT_ values: a list holds at most this many items.
  static constexpr size_t kMaxItems = 0x7FFF;
  static constexpr size_t kChunk = 64;  // a chunk splits when it reaches twice this

  // The work done so far: comparisons of sorted insertion, and items moved
  // to open a place or to split a chunk.
  struct Work {
    size_t comparisons = 0;
    size_t moves = 0;
  };

  size_t Size() const { return size_; }
  bool Full() const { return size_ >= kMaxItems; }
  const ListItem& At(size_t index) const;
  ListItem& At(size_t index);

  // Inserts before `index` (at the end when it is the size or more) and
  // returns where the item went.
  size_t InsertAt(size_t index, ListItem item);
  // Inserts after every item that sorts before or with it (descending: the
  // reverse order) and returns its index.
  size_t InsertSorted(ListItem item, bool descending);
  void Erase(size_t index);
  void Clear();

  const Work& WorkDone() const { return work_; }

 private:
  struct Place {
    size_t chunk = 0;
    size_t offset = 0;
  };
  Place Locate(size_t index) const;  // index < size_
  size_t IndexOf(const Place& place) const;
  size_t InsertInChunk(const Place& place, ListItem item);
  bool Before(const std::string& a, const std::string& b, bool descending);

  std::vector<std::vector<ListItem>> chunks_;
  size_t size_ = 0;
  Work work_;
};

}  // namespace controls
