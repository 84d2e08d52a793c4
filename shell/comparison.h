// Comparing the shown file with a second one: opening the second file
// beside the first (the title names both, "A <> B"), ending the
// comparison, and the difference marks of the dump lines of both files.
#pragma once

#include <cstdint>

#include "engine/dump_layout.h"
#include "pm/types.h"

// Opens `name` as the second file and shows it beside the shown one; the
// whole pair's count starts at once.  FALSE (after the box that says so)
// when it cannot be opened or no file is shown.
BOOL StartComparison(HWND owner, const char* name);
// View > Compare With...: the Open File dialog in its mode that picks the
// second file, titled "Compare With"; the file picked is compared.
void AskForComparedFile(HWND owner);
// Back to the shown file alone, the cursor where it is.
void EndComparison();

// A file of the pair changed (WM_FILECHANGED of the client for the first,
// of the second dump's pane for the second; the live view has followed the
// first already): the second file's size as it is now, both dumps
// repainted and the whole pair counted anew.
void FollowComparedFiles(bool secondChanged);

// View > Difference Colour...: the dialog, and on OK the colour kept in
// the profile and given at once to both dumps.
void ChooseComparisonColor(HWND owner);

// Esc in the dump while comparing: stops the comparison's scan under way,
// else ends the comparison.  True when taken.
bool ComparisonTakesEsc(USHORT flags, USHORT vk);

// Which file a dump line shows.
enum class DumpSide { kShown, kCompared };

// While comparing: the colours of the cells of the bytes of a line (count
// bytes at offset, of which a line's 16 at most are looked at) that differ
// from the other file's set to the comparison's colour.
void MarkDifferingCells(DumpSide side, const BYTE* buffer, USHORT count, uint64_t offset, const DumpLayout& layout,
                        COLOR* colors, int cells);
