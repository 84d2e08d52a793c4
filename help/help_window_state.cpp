/*
 * Defines the single helpState record that the help code shares.
 */
#include "help/help_window_state.h"

HelpWindowState helpState;
