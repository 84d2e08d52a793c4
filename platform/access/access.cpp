// The layer's front: starting and stopping it, and the window system's
// notes, passed on to the module (module_calls.h) while it runs.  The
// module is loaded only when an accessibility bus runs; until then, and
// without one, every call returns at once.
#include "platform/access/access.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/access/bus_probe.h"
#include "platform/access/module_calls.h"

// Linked into a test program, the module's entry is there already; the
// program itself loads the module.
extern "C" __attribute__((weak)) const a11y::ModuleCalls* vexlor_access_module();

namespace a11y {

namespace {

// The module's calls while the layer runs, null otherwise.
const ModuleCalls*& Calls() {
  static const ModuleCalls* calls = nullptr;
  return calls;
}

std::string ProgramFolder() {
  char path[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return {};
  const std::string exe(path, static_cast<size_t>(n));
  return exe.substr(0, exe.rfind('/'));
}

const ModuleCalls* LoadModule() {
  if (vexlor_access_module) return vexlor_access_module();
  const std::string folder = ProgramFolder();
  if (folder.empty()) return nullptr;
  for (const std::string& candidate : {folder + "/../lib/vexlor/" + kModuleFile, folder + "/lib/vexlor/" + kModuleFile}) {
    void* module = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) continue;
    using Entry = const ModuleCalls* (*)();
    if (auto entry = reinterpret_cast<Entry>(dlsym(module, kModuleEntry))) return entry();
    dlclose(module);
  }
  return nullptr;
}

}  // namespace

bool Start(Source& source, Bridge bridge) {
  if (Calls()) return true;
  if (bridge == Bridge::Desktop && !AccessibilityBusRuns()) return false;
  const ModuleCalls* calls = LoadModule();
  if (!calls || !calls->start(source, bridge == Bridge::Desktop)) return false;
  Calls() = calls;
  return true;
}

void Stop() {
  if (!Calls()) return;
  Calls()->stop();
  Calls() = nullptr;
}

bool Running() { return Calls() != nullptr; }

bool Exported() { return Calls() && Calls()->exported(); }

int Descriptor() { return Calls() ? Calls()->descriptor() : -1; }

void TakeWake() {
  if (Calls()) Calls()->takeWake();
}

void NoteChanged(uint32_t window) {
  if (Calls()) Calls()->noteChanged(window);
}

void NoteGone(uint32_t window) {
  if (Calls()) Calls()->noteGone(window);
}

void Flush() {
  if (Calls()) Calls()->flush();
}

void SetOwnRole(uint32_t window, Role role) {
  if (Calls()) Calls()->setOwnRole(window, role);
}

void SetOwnText(uint32_t window, const std::string& utf8, int caret, int selectionStart, int selectionEnd,
                const std::string& description) {
  if (Calls()) Calls()->setOwnText(window, utf8, caret, selectionStart, selectionEnd, description);
}

void SetOwnMarks(uint32_t window, Mark mark, uint32_t rgb, const std::vector<MarkedSpan>& spans) {
  if (Calls()) Calls()->setOwnMarks(window, mark, rgb, spans);
}

const OwnFacts* Own(uint32_t window) { return Calls() ? Calls()->own(window) : nullptr; }

}  // namespace a11y
