// The resources of the View pull-down: its menu template (RT_MENU 2000) and
// its keys (RT_ACCELTABLE 2000).  Its help texts are in help_texts.cpp.
#pragma once

#include <span>

#include "pm/types.h"

std::span<const BYTE> ViewMenuTemplate();
std::span<const BYTE> ViewAcceleratorTable();
// The Character Set dialog (RT_DIALOG 2110).
std::span<const BYTE> CharsetTemplate();
// The Byte Class Colours dialog (RT_DIALOG 2120).
std::span<const BYTE> ByteClassesTemplate();
// The Difference Colour dialog (RT_DIALOG 2070).
std::span<const BYTE> CompareColorTemplate();
