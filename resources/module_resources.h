// The resources of the program's own module (module handle 0), found by
// type and id.  InstallModuleResources hands the table to the kernel; the
// main routine calls it first, before any window or resource is used.
#pragma once

#include <span>

#include "pm/dos.h"

void InstallModuleResources();

// The whole table, for the program's own checks.
std::span<const RESOURCEENTRY> ModuleResources();
