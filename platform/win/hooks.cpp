/*
 * Keeps the help hooks in a list in the shared WindowSystem, which WinSetHook and WinReleaseHook
 * edit and CallHelpHook walks from the front.
 */
#include "platform/win/hooks.h"

#include <algorithm>

#include "platform/win/window_system.h"

namespace win {

bool CallHelpHook(SHORT mode, USHORT topic, USHORT subTopic) {
  std::vector<HelpHook> hooks = System().helpHooks;  // a hook may release itself
  // The walk is over the copy, so a hook set or released meanwhile counts from the next request.
  for (const HelpHook& h : hooks) {
    RECTL position{0, 0, 0, 0};
    if (h.proc(System().hab, mode, topic, subTopic, &position)) return true;
  }
  return false;
}

}  // namespace win

namespace {
// Null is ruled out first, as it would otherwise match a stored queue handle that is still null.
bool OurQueue(HMQ hmq) { return hmq == HMQ_CURRENT || (hmq != NULLHANDLE && hmq == win::System().hmq); }
}  // namespace

BOOL WinSetHook(HAB, HMQ hmq, SHORT iHook, PFNHELPHOOK pfnHook, HMODULE) {
  if (iHook != HK_HELP || !pfnHook || !OurQueue(hmq) || !win::Initialized()) return FALSE;
  auto& hooks = win::System().helpHooks;
  hooks.insert(hooks.begin(), win::HelpHook{pfnHook});
  return TRUE;
}

BOOL WinReleaseHook(HAB, HMQ hmq, SHORT iHook, PFNHELPHOOK pfnHook, HMODULE) {
  if (iHook != HK_HELP || !OurQueue(hmq)) return FALSE;
  auto& hooks = win::System().helpHooks;
  // Finds the latest entry first; a procedure set twice needs two releases.
  auto it = std::find_if(hooks.begin(), hooks.end(), [&](const win::HelpHook& h) { return h.proc == pfnHook; });
  if (it == hooks.end()) return FALSE;
  hooks.erase(it);
  return TRUE;
}
