/*
 * Defines the shared comparison record, which starts out inactive.
 */
#include "shell/compare_state.h"

CompareState compareState;
