#include "shell/inspector_state.h"

InspectorState inspectorState;

ByteOrder InspectorOrder() { return inspectorState.prefs.bigEndian ? ByteOrder::Big : ByteOrder::Little; }
