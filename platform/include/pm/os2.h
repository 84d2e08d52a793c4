// The whole platform API that the program sees.
#pragma once

#include "pm/types.h"
#include "pm/dos.h"
#include "pm/win.h"
#include "pm/gpi.h"
