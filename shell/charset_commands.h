// Choosing the character column's set (charset_choice.h): at start from
// `--charset` or the profile, later by the user, and what the dump face
// can draw of it.
#pragma once

#include "engine/charsets.h"
#include "pm/types.h"

// The set of this run: `--charset`'s name when given, else the profile's.
void StartWithCharset(const char* commandLineName);
// The user's choice: shown at once and kept in the profile.
void ChooseCharset(Charset set);

// Whether the font of hps draws c (a cached answer).
bool FaceDraws(HPS hps, char32_t c);
