/*
 * Collects small writes into blocks for the device; the first error sticks and stops all later
 * sends.
 */
#include <cstring>

#include "platform/kernel/output_device.h"

namespace vexlor::kernel {

BufferedOutput::BufferedOutput(std::unique_ptr<OutputDevice> device) : device_(std::move(device)) {
  buffer_.reserve(kBufferSize);
}

BufferedOutput::~BufferedOutput() { Close(); }

USHORT BufferedOutput::Flush() {
  if (error_ != 0 || buffer_.empty()) return error_;
  error_ = device_->Send(buffer_.data(), buffer_.size());
  buffer_.clear();
  return error_;
}

USHORT BufferedOutput::Write(const BYTE* data, size_t count) {
  if (error_ != 0) return error_;
  if (buffer_.size() + count > kBufferSize) {
    if (Flush() != 0) return error_;
  }
  // The buffer is already empty here, since any held byte plus this count would have forced the
  // flush above, so sending directly keeps byte order.
  if (count >= kBufferSize) {
    error_ = device_->Send(data, count);
    return error_;
  }
  buffer_.insert(buffer_.end(), data, data + count);
  return 0;
}

USHORT BufferedOutput::Close() {
  if (closed_) return error_;
  closed_ = true;
  Flush();
  // Runs even after a failed send, but its result never replaces an earlier error.
  const USHORT finished = device_->Finish();
  if (error_ == 0) error_ = finished;
  return error_;
}

}  // namespace vexlor::kernel
