#include "print/printer_profile.h"

#include "pm/win.h"
#include "support/shell_handles.h"
#include "support/block_heap.h"

char* ReadProfileText(const char* app, const char* key, USHORT* length) {
  USHORT size = 0;
  if (WinQueryProfileSize(shell.hab, app, key, &size) != 0) return nullptr;
  // What a block holds, with room for the guard NUL: the rest of a longer
  // value is left out (a profile or a print server never stops the program).
  if (size >= kLargestFittingBlock) size = kLargestFittingBlock - 1;
  char* text = static_cast<char*>(MemAlloc(static_cast<USHORT>(size + 1)));
  WinQueryProfileData(shell.hab, app, key, text, &size);
  text[size] = '\0';
  if (length != nullptr) *length = size;
  return text;
}

void FreeProfileText(char* text) { MemFree(text, 0); }
