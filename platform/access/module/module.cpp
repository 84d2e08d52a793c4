// The module's side of the layer: its one record, the ATK utility class
// that names the application's root and the toolkit, the bridge, and the
// table of calls the front makes.
#include <atk-bridge.h>
#include <atk/atk.h>

#include <algorithm>
#include <memory>

#include "platform/access/module/atk_root.h"
#include "platform/access/module/layer.h"
#include "platform/access/module_calls.h"

namespace a11y {

namespace {

// Built on first use and handed out by reference, so that StartLayer can fill it and StopLayer
// empty it. Null means not running, which the calls below check before they touch the layer.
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
  // The class reference is never given back, so the class stays loaded with these functions in it.
  auto* util = static_cast<AtkUtilClass*>(g_type_class_ref(ATK_TYPE_UTIL));
  util->get_root = Root;
  util->get_toolkit_name = ToolkitName;
  util->get_toolkit_version = ToolkitVersion;
}

bool StartLayer(Source& source, bool exportToBridge) {
  // A second start keeps the first layer and its source, and its arguments are ignored.
  if (TheLayer()) return true;
  // Claimed before the bridge starts, because the bridge finds the root through this class.
  ClaimUtility();
  TheLayer() = std::make_unique<Layer>(source);
  Layer& layer = *TheLayer();
  layer.Object(Ref{});
  if (exportToBridge) {
    // The wait takes the default context before the bridge attaches its sources there; the Run
    // below then gathers the descriptors they brought.
    layer.wait = std::make_unique<ContextWait>();
    layer.exported = atk_bridge_adaptor_init(nullptr, nullptr) == 0;
    layer.wait->Run();
  }
  return true;
}

void StopLayer() {
  std::unique_ptr<Layer>& layer = TheLayer();
  if (!layer) return;
  if (layer->exported) {
    atk_bridge_adaptor_cleanup();
    // Dispatches what the cleanup left ready while the wait still exists; the reset below destroys
    // it.
    layer->wait->Run();
  }
  layer.reset();
}

bool Exported() { return TheLayer() && TheLayer()->exported; }

int Descriptor() {
  Layer* layer = TheLayer().get();
  return layer && layer->wait ? layer->wait->Descriptor() : -1;
}

void TakeWake() {
  Layer* layer = TheLayer().get();
  if (!layer) return;
  // Told first, so that messages the signals queue can go out in the Run that follows.
  layer->Tell();
  if (layer->wait) layer->wait->Run();
}

void NoteChanged(uint32_t window) {
  Layer* layer = TheLayer().get();
  if (!layer) return;
  // Makes the context's own wakeup descriptor readable, and with it the epoll descriptor the host
  // waits on.
  layer->Note(window);
  // The host wait wakes to tell it once the program waits.
  if (layer->wait) g_main_context_wakeup(g_main_context_default());
}

void NoteGone(uint32_t window) {
  if (Layer* layer = TheLayer().get()) layer->Forget(window);
}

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
  // From here on FactsOf puts this text, caret and selection over what the source describes.
  own.hasText = true;
  own.text = utf8;
  own.caret = caret;
  own.selectionStart = selectionStart;
  own.selectionEnd = selectionEnd;
  own.description = description;
  NoteChanged(window);
}

void SetOwnMarks(uint32_t window, Mark mark, uint32_t rgb, const std::vector<MarkedSpan>& spans) {
  Layer* layer = TheLayer().get();
  if (!layer) return;
  std::vector<OwnMarks>& marks = layer->own()[window].marks;
  const OwnMarks now{mark, rgb, spans};
  const auto same = std::find_if(marks.begin(), marks.end(), [mark](const OwnMarks& m) { return m.mark == mark; });
  // Unchanged marks wake nobody.
  if (same != marks.end() && *same == now) return;
  if (same != marks.end()) marks.erase(same);
  // Kept in the order of their kinds, so that a run's attributes are.
  const auto after = std::find_if(marks.begin(), marks.end(), [mark](const OwnMarks& m) { return m.mark > mark; });
  // Empty spans just remove the kind. With kinds 1 and 3 held, kind 2 goes in before 3; the place
  // is searched after the erase, which invalidates iterators.
  if (!spans.empty()) marks.insert(after, now);
  NoteChanged(window);
}

const OwnFacts* Own(uint32_t window) {
  Layer* layer = TheLayer().get();
  if (!layer) return nullptr;
  const auto found = layer->own().find(window);
  // Points into the layer's map: good until the window is forgotten or the layer stops.
  return found == layer->own().end() ? nullptr : &found->second;
}

// Filled by position, so the order must match the fields of ModuleCalls.
constexpr ModuleCalls kCalls{StartLayer, StopLayer, Exported, Descriptor, TakeWake, NoteChanged,
                             NoteGone,   Flush,     SetOwnRole, SetOwnText, Own,         SetOwnMarks};

}  // namespace

AtkObject* RootObject() { return Root(); }

}  // namespace a11y

// C linkage keeps the name unmangled, so that it can be looked up by that name in the loaded
// module.
extern "C" __attribute__((visibility("default"))) const a11y::ModuleCalls* vexlor_access_module() {
  return &a11y::kCalls;
}
