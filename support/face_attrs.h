// The logical-font attributes that select a fixed-pitch face as
// GpiQueryFonts lists it (its match number, name, registry, code page and
// size), for GpiCreateLogFont.
#pragma once

#include "pm/gpi.h"

FATTRS FixedFaceAttrs(const FONTMETRICS& face);
