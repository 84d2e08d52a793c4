// The layer's one record: the source, the ATK objects made so far (one per
// thing a screen reader has reached or been told of), what the program said
// of its own windows, the windows changed since the last wait, and the
// bridge's main-context wait.
#pragma once

#include <atk/atk.h>

#include <map>
#include <memory>
#include <vector>

#include "platform/access/access.h"
#include "platform/access/module/context_wait.h"
#include "platform/access/model.h"

namespace a11y {

class Layer;

// What an ATK object of ours knows of itself: the thing it stands for and
// what it last told of it, to compare with what is true now.
struct Node {
  Layer* layer = nullptr;  // null once the thing is gone
  Ref ref;
  Facts told;
  std::vector<Ref> children;  // as last told (after they were asked for)
  bool childrenTold = false;
};

class Layer {
 public:
  explicit Layer(Source& source);
  ~Layer();
  Layer(const Layer&) = delete;
  Layer& operator=(const Layer&) = delete;

  Source& source() { return source_; }
  // The object of a thing, made when first asked for (a new reference is
  // not given: the layer holds one while the thing lives).
  AtkObject* Object(Ref ref);
  AtkObject* Find(Ref ref) const;
  // What is true of a thing now, the program's own word included.
  Facts FactsOf(Ref ref);
  std::vector<Ref> ChildrenOf(Ref ref);
  Ref ParentOf(Ref ref);

  void Note(uint32_t window);
  void Forget(uint32_t window);
  // Tells what changed in the windows noted since the last time.
  void Tell();

  std::map<uint32_t, OwnFacts>& own() { return own_; }
  std::unique_ptr<ContextWait> wait;
  bool exported = false;

 private:
  void TellWindow(uint32_t window);
  void TellChildren(AtkObject* object, Node& node);
  void Drop(Ref ref);

  Source& source_;
  std::map<Ref, AtkObject*> objects_;
  std::map<uint32_t, OwnFacts> own_;
  std::vector<uint32_t> pending_;
};

// The Node of one of our ATK objects (null for any other object).
Node* NodeOf(gpointer object);
// A new object of ours for a thing with the facts given (its type follows
// the role: text, value, list or window interfaces besides the common ones).
AtkObject* NewObject(Layer& layer, Ref ref, const Facts& facts);
// Tells the bridge what differs between what an object last told and now.
void TellDifferences(AtkObject* object, Node& node, const Facts& now);

}  // namespace a11y
