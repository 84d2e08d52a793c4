/*
 * Turns the channel names of an environment variable into a bit mask during static initialization
 * and writes tagged lines to stderr; Write does not test the mask, so that is left to its caller.
 */
#include "platform/common/trace.h"

#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace common::trace {

unsigned ParseChannels(const char* spec) {
  unsigned channels = 0;
  std::string_view rest = spec != nullptr ? spec : "";
  while (!rest.empty()) {
    const size_t comma = rest.find(',');
    // Without a comma the whole rest is the name. "messages,kernel" gives 1 | 4 = 5; names must
    // match exactly, so a space after the comma makes one unknown.
    const std::string_view name = rest.substr(0, comma);
    if (name == "messages") channels |= kMessages;
    if (name == "display") channels |= kDisplay;
    if (name == "kernel") channels |= kKernel;
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
  }
  return channels;
}

const unsigned kChannels = ParseChannels(std::getenv("VEXLOR_TRACE"));

namespace {

const char* ChannelName(Channel channel) {
  switch (channel) {
    case kMessages: return "messages";
    case kDisplay: return "display";
    case kKernel: return "kernel";
  }
  return "trace";
}

}  // namespace

void Write(Channel channel, const std::string& line) {
  // One write a line, so that lines of the trace and other output do not
  // mix inside a line.
  std::string text = std::string("vexlor ") + ChannelName(channel) + ": " + line + "\n";
  size_t done = 0;
  while (done < text.size()) {
    // write may take only part of the text, so the loop goes on behind it; on an error the rest is
    // dropped.
    const ssize_t n = ::write(STDERR_FILENO, text.data() + done, text.size() - done);
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

}  // namespace common::trace
