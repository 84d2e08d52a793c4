// The dialog templates (RT_DIALOG) in the layout of pm/templates.h, each
// found by its dialog id: Open File 90, Preferences 52, Print 53, About 50,
// and the colour choice 51 that nothing shows.
#pragma once

#include <span>

#include "pm/types.h"

std::span<const BYTE> OpenFileTemplate();
std::span<const BYTE> PreferencesTemplate();
std::span<const BYTE> PrintTemplate();
std::span<const BYTE> AboutTemplate();
std::span<const BYTE> ColorChoiceTemplate();
