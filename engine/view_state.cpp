/*
 * Defines the single view record that the viewport functions share.
 */
#include "engine/view_state.h"

ViewState viewState;
