// The four colours of the dump, as positions in ColorTable, and their
// storage in the user profile under "Tarnix" / "Preferences" as the 16 raw
// bytes of the record.
#pragma once

#include "pm/types.h"

struct ColorPrefs {
  LONG background;    // fill of the client area
  LONG printable;     // hex digits and character of bytes 0x20-0x7E
  LONG nonPrintable;  // the same for every other byte
  LONG addresses;     // the address field and the column-number line
};
static_assert(sizeof(ColorPrefs) == 16);

inline constexpr ColorPrefs kDefaultColorPrefs{0, 1, 4, 9};  // White, Black, Red, Dark Green

extern ColorPrefs colorPrefs;

inline constexpr const char kPrefsApp[] = "Tarnix";
inline constexpr const char kPrefsKey[] = "Preferences";

// Fills colorPrefs from the profile.  FALSE when there is no entry, the entry
// is larger than 16 bytes or cannot be read; the caller then sets the
// defaults.  A shorter entry fills only the fields it covers (the others
// stay 0); a stored field outside 0-15 gets that field's default.
BOOL LoadColorPrefs();

// Writes the 16 bytes of colorPrefs to the profile; FALSE when that failed.
BOOL SaveColorPrefs();

// The message box (OK, no caption) that says the colours could not be
// saved, naming the profile file and the reason.
void ShowColorSaveFailure(HWND owner);

// The record with every field outside 0-15 replaced by its default.
ColorPrefs WithFieldsInRange(const ColorPrefs& prefs);

// The PM colours of the four fields, as drawn.
COLOR BackgroundColor();
COLOR PrintableColor();
COLOR NonPrintableColor();
COLOR AddressColor();
