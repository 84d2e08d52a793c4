/*
 * Defines the one shared instance, its handles null at start.
 */
#include "support/shell_handles.h"

ShellHandles shell;
