#include "platform/display/changed_boxes.h"

namespace display {

namespace {

int64_t Area(const Box& b) { return b.Empty() ? 0 : int64_t{b.Width()} * b.Height(); }

// The pixels the holding box of a and b has that neither of them has.
int64_t Waste(const Box& a, const Box& b) { return Area(a.Union(b)) - Area(a) - Area(b) + Area(a.Intersect(b)); }

}  // namespace

void ChangedBoxes::Join(size_t i, size_t j) {
  boxes_[i] = boxes_[i].Union(boxes_[j]);
  boxes_[j] = boxes_[--count_];
}

void ChangedBoxes::Add(const Box& box) {
  if (box.Empty()) return;
  boxes_[count_++] = box;
  // A box that grew may now hold others at no cost: join until none does.
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t i = 0; i < count_ && !joined; ++i)
      for (size_t j = i + 1; j < count_ && !joined; ++j)
        if (Waste(boxes_[i], boxes_[j]) <= 0) Join(i, j), joined = true;
  }
  if (count_ <= kMost) return;
  size_t bestI = 0, bestJ = 1;
  for (size_t i = 0; i < count_; ++i)
    for (size_t j = i + 1; j < count_; ++j)
      if (Waste(boxes_[i], boxes_[j]) < Waste(boxes_[bestI], boxes_[bestJ])) bestI = i, bestJ = j;
  Join(bestI, bestJ);
}

Box ChangedBoxes::Bounds() const {
  Box all;
  for (size_t i = 0; i < count_; ++i) all = all.Union(boxes_[i]);
  return all;
}

}  // namespace display
