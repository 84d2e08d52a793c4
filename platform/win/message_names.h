// The published names of the messages and of the system window classes,
// for the developers' trace.
#pragma once

#include <string>

#include "platform/win/window.h"
#include "pm/win.h"

namespace win {

// "WM_PAINT", "BM_CLICK", ...; "WM_USER+5" above WM_USER; the number in
// hex for a message without a published name.
std::string MessageName(USHORT msg);

// "WC_FRAME", ... for a system class; the registered name otherwise.
std::string ClassName(const WindowClass* cls);

}  // namespace win
