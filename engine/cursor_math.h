// Where the cursor keys and the first mouse button put the byte cursor.
// Pure functions on a ViewState; HandleKey and HandleClick in
// cursor_move.cpp make the moves and the scrolls.
#pragma once

#include <cstdint>

#include "engine/view_state.h"
#include "pm/types.h"

struct CursorPos {
  int64_t line = 0;
  int32_t column = 0;
  bool operator==(const CursorPos&) const = default;
};

// What a virtual key asks for.
struct KeyMove {
  enum class Kind { kNothing, kPageUp, kPageDown, kMoveCursor };
  Kind kind = Kind::kNothing;
  CursorPos to;  // for kMoveCursor
};

// The move for virtual key vk from the cursor of v.  A key that cannot move
// the cursor (Up on line 0, Left at the first byte, Right and End at the
// last position, Down on the last line) gives kNothing; in an empty file
// the cursor stays on the first position.
KeyMove MoveForKey(const ViewState& v, USHORT vk);

// The cursor position a click at window point (x, y) selects: the line
// under the point in the dump area (a point below the last line selects the
// last line), the byte under the point in the hex or character area; other
// places keep the line or the column.  In an empty file the cursor stays on
// the first position.
CursorPos CursorForClick(const ViewState& v, SHORT x, SHORT y);
