// What changed between two versions of an object's text, as the insertions
// and removals a screen reader is told of.  A text of lines that scrolled
// (lines left at one end and came at the other) changes by those lines
// alone; any other change is the one span between what both keep at their
// start and at their end.
#pragma once

#include <string>
#include <vector>

namespace a11y {

struct TextEdit {
  bool insert = false;  // false: a removal
  int position = 0;     // in characters, in the text as the edits before left it
  int length = 0;       // in characters
  std::string text;     // what was inserted or removed (UTF-8)
};

// The edits, applied in order, that turn `before` into `after` (both
// UTF-8); none when they are equal.
std::vector<TextEdit> TextEdits(const std::string& before, const std::string& after);

// The characters of a UTF-8 text.
int CharCount(const std::string& utf8);

}  // namespace a11y
