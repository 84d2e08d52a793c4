// The highlight of the selection (and of a match): the selected bytes' hex
// pairs and characters on a highlight colour, painted under the text, with
// the cursor inverted over it as everywhere.
#pragma once

#include "engine/selection.h"
#include "pm/types.h"

// The highlight colour: yellow, cyan when the background is yellow.
COLOR HighlightColor();

// The highlight inside window rectangle r (part of painting the client).
void PaintSelection(HPS hps, const RECTL& r);

// Marks the dump lines of `lines` that are in view for repainting.
void InvalidateDumpLines(HWND hwnd, const LineSpan& lines);
