// The attribute runs of a text that a screen reader asks for in place of
// colours: the selection and the spans of each kind of mark, cut where any
// of them starts or ends (ATK's runs never overlap), each piece with the
// attributes of everything over it.
#pragma once

#include <string>
#include <vector>

#include "platform/access/access.h"
#include "platform/access/model.h"

namespace a11y {

// The runs, sorted, of a text of `length` characters with the selection
// [selectionStart, selectionEnd) and the marks given (a selection mark
// says which characters of the range are selected).  A piece covered by
// nothing is no run; neighbouring pieces with the same attributes are one.
std::vector<TextRun> AttributeRuns(int length, int selectionStart, int selectionEnd, const std::vector<OwnMarks>& marks);

// "r,g,b" in 0-255 of a colour 0xRRGGBB, as the colour attributes give it.
std::string ColorAttribute(uint32_t rgb);

}  // namespace a11y
