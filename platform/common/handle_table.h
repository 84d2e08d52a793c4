// Tables of live objects behind opaque 32-bit handles.  A handle holds the
// object's kind, the generation of its slot and the slot's index, so a
// handle to a destroyed object (or to an object of another kind) is refused
// instead of reaching freed memory or a newer object in the same slot.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "pm/types.h"

namespace common {

enum class HandleKind : uint32_t { Window = 1, Ps = 2, Dc = 3, Queue = 4, Anchor = 5, Switch = 6 };

template <typename T>
class HandleTable {
 public:
  explicit HandleTable(HandleKind kind) : kind_(static_cast<uint32_t>(kind)) {}

  LHANDLE Add(std::unique_ptr<T> item) {
    uint32_t index;
    // Slots are reused oldest-freed first, so a stale handle stays stale
    // for as long as possible.
    if (free_.empty() || slots_.size() < kMinSlotsBeforeReuse) {
      index = static_cast<uint32_t>(slots_.size());
      slots_.push_back({});
    } else {
      index = free_.front();
      free_.pop_front();
    }
    Slot& slot = slots_[index];
    slot.generation = slot.generation % kMaxGeneration + 1;
    slot.item = std::move(item);
    return (kind_ << 28) | (slot.generation << 16) | (index + 1);
  }

  T* Find(LHANDLE handle) const {
    const Slot* slot = SlotOf(handle);
    return slot ? slot->item.get() : nullptr;
  }

  std::unique_ptr<T> Remove(LHANDLE handle) {
    Slot* slot = const_cast<Slot*>(SlotOf(handle));
    if (!slot) return nullptr;
    free_.push_back(static_cast<uint32_t>(slot - slots_.data()));
    return std::move(slot->item);
  }

  // Handles of all live objects, in slot order.
  std::vector<LHANDLE> Handles() const {
    std::vector<LHANDLE> out;
    for (uint32_t i = 0; i < slots_.size(); ++i)
      if (slots_[i].item) out.push_back((kind_ << 28) | (slots_[i].generation << 16) | (i + 1));
    return out;
  }

 private:
  static constexpr uint32_t kMaxGeneration = 0xFFF;
  static constexpr size_t kMinSlotsBeforeReuse = 64;
  struct Slot {
    std::unique_ptr<T> item;
    uint32_t generation = 0;
  };

  const Slot* SlotOf(LHANDLE handle) const {
    if ((handle >> 28) != kind_) return nullptr;
    uint32_t index = (handle & 0xFFFF);
    if (index == 0 || index > slots_.size()) return nullptr;
    const Slot& slot = slots_[index - 1];
    if (!slot.item || slot.generation != ((handle >> 16) & 0xFFF)) return nullptr;
    return &slot;
  }

  uint32_t kind_;
  std::vector<Slot> slots_;
  std::deque<uint32_t> free_;
};

}  // namespace common
