#include "platform/kernel/devices/output_device.h"

namespace vexlor::kernel {

BufferedOutput::BufferedOutput(std::unique_ptr<OutputDevice> device)
    : device_(std::move(device)), buffer_(new BYTE[kBufferSize]) {}

BufferedOutput::~BufferedOutput() { Close(); }

USHORT BufferedOutput::Flush() {
  if (error_ != 0 || used_ == 0) return error_;
  error_ = device_->Send(buffer_.get(), used_);
  used_ = 0;
  return error_;
}

// The buffer does not take the bytes: what it holds goes first, then the
// bytes are buffered, or sent at once when they are half a buffer or more.
USHORT BufferedOutput::WriteThrough(const BYTE* data, size_t count) {
  if (error_ != 0) return error_;
  if (Flush() != 0) return error_;
  if (count >= kSentAsItIs) {
    error_ = device_->Send(data, count);
    return error_;
  }
  std::memcpy(buffer_.get(), data, count);
  used_ = count;
  return 0;
}

USHORT BufferedOutput::Close() {
  if (closed_) return error_;
  closed_ = true;
  Flush();
  const USHORT finished = device_->Finish();
  if (error_ == 0) error_ = finished;
  return error_;
}

}  // namespace vexlor::kernel
