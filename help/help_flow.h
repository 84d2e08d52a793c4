// The flow of a stored help text into lines.  The bytes go through a
// line buffer: a bare LF is dropped, a single CR LF becomes one space, and
// an empty line (CR LF CR LF) becomes a line-break marker (a CR), which
// ends the line being fitted and then forms an empty line of its own.  The
// fitting itself (how many leading characters of the buffer form one line)
// is the caller's: the paint asks WinDrawText.
#pragma once

#include <functional>

#include "pm/types.h"

// The line buffer holds this many characters and a terminator.  Wider than
// any help window can show, so a line ends inside a word only where the
// word alone is wider than the text area.
inline constexpr size_t kHelpFlowCapacity = 511;

// fitLine(buffer, length) returns how many leading characters of the
// NUL-terminated buffer form the next line; it is called once for every
// line of the text, in order, and the flow then drops them.
using HelpLineFitter = std::function<SHORT(const char* buffer, SHORT length)>;

// Flows the text; returns the number of lines.
LONG FlowHelpText(const BYTE* text, ULONG size, const HelpLineFitter& fitLine);
