/*
 * Holds the one editState; a search counts as running while running.search owns an object.
 */
#include "shell/edit_state.h"

EditState editState;

bool SearchRunning() { return editState.running.search != nullptr; }
