/*
 * Keeps a list of items in chunks and turns a flat index into a chunk and an offset for reading,
 * inserting and erasing. Both insertions end in InsertInChunk, which opens the place, splits a
 * chunk that has grown too long and reports the flat index. Between public calls no chunk is
 * empty, and the sorted search depends on that because it reads a chunk's last item. The counters
 * in work_ grow with sorted comparisons and moves, and Clear leaves them as they are.
 */
#include "platform/win/controls/list_items.h"

#include <algorithm>
#include <iterator>

namespace controls {

unsigned char Folded(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}

bool ItemTextBefore(const std::string& a, const std::string& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const unsigned char fa = Folded(a[i]);
    const unsigned char fb = Folded(b[i]);
    if (fa != fb) return fa < fb;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  // Only texts equal after folding get here, so raw bytes decide: "A" (65) goes before "a" (97).
  return a < b;
}

bool ListItems::Before(const std::string& a, const std::string& b, bool descending) {
  ++work_.comparisons;
  return descending ? ItemTextBefore(b, a) : ItemTextBefore(a, b);
}

// Walks the chunks, subtracting each length: with chunks of 64 and 70 items, index 100 gives chunk
// 1, offset 36. An index of size_ or more would run past the last chunk.
ListItems::Place ListItems::Locate(size_t index) const {
  size_t chunk = 0;
  while (index >= chunks_[chunk].size()) {
    index -= chunks_[chunk].size();
    ++chunk;
  }
  return {chunk, index};
}

size_t ListItems::IndexOf(const Place& place) const {
  size_t index = place.offset;
  for (size_t c = 0; c < place.chunk; ++c) index += chunks_[c].size();
  return index;
}

const ListItem& ListItems::At(size_t index) const {
  const Place place = Locate(index);
  return chunks_[place.chunk][place.offset];
}

ListItem& ListItems::At(size_t index) {
  const Place place = Locate(index);
  return chunks_[place.chunk][place.offset];
}

size_t ListItems::InsertInChunk(const Place& place, ListItem item) {
  std::vector<ListItem>& chunk = chunks_[place.chunk];
  work_.moves += chunk.size() - place.offset;
  chunk.insert(chunk.begin() + static_cast<std::ptrdiff_t>(place.offset), std::move(item));
  ++size_;
  // Taken before the split, which keeps the order and so the flat index, but may leave `place`
  // naming the wrong chunk.
  const size_t index = IndexOf(place);
  if (chunk.size() >= 2 * kChunk) {
    // The upper half becomes a chunk of its own.
    std::vector<ListItem> upper(std::make_move_iterator(chunk.begin() + kChunk),
                                std::make_move_iterator(chunk.end()));
    work_.moves += upper.size();
    chunk.resize(kChunk);
    chunks_.insert(chunks_.begin() + static_cast<std::ptrdiff_t>(place.chunk) + 1, std::move(upper));
  }
  return index;
}

size_t ListItems::InsertAt(size_t index, ListItem item) {
  if (chunks_.empty()) chunks_.emplace_back();
  if (index >= size_) return InsertInChunk({chunks_.size() - 1, chunks_.back().size()}, std::move(item));
  return InsertInChunk(Locate(index), std::move(item));
}

size_t ListItems::InsertSorted(ListItem item, bool descending) {
  if (size_ == 0) return InsertAt(0, std::move(item));
  // The first chunk whose last item comes after the new one holds its
  // place; when there is none it goes at the very end.
  auto chunk = std::upper_bound(chunks_.begin(), chunks_.end(), item.text,
                                [&](const std::string& text, const std::vector<ListItem>& c) {
                                  return Before(text, c.back().text, descending);
                                });
  if (chunk == chunks_.end()) return InsertInChunk({chunks_.size() - 1, chunks_.back().size()}, std::move(item));
  // Equal texts are passed over, so the new item lands after them; the result holds only if the
  // list is already sorted in this direction.
  auto at = std::upper_bound(chunk->begin(), chunk->end(), item.text,
                             [&](const std::string& text, const ListItem& other) {
                               return Before(text, other.text, descending);
                             });
  return InsertInChunk({static_cast<size_t>(chunk - chunks_.begin()), static_cast<size_t>(at - chunk->begin())},
                       std::move(item));
}

void ListItems::Erase(size_t index) {
  const Place place = Locate(index);
  std::vector<ListItem>& chunk = chunks_[place.chunk];
  chunk.erase(chunk.begin() + static_cast<std::ptrdiff_t>(place.offset));
  --size_;
  // An emptied chunk must go, since InsertSorted calls back() on each chunk it probes.
  if (chunk.empty()) chunks_.erase(chunks_.begin() + static_cast<std::ptrdiff_t>(place.chunk));
}

void ListItems::Clear() {
  chunks_.clear();
  size_ = 0;
}

}  // namespace controls
