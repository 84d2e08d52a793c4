// The calls of the accessibility module, vexlor-access.so: the ATK objects
// and the ATK bridge, with GLib and D-Bus behind them.  The layer's front
// (access.cpp) loads it only when a screen reader can listen, so that a
// program without one loads none of those libraries, and calls it through
// this table.
#pragma once

#include <cstdint>
#include <string>

#include "platform/access/access.h"
#include "platform/access/model.h"

namespace a11y {

struct ModuleCalls {
  // False when it cannot start (the bridge cannot be had).
  bool (*start)(Source& source, bool exportToBridge);
  void (*stop)();
  bool (*exported)();
  int (*descriptor)();
  void (*takeWake)();
  void (*noteChanged)(uint32_t window);
  void (*noteGone)(uint32_t window);
  void (*flush)();
  void (*setOwnRole)(uint32_t window, Role role);
  void (*setOwnText)(uint32_t window, const std::string& utf8, int caret, int selectionStart, int selectionEnd,
                     const std::string& description);
  const OwnFacts* (*own)(uint32_t window);
  void (*setOwnMarks)(uint32_t window, Mark mark, uint32_t rgb, const std::vector<MarkedSpan>& spans);
};

// The module's one exported name.
inline constexpr char kModuleEntry[] = "vexlor_access_module";
// Where the module lies beside the program: lib/vexlor/ under the folder
// of bin/ (installed) or under the program's own folder (the build tree).
inline constexpr char kModuleFile[] = "vexlor-access.so";

}  // namespace a11y

extern "C" const a11y::ModuleCalls* vexlor_access_module();
