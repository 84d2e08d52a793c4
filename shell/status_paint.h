// Painting the status line: a shadow line along its top, then each line of
// its text with its fields ('\t' between them) at their fixed places
// (engine/status_text.h), in the system font.  A field wider than the room
// left on its line is cut to what fits, with "..." at its end, so a note is
// whole unless the window is too narrow for it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "pm/win.h"

using TextWidth = std::function<LONG(const std::string&)>;

// The blank room at either end of each line.
inline constexpr LONG kStatusMargin = 4;

// The width of `text` in the presentation space's font.
LONG MeasureText(HPS hps, const std::string& text);

// The largest n of 0..most for which fits(n) holds, fits holding for all n
// below one for which it holds (0 when none does).
size_t MostThatFits(size_t most, const std::function<bool(size_t)>& fits);

// before + middle + after in `room`, as much of middle's middle cut out
// (CutInMiddle, "...") as needed.
std::string FitMiddle(const std::string& before, const std::string& middle, const std::string& after, LONG room,
                      const TextWidth& width);

// The longest start of `text` that fits in `room` with "..." after it; the
// whole text when it fits, nothing when not even "..." does.
std::string FitWithEllipsis(const std::string& text, LONG room, const TextWidth& width);

// Where each of a line's fields begins, from `left`: a field with a
// template (the widest text it can have) makes room for the template (or
// its own text, when that is wider), one without for its own text, and
// `gap` follows each.
std::vector<LONG> FieldStarts(const std::vector<std::string>& fields, const std::vector<std::string>& templates,
                              LONG left, LONG gap, const TextWidth& width);

// The status line's WM_PAINT: `text` is its window text, for a file of
// `fileSize` bytes.
void PaintStatusLine(HWND hwnd, const std::string& text, uint64_t fileSize);
