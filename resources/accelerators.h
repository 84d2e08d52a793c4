// The accelerator table of the main window (RT_ACCELTABLE 3): F3, Ctrl+O,
// Ctrl+C and Ctrl+P, each giving WM_COMMAND with its command id.
#pragma once

#include <span>

#include "pm/types.h"

std::span<const BYTE> AcceleratorTable();
