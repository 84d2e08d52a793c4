/*
 * Holds the one shared choice, starting at Charset::Dump with drawable empty.
 */
#include "engine/charset_choice.h"

CharsetChoice charsetChoice;
