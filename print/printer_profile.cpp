#include "print/printer_profile.h"

#include "pm/win.h"
#include "support/shell_handles.h"
#include "support/block_heap.h"

char* ReadProfileText(const char* app, const char* key, USHORT* length) {
  USHORT size = 0;
  if (WinQueryProfileSize(shell.hab, app, key, &size) != 0) return nullptr;
  if (size >= kMaxBlockSize) size = kMaxBlockSize - 1;  // room for the guard NUL
  char* text = static_cast<char*>(MemAlloc(static_cast<USHORT>(size + 1)));
  WinQueryProfileData(shell.hab, app, key, text, &size);
  text[size] = '\0';
  if (length != nullptr) *length = size;
  return text;
}

void FreeProfileText(char* text) { MemFree(text, 0); }
