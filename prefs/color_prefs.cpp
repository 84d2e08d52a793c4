/*
 * Holds the one colour record the Preferences dialog edits and the colour getters read, and moves
 * it to and from the user profile. Loading goes through a local record and a range check, so
 * afterwards colorPrefs holds either zeros or four valid table positions.
 */
#include "prefs/color_prefs.h"

#include "pm/win.h"
#include "prefs/color_table.h"
#include "support/shell_handles.h"

ColorPrefs colorPrefs;

namespace {
LONG InRange(LONG value, LONG fallback) { return value >= 0 && value < kColorCount ? value : fallback; }
}  // namespace

// A nonPrintable of 16 comes back as 4, its own default, while 15 stays.
ColorPrefs WithFieldsInRange(const ColorPrefs& prefs) {
  return ColorPrefs{InRange(prefs.background, kDefaultColorPrefs.background),
                    InRange(prefs.printable, kDefaultColorPrefs.printable),
                    InRange(prefs.nonPrintable, kDefaultColorPrefs.nonPrintable),
                    InRange(prefs.addresses, kDefaultColorPrefs.addresses)};
}

BOOL LoadColorPrefs() {
  colorPrefs = ColorPrefs{};
  USHORT size = 0;
  if (WinQueryProfileSize(shell.hab, kPrefsApp, kPrefsKey, &size) != 0) return FALSE;
  // Refused before the read, since the bytes go straight into a record of 16; an entry of 8 fills
  // background and printable only.
  if (size > sizeof(ColorPrefs)) return FALSE;
  ColorPrefs stored{};
  if (!WinQueryProfileData(shell.hab, kPrefsApp, kPrefsKey, &stored, &size)) return FALSE;
  colorPrefs = WithFieldsInRange(stored);
  return TRUE;
}

BOOL SaveColorPrefs() {
  return WinWriteProfileData(shell.hab, kPrefsApp, kPrefsKey, &colorPrefs, sizeof(ColorPrefs));
}

COLOR BackgroundColor() { return TableColor(colorPrefs.background, kDefaultColorPrefs.background); }
COLOR PrintableColor() { return TableColor(colorPrefs.printable, kDefaultColorPrefs.printable); }
COLOR NonPrintableColor() { return TableColor(colorPrefs.nonPrintable, kDefaultColorPrefs.nonPrintable); }
COLOR AddressColor() { return TableColor(colorPrefs.addresses, kDefaultColorPrefs.addresses); }
