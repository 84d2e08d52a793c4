// The value inspector told to a screen reader: a read-only text of its rows
// ("Label: value", one a line), the caret at the start of the row the keys
// are on, and that row as its description.  Nothing is made while no
// screen reader can listen.
#pragma once

#include <array>

#include "engine/value_inspector.h"
#include "pm/types.h"

// The pane is a text (as it is made).
void MarkInspectorAccessible(HWND pane);
// Tells the rows as they are now, with the chosen one.
void TellInspectorText(HWND pane, size_t chosenRow, const std::array<InspectedValue, kInspectorRows>& values);
