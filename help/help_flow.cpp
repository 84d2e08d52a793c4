#include "help/help_flow.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr char kLineBreak = '\r';

class FlowBuffer {
 public:
  FlowBuffer(const BYTE* text, ULONG size) : text_(text), size_(size) {}

  bool Done() const { return pos_ >= size_ && length_ == 0; }
  const char* Chars() const { return chars_; }
  SHORT Length() const { return static_cast<SHORT>(length_); }

  // Takes bytes of the text while there is room.
  void Fill() {
    while (length_ < kHelpFlowCapacity - 1 && pos_ < size_) {
      const BYTE b = text_[pos_++];
      if (b == '\n') continue;
      if (b == '\r') {
        if (pendingCr_) Append(kLineBreak);
        pendingCr_ = !pendingCr_;
        continue;
      }
      if (pendingCr_) {
        Append(' ');
        pendingCr_ = false;
      }
      Append(static_cast<char>(b));
    }
  }

  // How many characters the line takes, given what the fitting counted:
  // never past a marker, a marker at the start alone, and always at least
  // one character so that the flow ends.
  size_t LineLength(SHORT fitted) const {
    size_t count = static_cast<size_t>(std::clamp<SHORT>(fitted, 1, Length()));
    const void* marker = std::memchr(chars_, kLineBreak, count);
    size_t cut = marker ? static_cast<size_t>(static_cast<const char*>(marker) - chars_) : count;
    if (cut == 0) cut = 1;
    return std::min(count, cut);
  }

  void Drop(size_t count) {
    std::memmove(chars_, chars_ + count, length_ - count);
    length_ -= count;
    chars_[length_] = '\0';
  }

 private:
  void Append(char c) {
    chars_[length_++] = c;
    chars_[length_] = '\0';
  }

  const BYTE* text_;
  ULONG size_;
  ULONG pos_ = 0;
  char chars_[kHelpFlowCapacity + 1] = {};
  size_t length_ = 0;
  bool pendingCr_ = false;
};

}  // namespace

LONG FlowHelpText(const BYTE* text, ULONG size, const HelpLineFitter& fitLine) {
  if (text == nullptr) size = 0;
  FlowBuffer buffer(text, size);
  LONG lines = 0;
  buffer.Fill();
  while (!buffer.Done()) {
    const SHORT fitted = fitLine(buffer.Chars(), buffer.Length());
    buffer.Drop(buffer.LineLength(fitted));
    ++lines;
    buffer.Fill();
  }
  return lines;
}
