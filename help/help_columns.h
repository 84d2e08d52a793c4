// Help texts laid out in columns with blanks (the keyboard summaries) are
// drawn in a fixed-pitch face, with TAB stops every eight cells, so their
// columns line up as they were written; other texts keep the help window's
// own face.  The stored bytes are never changed: the paint draws a copy.
#pragma once

#include <string>

#include "pm/gpi.h"
#include "pm/types.h"

// True when some line of the text has a TAB, or a run of two or more
// blanks between two characters that are not blank: the text is meant to
// be read in columns.
bool AlignsWithBlanks(const BYTE* text, ULONG size);

// The text with each TAB replaced by the blanks up to the next multiple of
// eight columns of its line.
std::string WithTabsExpanded(const BYTE* text, ULONG size);

// While it lives, the presentation space draws in the largest fixed-pitch
// face whose line is no higher than lineHeight (the help window's line),
// when the host has one; afterwards in its own face again.
class FixedPitchHelpFont {
 public:
  FixedPitchHelpFont(HPS hps, LONG lineHeight);
  ~FixedPitchHelpFont();
  FixedPitchHelpFont(const FixedPitchHelpFont&) = delete;
  FixedPitchHelpFont& operator=(const FixedPitchHelpFont&) = delete;

  bool Chosen() const { return chosen_; }

 private:
  HPS hps_;
  bool chosen_ = false;
};
