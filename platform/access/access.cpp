// The layer's calls: starting and stopping it (with the bridge when an
// accessibility bus runs), the host wait's descriptor, and the window
// system's notes of what changed.
#include "platform/access/access.h"

#include <atk/atk.h>
#include <dlfcn.h>

#include <memory>

#include "platform/access/atk_root.h"
#include "platform/access/bus_probe.h"
#include "platform/access/layer.h"

namespace a11y {

namespace {

std::unique_ptr<Layer>& TheLayer() {
  static std::unique_ptr<Layer> layer;
  return layer;
}

// ATK asks its utility class for the application's root and the toolkit.
AtkObject* Root() {
  Layer* layer = TheLayer().get();
  return layer ? layer->Object(Ref{}) : nullptr;
}
const gchar* ToolkitName() { return "Vexlor"; }
const gchar* ToolkitVersion() { return "1.0"; }

void ClaimUtility() {
  auto* util = static_cast<AtkUtilClass*>(g_type_class_ref(ATK_TYPE_UTIL));
  util->get_root = Root;
  util->get_toolkit_name = ToolkitName;
  util->get_toolkit_version = ToolkitVersion;
}

// The ATK bridge (libatk-bridge-2.0), loaded only when a bus runs: linking
// it would load the AT-SPI client and its libraries at every start.
struct BridgeLibrary {
  void* handle = nullptr;
  int (*init)(int*, char***) = nullptr;
  void (*cleanup)() = nullptr;
};

BridgeLibrary& TheBridge() {
  static BridgeLibrary bridge;
  return bridge;
}

bool LoadBridge() {
  BridgeLibrary& bridge = TheBridge();
  if (!bridge.handle) bridge.handle = dlopen("libatk-bridge-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  if (!bridge.handle) return false;
  bridge.init = reinterpret_cast<int (*)(int*, char***)>(dlsym(bridge.handle, "atk_bridge_adaptor_init"));
  bridge.cleanup = reinterpret_cast<void (*)()>(dlsym(bridge.handle, "atk_bridge_adaptor_cleanup"));
  return bridge.init && bridge.cleanup;
}

}  // namespace

bool Start(Source& source, Bridge bridge) {
  if (TheLayer()) return true;
  if (bridge == Bridge::Desktop && (!AccessibilityBusRuns() || !LoadBridge())) return false;
  ClaimUtility();
  TheLayer() = std::make_unique<Layer>(source);
  Layer& layer = *TheLayer();
  layer.Object(Ref{});
  if (bridge == Bridge::Desktop) {
    layer.wait = std::make_unique<ContextWait>();
    layer.exported = TheBridge().init(nullptr, nullptr) == 0;
    layer.wait->Run();
  }
  return true;
}

void Stop() {
  std::unique_ptr<Layer>& layer = TheLayer();
  if (!layer) return;
  if (layer->exported) {
    TheBridge().cleanup();
    layer->wait->Run();
  }
  layer.reset();
}

bool Running() { return TheLayer() != nullptr; }

bool Exported() { return TheLayer() && TheLayer()->exported; }

int Descriptor() {
  Layer* layer = TheLayer().get();
  return layer && layer->wait ? layer->wait->Descriptor() : -1;
}

void TakeWake() {
  Layer* layer = TheLayer().get();
  if (!layer) return;
  layer->Tell();
  if (layer->wait) layer->wait->Run();
}

void NoteChanged(uint32_t window) {
  Layer& layer = *TheLayer();
  layer.Note(window);
  // The host wait wakes to tell it once the program waits.
  if (layer.wait) g_main_context_wakeup(g_main_context_default());
}

void NoteGone(uint32_t window) { TheLayer()->Forget(window); }

void Flush() {
  if (Layer* layer = TheLayer().get()) layer->Tell();
}

void SetOwnRole(uint32_t window, Role role) {
  if (Layer* layer = TheLayer().get()) {
    layer->own()[window].role = role;
    layer->Note(window);
  }
}

void SetOwnText(uint32_t window, const std::string& utf8, int caret, int selectionStart, int selectionEnd,
                const std::string& description) {
  Layer* layer = TheLayer().get();
  if (!layer) return;
  OwnFacts& own = layer->own()[window];
  own.hasText = true;
  own.text = utf8;
  own.caret = caret;
  own.selectionStart = selectionStart;
  own.selectionEnd = selectionEnd;
  own.description = description;
  NoteChanged(window);
}

const OwnFacts* Own(uint32_t window) {
  Layer* layer = TheLayer().get();
  if (!layer) return nullptr;
  const auto found = layer->own().find(window);
  return found == layer->own().end() ? nullptr : &found->second;
}

// A test's objects: the tree without the bridge.
AtkObject* RootObject() { return Root(); }

}  // namespace a11y
