// The current-directory text fitted to the label that shows it: the end of
// a long directory (where the user is) stays in view.
#pragma once

#include <string>

#include "pm/types.h"

// text whole when it fits the label's width; otherwise "..." followed by as
// much of text's end as fits, beginning on a whole character.
std::string FitPlaceText(HWND label, const std::string& text);
