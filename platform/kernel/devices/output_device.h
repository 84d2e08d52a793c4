// Output devices: where DosOpen's write-only opens lead.  A device takes raw
// bytes in order and is finished once; what it is behind that (an existing
// file or character device, a print job on the print server) is its own
// business.  Writes reach the device through a buffer, so many small writes
// cost one host call per buffer, with the bytes and their order unchanged.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "pm/types.h"

namespace vexlor::kernel {

class OutputDevice {
 public:
  virtual ~OutputDevice() = default;
  // Hands all `count` bytes to the device, or returns an error code.
  virtual USHORT Send(const BYTE* data, size_t count) = 0;
  // Ends the output: the job is complete, nothing more will be sent.
  // Called once, after the last Send.
  virtual USHORT Finish() = 0;
};

// The buffer in front of a device.  An error is kept: once a Send failed,
// every later write and the close report that error and nothing more
// reaches the device, so its output never has a gap in the middle.  A
// write of half a buffer or more is sent as it is, after what the buffer
// holds, instead of being copied.
class BufferedOutput {
 public:
  static constexpr size_t kBufferSize = 64 * 1024;
  static constexpr size_t kSentAsItIs = kBufferSize / 2;

  explicit BufferedOutput(std::unique_ptr<OutputDevice> device);
  ~BufferedOutput();
  BufferedOutput(const BufferedOutput&) = delete;
  BufferedOutput& operator=(const BufferedOutput&) = delete;

  // Takes the bytes; an error code when the device has failed (now or
  // before).
  USHORT Write(const BYTE* data, size_t count) { return Buffer(data, count) ? 0 : WriteThrough(data, count); }
  // The usual case, fewer bytes than kSentAsItIs that fit in the buffer of
  // a device that has not failed: one copy.  False, with nothing taken,
  // otherwise.
  bool Buffer(const BYTE* data, size_t count) {
    if (error_ != 0 || count >= kSentAsItIs || count > kBufferSize - used_) return false;
    Copy(buffer_.get() + used_, data, count);
    used_ += count;
    return true;
  }
  // Sends what is buffered and finishes the device; the first error seen.
  USHORT Close();

 private:
  // A line of text (64 to 128 bytes) as two fixed-size copies in place,
  // the second overlapping the first with the same bytes; anything else
  // through memcpy.
  static void Copy(BYTE* to, const BYTE* from, size_t count) {
    constexpr size_t kHalf = 64;
    if (count >= kHalf && count <= 2 * kHalf) {
      std::memcpy(to, from, kHalf);
      std::memcpy(to + count - kHalf, from + count - kHalf, kHalf);
    } else {
      std::memcpy(to, from, count);
    }
  }
  USHORT WriteThrough(const BYTE* data, size_t count);
  USHORT Flush();

  std::unique_ptr<OutputDevice> device_;
  std::unique_ptr<BYTE[]> buffer_;
  size_t used_ = 0;
  USHORT error_ = 0;
  bool closed_ = false;
};

}  // namespace vexlor::kernel
