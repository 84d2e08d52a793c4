// The developers' trace: VEXLOR_TRACE names the channels (comma-separated)
// whose events are written to stderr, one line each:
//
//   messages  every message a window procedure is given: the window, its
//             class, the message by its published name, the two
//             parameters and the result
//   display   every host event the window manager takes from the display
//   kernel    every kernel call: its name, its arguments and its result
//
// The variable is read once, before main; with no channel on, a trace point
// costs one test of a flag that never changes, and nothing is formatted.
#pragma once

#include <string>

namespace common::trace {

enum Channel : unsigned {
  kMessages = 1u << 0,
  kDisplay = 1u << 1,
  kKernel = 1u << 2,
};

// The channels a VEXLOR_TRACE value turns on; unknown names turn on none.
unsigned ParseChannels(const char* spec);

// The channels VEXLOR_TRACE turned on when the program started.
extern const unsigned kChannels;

inline bool On(Channel channel) { return __builtin_expect((kChannels & channel) != 0, 0); }

// Writes "vexlor <channel>: <line>" and a newline to stderr at once.
void Write(Channel channel, const std::string& line);

}  // namespace common::trace
