// The changed parts of a window's surface that are not yet shown on the
// host, as a few boxes rather than one: a repaint of the dump's lines at
// the left, the scroll bar and the pane at the right and the status line at
// the bottom are shown as those parts alone, not as the window's whole
// breadth and height between them (at 3840 x 2160, a quarter of the
// pixels to copy and hand to the server).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/display/surface.h"

namespace display {

class ChangedBoxes {
 public:
  static constexpr size_t kMost = 4;

  // Adds a changed box.  Boxes that one box holds at no more pixels than
  // theirs together become that box; past kMost boxes, the two whose
  // holding box wastes least become one.
  void Add(const Box& box);
  bool Empty() const { return count_ == 0; }
  size_t Count() const { return count_; }
  const Box& operator[](size_t i) const { return boxes_[i]; }
  // The one box that holds them all.
  Box Bounds() const;
  void Clear() { count_ = 0; }

 private:
  // Makes boxes i and j (i < j) one, the last box taking j's place.
  void Join(size_t i, size_t j);

  std::array<Box, kMost + 1> boxes_{};
  size_t count_ = 0;
};

}  // namespace display
