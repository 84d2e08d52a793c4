/*
 * Defines the one shell object whose handles other units share.
 */
#include "shell/shell_handles.h"

ShellHandles shell;
