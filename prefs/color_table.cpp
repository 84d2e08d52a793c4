/*
 * Turns table positions into PM colours, falling back to another position when one lies outside
 * the table.
 */
#include "prefs/color_table.h"

#include "pm/gpi.h"

// The order is part of the stored format: profile entries and kDefaultColorPrefs hold positions,
// so moving a row recolours saved records.
const ColorTableEntry ColorTable[kColorCount] = {
    {CLR_WHITE, "White"},         {CLR_BLACK, "Black"},
    {CLR_BLUE, "Blue"},           {CLR_DARKBLUE, "Dark Blue"},
    {CLR_RED, "Red"},             {CLR_DARKRED, "Dark Red"},
    {CLR_PINK, "Pink"},           {CLR_DARKPINK, "Dark Pink"},
    {CLR_GREEN, "Green"},         {CLR_DARKGREEN, "Dark Green"},
    {CLR_CYAN, "Cyan"},           {CLR_DARKCYAN, "Dark Cyan"},
    {CLR_PALEGRAY, "Pale Grey"},  {CLR_DARKGRAY, "Dark Grey"},
    {CLR_YELLOW, "Yellow"},       {CLR_BROWN, "Brown"},
};

namespace {
bool InTable(LONG position) { return position >= 0 && position < kColorCount; }
}  // namespace

COLOR TableColor(LONG position, LONG fallback) {
  // 0x10004 gives 4, Red; -1 gives 65535, so the fallback decides.
  const LONG low = position & 0xFFFF;
  if (InTable(low)) return ColorTable[low].color;
  return ColorTable[InTable(fallback) ? fallback : 0].color;
}
