// The ids of the View pull-down and of the value inspector: a range of
// their own (2000 and up), apart from iddef.h and the Edit pull-down's.
// As there, a command's help text has its id.
#pragma once

#include "pm/types.h"

// ---- The "~View" pull-down (RT_MENU 2000) and its keys (RT_ACCELTABLE 2000)
inline constexpr USHORT IDM_VIEW = 2000;
inline constexpr USHORT IDM_INSPECTOR = 2001;
inline constexpr USHORT IDM_LITTLEENDIAN = 2002;
inline constexpr USHORT IDM_BIGENDIAN = 2003;
inline constexpr USHORT ID_VIEW_ACCELS = 2000;

// ---- The value inspector pane, a control of the main frame
inline constexpr USHORT ID_INSPECTOR = 2010;
// The help text of the inspector and its keys.
inline constexpr USHORT ID_HELP_INSPECTOR = 2011;
