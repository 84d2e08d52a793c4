#include "platform/access/module/layer.h"

#include <algorithm>

#include "platform/access/module/text_edits.h"
#include "platform/access/module/text_runs.h"

namespace a11y {

Layer::Layer(Source& source) : source_(source) {}

Layer::~Layer() {
  // Objects a screen reader still holds outlive the layer as defunct.
  for (auto& [ref, object] : objects_) {
    if (Node* node = NodeOf(object)) node->layer = nullptr;
    g_object_unref(object);
  }
}

AtkObject* Layer::Find(Ref ref) const {
  const auto found = objects_.find(ref);
  return found == objects_.end() ? nullptr : found->second;
}

AtkObject* Layer::Object(Ref ref) {
  if (AtkObject* known = Find(ref)) return known;
  if (!(ref == Ref{}) && !source_.Exists(ref)) return nullptr;
  AtkObject* object = NewObject(*this, ref, FactsOf(ref));
  objects_.emplace(ref, object);
  return object;
}

Facts Layer::FactsOf(Ref ref) {
  if (ref == Ref{}) {
    Facts app;
    app.role = Role::Application;
    app.name = "vexlor";
    return app;
  }
  Facts facts = source_.Describe(ref);
  if (ref.item >= 0) return facts;
  const auto own = own_.find(ref.window);
  if (own == own_.end()) return facts;
  if (own->second.role != Role::Unknown) facts.role = own->second.role;
  // A text is one from the start, before the program gives it; a status
  // line's window text is its text.
  if (facts.role == Role::Text) {
    facts.hasText = true;
    facts.states |= kReadOnly | kMultiLine;
  }
  if (facts.role == Role::StatusBar && !own->second.hasText) {
    facts.hasText = true;
    facts.text = facts.name;
  }
  if (own->second.hasText) {
    facts.hasText = true;
    facts.text = own->second.text;
    facts.caret = own->second.caret;
    facts.selectionStart = own->second.selectionStart;
    facts.selectionEnd = own->second.selectionEnd;
    facts.runs =
        AttributeRuns(CharCount(facts.text), facts.selectionStart, facts.selectionEnd, own->second.marks);
    facts.description = own->second.description;
  }
  return facts;
}

std::vector<Ref> Layer::ChildrenOf(Ref ref) { return ref == Ref{} ? source_.TopLevels() : source_.Children(ref); }

Ref Layer::ParentOf(Ref ref) { return source_.Parent(ref); }

void Layer::Note(uint32_t window) {
  if (std::find(pending_.begin(), pending_.end(), window) == pending_.end()) pending_.push_back(window);
}

void Layer::Drop(Ref ref) {
  const auto found = objects_.find(ref);
  if (found == objects_.end()) return;
  AtkObject* object = found->second;
  objects_.erase(found);
  if (Node* node = NodeOf(object)) node->layer = nullptr;
  atk_object_notify_state_change(object, ATK_STATE_DEFUNCT, TRUE);
  g_object_unref(object);
}

void Layer::Forget(uint32_t window) {
  std::vector<Ref> gone;
  for (const auto& [ref, object] : objects_)
    if (ref.window == window) gone.push_back(ref);
  for (Ref ref : gone) Drop(ref);
  own_.erase(window);
  std::erase(pending_, window);
}

void Layer::TellChildren(AtkObject* object, Node& node) {
  if (!node.childrenTold) return;
  const std::vector<Ref> now = ChildrenOf(node.ref);
  const std::vector<Ref> before = node.children;
  node.children = now;
  for (size_t i = 0; i < before.size(); ++i)
    if (std::find(now.begin(), now.end(), before[i]) == now.end()) {
      AtkObject* child = Find(before[i]);
      g_signal_emit_by_name(object, "children-changed::remove", static_cast<guint>(i), child);
      if (before[i].item >= 0) Drop(before[i]);
    }
  for (size_t i = 0; i < now.size(); ++i)
    if (std::find(before.begin(), before.end(), now[i]) == before.end()) {
      AtkObject* child = Object(now[i]);
      if (!child) continue;
      g_signal_emit_by_name(object, "children-changed::add", static_cast<guint>(i), child);
      if (G_TYPE_CHECK_INSTANCE_TYPE(child, ATK_TYPE_WINDOW)) g_signal_emit_by_name(child, "create");
    }
}

void Layer::TellWindow(uint32_t window) {
  const Ref self{window, -1};
  if (window != 0 && !source_.Exists(self)) {
    Forget(window);
    return;
  }
  // The things of the window that have objects, and the one that has the
  // focus or is active even when none was asked for yet: a screen reader
  // hears of the focus wherever it goes.
  std::vector<Ref> refs;
  for (const auto& [ref, object] : objects_)
    if (ref.window == window) refs.push_back(ref);
  std::vector<Ref> candidates{self};
  if (const int item = window != 0 ? source_.FocusedItem(window) : -1; item >= 0) candidates.push_back({window, item});
  for (Ref wanted : candidates) {
    if (Find(wanted)) continue;
    if (!(FactsOf(wanted).states & (kFocused | kActive))) continue;
    AtkObject* object = Object(wanted);
    Node* node = NodeOf(object);
    if (!node) continue;
    // A new object tells its focus and activation as changes.
    node->told.states &= ~(kFocused | kActive | kSelected);
    refs.push_back(wanted);
  }
  bool selectionChanged = false;
  for (Ref ref : refs) {
    AtkObject* object = Find(ref);
    Node* node = NodeOf(object);
    if (!node) continue;
    if (ref.item >= 0 && !source_.Exists(ref)) continue;  // told by the window's children
    g_object_ref(object);
    if (ref.item < 0) TellChildren(object, *node);
    const Facts now = FactsOf(ref);
    if (ref.item >= 0 && ((node->told.states ^ now.states) & kSelected)) selectionChanged = true;
    TellDifferences(object, *node, now);
    g_object_unref(object);
  }
  // A list whose selected item changed says so.
  if (AtkObject* list = Find(self); selectionChanged && list && ATK_IS_SELECTION(list))
    g_signal_emit_by_name(list, "selection-changed");
  // Items that are no more.
  std::vector<Ref> gone;
  for (const auto& [ref, object] : objects_)
    if (ref.window == window && ref.item >= 0 && !source_.Exists(ref)) gone.push_back(ref);
  for (Ref ref : gone) Drop(ref);
}

void Layer::Tell() {
  // What telling does may note more (a screen reader's question seldom
  // does); those are told in the same turn.
  for (int round = 0; round < 4 && !pending_.empty(); ++round) {
    const std::vector<uint32_t> noted = std::move(pending_);
    pending_.clear();
    for (uint32_t window : noted) TellWindow(window);
  }
}

}  // namespace a11y
