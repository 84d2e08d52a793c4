// The ATK objects of the layer: one GObject type per set of interfaces
// (every object is a component with actions; text objects, value objects,
// lists and windows have their interface besides), each answering from the
// facts its Node's layer finds true now.
#include <atk/atk.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/access/module/layer.h"
#include "platform/access/module/text_edits.h"

namespace a11y {

namespace {

// One accessible thing as GObject sees it. The AtkObject must stay the first member, because
// GObject and ATK cast the same pointer between this struct and its parent. The object owns its
// node: NewObject allocates it and Finalize deletes it. A null node, or a node whose layer is
// null, means the thing is gone, and the functions below check for both before they ask anything.
struct VexAccessible {
  AtkObject parent;
  Node* node;
};

// Adds no virtual functions of its own; it gives the type registration a class size. The parent
// class must come first here too, since ClassInit fills it in through an AtkObjectClass cast.
struct VexAccessibleClass {
  AtkObjectClass parent;
};

Node* Of(gpointer object) { return NodeOf(object); }

// The facts of a live object; empty (no states but defunct) once gone.
Facts Now(gpointer object) {
  // A default Facts has role Unknown, caret -1, empty texts and zero numbers, so a getter built on
  // this needs no check of its own for a gone object.
  Node* node = Of(object);
  if (!node || !node->layer) return {};
  return node->layer->FactsOf(node->ref);
}

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// a Role is added.
AtkRole AtkRoleOf(Role role) {
  switch (role) {
    case Role::Unknown: return ATK_ROLE_UNKNOWN;
    case Role::Application: return ATK_ROLE_APPLICATION;
    case Role::Frame: return ATK_ROLE_FRAME;
    case Role::Dialog: return ATK_ROLE_DIALOG;
    case Role::Alert: return ATK_ROLE_ALERT;
    case Role::MenuBar: return ATK_ROLE_MENU_BAR;
    case Role::Menu: return ATK_ROLE_MENU;
    case Role::MenuItem: return ATK_ROLE_MENU_ITEM;
    case Role::CheckMenuItem: return ATK_ROLE_CHECK_MENU_ITEM;
    case Role::Separator: return ATK_ROLE_SEPARATOR;
    case Role::PushButton: return ATK_ROLE_PUSH_BUTTON;
    case Role::RadioButton: return ATK_ROLE_RADIO_BUTTON;
    case Role::CheckBox: return ATK_ROLE_CHECK_BOX;
    case Role::Text: return ATK_ROLE_TEXT;
    case Role::Label: return ATK_ROLE_LABEL;
    case Role::List: return ATK_ROLE_LIST;
    case Role::ListItem: return ATK_ROLE_LIST_ITEM;
    case Role::ScrollBar: return ATK_ROLE_SCROLL_BAR;
    case Role::StatusBar: return ATK_ROLE_STATUSBAR;
    case Role::Panel: return ATK_ROLE_PANEL;
  }
  // Reached only by a value that is none of the enumerators.
  return ATK_ROLE_UNKNOWN;
}

// Pairs one bit of Facts::states with one ATK state. A bit may have several rows.
struct StateName {
  uint32_t bit;
  AtkStateType atk;
};
// Read both by RefStateSet, for the full set, and by TellStates, for changes, so a State bit
// without a row here is neither reported nor announced. kEnabled has two rows because ATK
// separates enabled from sensitive while the facts hold one bit for both.
constexpr StateName kStates[] = {
    {kEnabled, ATK_STATE_ENABLED},       {kEnabled, ATK_STATE_SENSITIVE},     {kVisible, ATK_STATE_VISIBLE},
    {kShowing, ATK_STATE_SHOWING},       {kFocusable, ATK_STATE_FOCUSABLE},   {kFocused, ATK_STATE_FOCUSED},
    {kChecked, ATK_STATE_CHECKED},       {kSelected, ATK_STATE_SELECTED},     {kSelectable, ATK_STATE_SELECTABLE},
    {kEditable, ATK_STATE_EDITABLE},     {kActive, ATK_STATE_ACTIVE},         {kModal, ATK_STATE_MODAL},
    {kMultiLine, ATK_STATE_MULTI_LINE},  {kSingleLine, ATK_STATE_SINGLE_LINE}, {kReadOnly, ATK_STATE_READ_ONLY},
    {kVertical, ATK_STATE_VERTICAL},     {kHorizontal, ATK_STATE_HORIZONTAL}, {kDefault, ATK_STATE_DEFAULT},
    {kResizable, ATK_STATE_RESIZABLE},   {kCheckable, ATK_STATE_CHECKABLE},   {kHasPopup, ATK_STATE_HAS_POPUP},
};

// ---- AtkObject ----------------------------------------------------------

// The names and texts handed out live as long as the object: ATK's
// callers do not free what get_name returns.
const gchar* KeptString(gpointer object, const char* key, const std::string& value) {
  gchar* copy = g_strdup(value.c_str());
  // Storing under a key frees the string kept there before. A returned pointer therefore holds
  // until the next call with the same key on the same object, or until the object is finalized.
  // Each getter uses its own key so that asking for the description leaves the name's string
  // alone.
  g_object_set_data_full(G_OBJECT(object), key, copy, g_free);
  return copy;
}

const gchar* GetName(AtkObject* object) { return KeptString(object, "vex-name", Now(object).name); }

const gchar* GetDescription(AtkObject* object) {
  return KeptString(object, "vex-description", Now(object).description);
}

AtkObject* GetParent(AtkObject* object) {
  Node* node = Of(object);
  // The application, Ref{}, is the root and has no parent. The result is handed out without an
  // added reference, as ATK's get_parent expects, unlike RefChild.
  if (!node || !node->layer || node->ref == Ref{}) return nullptr;
  return node->layer->Object(node->layer->ParentOf(node->ref));
}

gint GetNChildren(AtkObject* object) {
  Node* node = Of(object);
  if (!node || !node->layer) return 0;
  // The list just counted is kept in the node and marked as told, so the node holds the children
  // as the ATK side last heard of them. RefChild does the same; GetIndexInParent and
  // SelectedChildren ask the layer without touching this record.
  node->children = node->layer->ChildrenOf(node->ref);
  node->childrenTold = true;
  return static_cast<gint>(node->children.size());
}

AtkObject* RefChild(AtkObject* object, gint index) {
  Node* node = Of(object);
  if (!node || !node->layer || index < 0) return nullptr;
  // The children are asked for again instead of reusing the list from GetNChildren, so an index is
  // resolved against the present children. If the list has shrunk since the count, the range check
  // below returns null.
  node->children = node->layer->ChildrenOf(node->ref);
  node->childrenTold = true;
  if (static_cast<size_t>(index) >= node->children.size()) return nullptr;
  AtkObject* child = node->layer->Object(node->children[static_cast<size_t>(index)]);
  // ref_child hands its caller a reference to release, so one is added here; the layer's own hold
  // on the object stays as it was.
  return child ? ATK_OBJECT(g_object_ref(child)) : nullptr;
}

gint GetIndexInParent(AtkObject* object) {
  Node* node = Of(object);
  if (!node || !node->layer || node->ref == Ref{}) return -1;
  // The position is searched for in the parent's present children, in the same order RefChild
  // uses, so the two agree as long as nothing changes between the calls. A thing its parent no
  // longer lists gets -1.
  const std::vector<Ref> siblings = node->layer->ChildrenOf(node->layer->ParentOf(node->ref));
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i] == node->ref) return static_cast<gint>(i);
  return -1;
}

AtkRole GetRole(AtkObject* object) { return AtkRoleOf(Now(object).role); }

// The caller owns the returned set. A gone object reports defunct and nothing else, which tells a
// client that kept a reference to drop it.
AtkStateSet* RefStateSet(AtkObject* object) {
  AtkStateSet* set = atk_state_set_new();
  Node* node = Of(object);
  if (!node || !node->layer) {
    atk_state_set_add_state(set, ATK_STATE_DEFUNCT);
    return set;
  }
  const uint32_t states = node->layer->FactsOf(node->ref).states;
  for (const StateName& state : kStates)
    if (states & state.bit) atk_state_set_add_state(set, state.atk);
  return set;
}

void AddRelation(AtkRelationSet* set, Layer& layer, Ref target, AtkRelationType type) {
  // Ref{} is the default of labelFor and labelledBy and stands for no relation here, so the
  // application itself cannot be a target.
  if (target == Ref{}) return;
  AtkObject* object = layer.Object(target);
  if (!object) return;
  AtkRelation* relation = atk_relation_new(&object, 1, type);
  atk_relation_set_add(set, relation);
  // The set takes its own reference to the relation, so the one from atk_relation_new is released
  // here; otherwise each query would leak a relation.
  g_object_unref(relation);
}

// Without labels, or for a gone object, the result is an empty set rather than null. The caller
// owns it.
AtkRelationSet* RefRelationSet(AtkObject* object) {
  AtkRelationSet* set = atk_relation_set_new();
  Node* node = Of(object);
  if (!node || !node->layer) return set;
  const Facts facts = node->layer->FactsOf(node->ref);
  AddRelation(set, *node->layer, facts.labelFor, ATK_RELATION_LABEL_FOR);
  AddRelation(set, *node->layer, facts.labelledBy, ATK_RELATION_LABELLED_BY);
  return set;
}

AtkAttributeSet* Attribute(AtkAttributeSet* set, const char* name, const std::string& value) {
  // The struct and both strings come from GLib's allocator because the receiver frees the whole
  // list with atk_attribute_set_free, which uses g_free.
  auto* attribute = static_cast<AtkAttribute*>(g_malloc(sizeof(AtkAttribute)));
  attribute->name = g_strdup(name);
  attribute->value = g_strdup(value.c_str());
  // Appending to a null list creates it, so callers start with nullptr and must go on with the
  // returned head. Order is kept.
  return g_slist_append(set, attribute);
}

AtkAttributeSet* GetAttributes(AtkObject*) { return Attribute(nullptr, "toolkit", "vexlor"); }

void Finalize(GObject* object);

// Runs once for the base type. The derived types register no class init of their own: GObject
// copies the parent's class struct into theirs, so they inherit these functions and Finalize.
void ClassInit(gpointer klass, gpointer) {
  AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
  atk->get_name = GetName;
  atk->get_description = GetDescription;
  atk->get_parent = GetParent;
  atk->get_n_children = GetNChildren;
  atk->ref_child = RefChild;
  atk->get_index_in_parent = GetIndexInParent;
  atk->get_role = GetRole;
  atk->ref_state_set = RefStateSet;
  atk->ref_relation_set = RefRelationSet;
  atk->get_attributes = GetAttributes;
  G_OBJECT_CLASS(klass)->finalize = Finalize;
}

GType BaseType();

void Finalize(GObject* object) {
  // Runs when the last reference is dropped, which may be a client's and so come after the thing
  // itself is gone. The node goes with the object.
  delete reinterpret_cast<VexAccessible*>(object)->node;
  reinterpret_cast<VexAccessible*>(object)->node = nullptr;
  // AtkObject's own finalize: every type of ours derives from the base type.
  G_OBJECT_CLASS(g_type_class_peek(ATK_TYPE_OBJECT))->finalize(object);
}

// ---- AtkComponent -------------------------------------------------------

void GetExtents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height, AtkCoordType) {
  // One Facts fetch serves all four values, so they belong to the same moment. ATK lets a caller
  // pass null for the parts it does not want. A gone object gives a box of zeros.
  const ScreenBox box = Now(component).box;
  if (x) *x = box.x;
  if (y) *y = box.y;
  if (width) *width = box.width;
  if (height) *height = box.height;
}

gboolean GrabFocus(AtkComponent* component) {
  Node* node = Of(component);
  // Focus goes straight to the window system's Source, not through the layer's facts, and its
  // answer is returned as is.
  return node && node->layer && node->layer->source().Focus(node->ref) ? TRUE : FALSE;
}

void ComponentInit(gpointer iface, gpointer) {
  auto* component = static_cast<AtkComponentIface*>(iface);
  component->get_extents = GetExtents;
  component->grab_focus = GrabFocus;
}

// ---- AtkAction: a click for what can be pressed ---------------------------

bool Pressable(Role role) {
  // The one list of roles that offer an action. GetNActions and GetActionName both go by it, so
  // the count and the name cannot disagree about a role.
  switch (role) {
    case Role::PushButton:
    case Role::RadioButton:
    case Role::CheckBox:
    case Role::MenuItem:
    case Role::CheckMenuItem: return true;
    default: return false;
  }
}

gint GetNActions(AtkAction* action) { return Pressable(Now(action).role) ? 1 : 0; }

gboolean DoAction(AtkAction* action, gint index) {
  Node* node = Of(action);
  // Index 0 is the single action there is. The role is not checked here: Press itself answers
  // false for a thing that cannot be clicked.
  if (index != 0 || !node || !node->layer) return FALSE;
  return node->layer->source().Press(node->ref) ? TRUE : FALSE;
}

const gchar* GetActionName(AtkAction* action, gint index) {
  // A string literal outlives every object, so this name needs no KeptString.
  return index == 0 && Pressable(Now(action).role) ? "click" : nullptr;
}

const gchar* GetKeyBinding(AtkAction* action, gint index) {
  if (index != 0) return nullptr;
  // A thing without a key gets an empty string, not null; null is returned only for an index other
  // than 0.
  return KeptString(action, "vex-keybinding", Now(action).keyBinding);
}

void ActionInit(gpointer iface, gpointer) {
  auto* action = static_cast<AtkActionIface*>(iface);
  action->get_n_actions = GetNActions;
  action->do_action = DoAction;
  action->get_name = GetActionName;
  action->get_keybinding = GetKeyBinding;
}

// ---- AtkText ----------------------------------------------------------------

std::string Text(gpointer object) { return Now(object).text; }

// The bytes of characters [start, end) of a UTF-8 text; end -1 or past the
// text is its end.
std::string Slice(const std::string& text, gint start, gint end) {
  // Offsets count characters while the string holds bytes, so both ends are converted. In "héllo",
  // [1, 2) is one character but two bytes.
  const glong chars = g_utf8_strlen(text.c_str(), static_cast<gssize>(text.size()));
  if (end < 0 || end > chars) end = static_cast<gint>(chars);
  // The end is settled first because it bounds the start. A start past the end is pulled back to
  // it and gives an empty string: for a text of 5 characters, [7, 9) becomes [5, 5).
  start = std::clamp<gint>(start, 0, end);
  const char* from = g_utf8_offset_to_pointer(text.c_str(), start);
  const char* to = g_utf8_offset_to_pointer(text.c_str(), end);
  return std::string(from, to);
}

// ATK's caller frees the text, so it gets a fresh copy rather than a KeptString. The same holds
// for the other functions here that return gchar*.
gchar* GetText(AtkText* text, gint start, gint end) { return g_strdup(Slice(Text(text), start, end).c_str()); }

gint GetCharacterCount(AtkText* text) { return CharCount(Text(text)); }

gunichar GetCharacterAtOffset(AtkText* text, gint offset) {
  // At the end of the text the slice is empty and the result is 0: with 5 characters, offset 5
  // asks for [5, 6), which becomes [5, 5).
  const std::string s = Slice(Text(text), offset, offset + 1);
  return s.empty() ? 0 : g_utf8_get_char(s.c_str());
}

// The facts use -1 for no caret, which is reported as 0 here. TellText sees the raw -1 and sends
// no caret event for it.
gint GetCaretOffset(AtkText* text) { return std::max(Now(text).caret, 0); }

// Moving the caret through ATK is refused; the false result tells the caller that nothing
// happened.
gboolean SetCaretOffset(AtkText*, gint) { return FALSE; }

// The span of the given granularity around a character: its character,
// its word (between blanks), or its line (to and with the line's end).
gchar* GetStringAtOffset(AtkText* text, gint offset, AtkTextGranularity granularity, gint* start, gint* end) {
  const std::string s = Text(text);
  const gint chars = CharCount(s);
  // An offset equal to the length is allowed, since the caret can stand behind the last character.
  // Character granularity then gives the empty span [chars, chars).
  offset = std::clamp<gint>(offset, 0, chars);
  gint from = offset, to = std::min(offset + 1, chars);
  auto charAt = [&](gint i) { return g_utf8_get_char(g_utf8_offset_to_pointer(s.c_str(), i)); };
  if (granularity == ATK_TEXT_GRANULARITY_LINE || granularity == ATK_TEXT_GRANULARITY_PARAGRAPH ||
      granularity == ATK_TEXT_GRANULARITY_SENTENCE) {
    while (from > 0 && charAt(from - 1) != '\n') --from;
    // The search for the end restarts at the offset itself, because the character there may be the
    // line feed. In "ab\ncd", offsets 0 to 2 give [0, 3), "ab\n" with its line feed, and offset 3
    // gives [3, 5), "cd".
    to = offset;
    while (to < chars && charAt(to) != '\n') ++to;
    // Takes the line feed into the span, so consecutive lines join without a gap. The last line
    // may have none, hence the check.
    if (to < chars) ++to;
  } else if (granularity == ATK_TEXT_GRANULARITY_WORD) {
    while (from > 0 && !g_unichar_isspace(charAt(from - 1))) --from;
    // In "ab cd" offset 1 gives [0, 2). Offset 2, the blank, gives the same span, because the
    // backward search looks at the character before the offset and the forward one stops at once.
    to = offset;
    while (to < chars && !g_unichar_isspace(charAt(to))) ++to;
  }
  // The span is reported after clamping, so start and end always describe the returned string even
  // when the offset passed in was out of range.
  if (start) *start = from;
  if (end) *end = to;
  return g_strdup(Slice(s, from, to).c_str());
}

// Maps the older boundary kinds onto granularities so that GetTextAtOffset can share
// GetStringAtOffset. The start and end variants fold together, and both line boundaries fall to
// the default.
AtkTextGranularity GranularityOf(AtkTextBoundary boundary) {
  switch (boundary) {
    case ATK_TEXT_BOUNDARY_CHAR: return ATK_TEXT_GRANULARITY_CHAR;
    case ATK_TEXT_BOUNDARY_WORD_START:
    case ATK_TEXT_BOUNDARY_WORD_END: return ATK_TEXT_GRANULARITY_WORD;
    case ATK_TEXT_BOUNDARY_SENTENCE_START:
    case ATK_TEXT_BOUNDARY_SENTENCE_END: return ATK_TEXT_GRANULARITY_SENTENCE;
    default: return ATK_TEXT_GRANULARITY_LINE;
  }
}

gchar* GetTextAtOffset(AtkText* text, gint offset, AtkTextBoundary boundary, gint* start, gint* end) {
  return GetStringAtOffset(text, offset, GranularityOf(boundary), start, end);
}

gint GetNSelections(AtkText* text) {
  const Facts facts = Now(text);
  // There is at most one selection, and equal ends mean there is none.
  return facts.selectionEnd > facts.selectionStart ? 1 : 0;
}

gchar* GetSelection(AtkText* text, gint index, gint* start, gint* end) {
  const Facts facts = Now(text);
  // The same test as in GetNSelections, so a count of 0 goes with null here. Start and end are
  // still set, to 0, so the caller does not read values left over.
  if (index != 0 || facts.selectionEnd <= facts.selectionStart) {
    if (start) *start = 0;
    if (end) *end = 0;
    return nullptr;
  }
  if (start) *start = facts.selectionStart;
  if (end) *end = facts.selectionEnd;
  return g_strdup(Slice(facts.text, facts.selectionStart, facts.selectionEnd).c_str());
}

// The attributes at a character: those of the run that holds it, else the
// span between runs with the defaults.
AtkAttributeSet* GetRunAttributes(AtkText* text, gint offset, gint* start, gint* end) {
  const Facts facts = Now(text);
  // Begins with the whole text and narrows it. With runs [2, 5) and [8, 10) in 12 characters,
  // offset 6 lies in neither: the first run raises from to 5, the second lowers to to 8, and [5,
  // 8) comes back with a null set. Offset 9 lies in the second run and gives [8, 10) with its
  // attributes.
  gint from = 0, to = CharCount(facts.text);
  AtkAttributeSet* set = nullptr;
  for (const TextRun& run : facts.runs) {
    if (offset >= run.start && offset < run.end) {
      from = run.start;
      to = run.end;
      for (const auto& [name, value] : run.attributes) set = Attribute(set, name.c_str(), value);
      // Runs do not overlap, so the first that holds the offset is the answer; its bounds replace
      // whatever the earlier runs narrowed.
      break;
    }
    if (run.end <= offset) from = std::max(from, run.end);
    if (run.start > offset) to = std::min(to, run.start);
  }
  if (start) *start = from;
  if (end) *end = to;
  return set;
}

AtkAttributeSet* GetDefaultAttributes(AtkText*) { return Attribute(nullptr, "family-name", "monospace"); }

void GetCharacterExtents(AtkText* text, gint, gint* x, gint* y, gint* width, gint* height, AtkCoordType) {
  const ScreenBox box = Now(text).box;
  if (x) *x = box.x;
  if (y) *y = box.y;
  if (width) *width = 0;
  if (height) *height = 0;
}

void TextInit(gpointer iface, gpointer) {
  auto* text = static_cast<AtkTextIface*>(iface);
  text->get_text = GetText;
  text->get_character_count = GetCharacterCount;
  text->get_character_at_offset = GetCharacterAtOffset;
  text->get_caret_offset = GetCaretOffset;
  text->set_caret_offset = SetCaretOffset;
  text->get_string_at_offset = GetStringAtOffset;
  text->get_text_at_offset = GetTextAtOffset;
  text->get_n_selections = GetNSelections;
  text->get_selection = GetSelection;
  text->get_run_attributes = GetRunAttributes;
  text->get_default_attributes = GetDefaultAttributes;
  text->get_character_extents = GetCharacterExtents;
}

// ---- AtkValue -----------------------------------------------------------

void GetValueAndText(AtkValue* value, gdouble* current, gchar** text) {
  const Facts facts = Now(value);
  if (current) *current = facts.value;
  // Null says that the value has no wording of its own, so a client goes by the number.
  if (text) *text = nullptr;
}

AtkRange* GetRange(AtkValue* value) {
  const Facts facts = Now(value);
  // The caller owns the range and frees it. Its last argument, a description, is left out.
  return atk_range_new(facts.minimum, facts.maximum, nullptr);
}

void SetDouble(GValue* out, double value) {
  // g_value_init needs a zero-filled GValue, so the caller must pass one that holds no type yet.
  g_value_init(out, G_TYPE_DOUBLE);
  g_value_set_double(out, value);
}

void GetCurrentValue(AtkValue* value, GValue* out) { SetDouble(out, Now(value).value); }
void GetMinimumValue(AtkValue* value, GValue* out) { SetDouble(out, Now(value).minimum); }
void GetMaximumValue(AtkValue* value, GValue* out) { SetDouble(out, Now(value).maximum); }

void ValueInit(gpointer iface, gpointer) {
  auto* value = static_cast<AtkValueIface*>(iface);
  // Both of ATK's value interfaces are filled: the newer pair with plain doubles and AtkRange, and
  // the older three with GValue. They read the same facts and so agree.
  value->get_value_and_text = GetValueAndText;
  value->get_range = GetRange;
  value->get_current_value = GetCurrentValue;
  value->get_minimum_value = GetMinimumValue;
  value->get_maximum_value = GetMaximumValue;
}

// ---- AtkSelection (lists) -------------------------------------------------

std::vector<Ref> SelectedChildren(gpointer object) {
  Node* node = Of(object);
  std::vector<Ref> selected;
  if (!node || !node->layer) return selected;
  // Asks the layer for the facts of every child, so the cost grows with the list's length. The
  // result keeps the children's order.
  for (Ref child : node->layer->ChildrenOf(node->ref))
    if (node->layer->FactsOf(child).states & kSelected) selected.push_back(child);
  return selected;
}

AtkObject* RefSelection(AtkSelection* selection, gint index) {
  const std::vector<Ref> selected = SelectedChildren(selection);
  // The index counts selected children only. With children A, B, C of which B and C are selected,
  // index 0 is B here, while IsChildSelected takes 0 as A and answers false.
  if (index < 0 || static_cast<size_t>(index) >= selected.size()) return nullptr;
  // The node and its layer need no check: a gone object has no selected children, so the range
  // check above has already returned.
  AtkObject* child = Of(selection)->layer->Object(selected[static_cast<size_t>(index)]);
  return child ? ATK_OBJECT(g_object_ref(child)) : nullptr;
}

gint GetSelectionCount(AtkSelection* selection) { return static_cast<gint>(SelectedChildren(selection).size()); }

gboolean IsChildSelected(AtkSelection* selection, gint index) {
  Node* node = Of(selection);
  if (!node || !node->layer || index < 0) return FALSE;
  const std::vector<Ref> children = node->layer->ChildrenOf(node->ref);
  if (static_cast<size_t>(index) >= children.size()) return FALSE;
  return node->layer->FactsOf(children[static_cast<size_t>(index)]).states & kSelected ? TRUE : FALSE;
}

void SelectionInit(gpointer iface, gpointer) {
  auto* selection = static_cast<AtkSelectionIface*>(iface);
  selection->ref_selection = RefSelection;
  selection->get_selection_count = GetSelectionCount;
  selection->is_child_selected = IsChildSelected;
}

// AtkWindow has signals but no functions to fill in. The type still has to carry the interface,
// because TellStates emits "activate" and "deactivate" only on objects that have it.
void WindowInit(gpointer, gpointer) {}

// ---- The types ------------------------------------------------------------

void AddInterface(GType type, GType iface, GInterfaceInitFunc init) {
  const GInterfaceInfo info{init, nullptr, nullptr};
  g_type_add_interface_static(type, iface, &info);
}

GType BaseType() {
  static GType type = 0;
  // GObject allows a type name to be registered once per process, so the result is kept; 0 is
  // never a valid type. Both interfaces are added right after registration, before a derived type
  // can be built on this one, and the derived types inherit them.
  if (type == 0) {
    GTypeInfo info{};
    info.class_size = sizeof(VexAccessibleClass);
    info.class_init = ClassInit;
    info.instance_size = sizeof(VexAccessible);
    type = g_type_register_static(ATK_TYPE_OBJECT, "VexlorAccessible", &info, GTypeFlags{});
    AddInterface(type, ATK_TYPE_COMPONENT, ComponentInit);
    AddInterface(type, ATK_TYPE_ACTION, ActionInit);
  }
  return type;
}

// The set of interfaces an object gets beside component and action, which all of them have through
// the base type.
enum class Kind { Plain, Text, Value, List, Window };

Kind KindOf(const Facts& facts) {
  // A text or a value outranks the role: a thing with role List that has a text becomes a Text
  // object, without the selection interface.
  if (facts.hasText) return Kind::Text;
  if (facts.hasValue) return Kind::Value;
  switch (facts.role) {
    case Role::List: return Kind::List;
    case Role::Frame:
    case Role::Dialog:
    case Role::Alert: return Kind::Window;
    default: return Kind::Plain;
  }
}

// No class_init is given, since the functions come from the base class. The sizes must still be
// set, and not be smaller than the parent's, or GObject refuses the type.
GType DerivedType(const char* name, GType iface, GInterfaceInitFunc init) {
  GTypeInfo info{};
  info.class_size = sizeof(VexAccessibleClass);
  info.instance_size = sizeof(VexAccessible);
  const GType type = g_type_register_static(BaseType(), name, &info, GTypeFlags{});
  AddInterface(type, iface, init);
  return type;
}

GType TypeOf(Kind kind) {
  // The first call registers all four derived types whatever kind is asked for; later calls only
  // pick one.
  static const GType text = DerivedType("VexlorAccessibleText", ATK_TYPE_TEXT, TextInit);
  static const GType value = DerivedType("VexlorAccessibleValue", ATK_TYPE_VALUE, ValueInit);
  static const GType list = DerivedType("VexlorAccessibleList", ATK_TYPE_SELECTION, SelectionInit);
  static const GType window = DerivedType("VexlorAccessibleWindow", ATK_TYPE_WINDOW, WindowInit);
  switch (kind) {
    case Kind::Text: return text;
    case Kind::Value: return value;
    case Kind::List: return list;
    case Kind::Window: return window;
    case Kind::Plain: break;
  }
  return BaseType();
}

// ---- Telling what changed -------------------------------------------------

void TellStates(AtkObject* object, uint32_t before, uint32_t now) {
  // The exclusive or leaves the bits that differ. From kEnabled | kFocused (17) to kEnabled |
  // kActive (513) it is 528, kFocused and kActive: focus is told as lost, active as gained, and
  // enabled is not mentioned.
  const uint32_t changed = before ^ now;
  if (changed == 0) return;
  // A window is activated before its focus is told.
  if ((changed & kActive) && G_TYPE_CHECK_INSTANCE_TYPE(object, ATK_TYPE_WINDOW))
    g_signal_emit_by_name(object, (now & kActive) ? "activate" : "deactivate");
  for (const StateName& state : kStates) {
    // Sensitive shares its bit with enabled, so it is skipped and a change of kEnabled is told
    // once. RefStateSet still reports both.
    if (!(changed & state.bit) || state.atk == ATK_STATE_SENSITIVE) continue;
    atk_object_notify_state_change(object, state.atk, (now & state.bit) ? TRUE : FALSE);
  }
}

void TellText(AtkObject* object, const Facts& before, const Facts& now) {
  // The text signals belong to the AtkText interface; without a text in the new facts there is
  // nothing to tell.
  if (!now.hasText) return;
  // The edits come first, so a listener already has the new text when the selection and caret
  // signals arrive with positions in it.
  for (const TextEdit& edit : TextEdits(before.text, now.text))
    g_signal_emit_by_name(object, edit.insert ? "text-insert" : "text-remove", edit.position, edit.length,
                          edit.text.c_str());
  if (now.selectionStart != before.selectionStart || now.selectionEnd != before.selectionEnd)
    g_signal_emit_by_name(object, "text-selection-changed");
  if (now.runs != before.runs) g_signal_emit_by_name(object, "text-attributes-changed");
  if (now.caret != before.caret && now.caret >= 0) g_signal_emit_by_name(object, "text-caret-moved", now.caret);
}

}  // namespace

Node* NodeOf(gpointer object) {
  // Accepts any pointer to an instance: interface pointers such as AtkText* are the same address
  // as the object, so one check serves all callers. Null and objects of foreign types give null.
  if (!object || !G_TYPE_CHECK_INSTANCE_TYPE(object, BaseType())) return nullptr;
  return static_cast<VexAccessible*>(object)->node;
}

AtkObject* NewObject(Layer& layer, Ref ref, const Facts& facts) {
  // The type is chosen once, from the facts at creation, and a GObject cannot change it
  // afterwards. An object made without a text does not gain the text interface if a text appears
  // later.
  auto* object = static_cast<VexAccessible*>(g_object_new(TypeOf(KindOf(facts)), nullptr));
  // The creation facts become the told facts, so the first TellDifferences reports only what
  // changed since. Children start out as not yet told. The node is set before
  // atk_object_initialize; a getter reached earlier finds null and answers as for a gone object.
  object->node = new Node{&layer, ref, facts, {}, false};
  atk_object_initialize(ATK_OBJECT(object), nullptr);
  return ATK_OBJECT(object);
}

void TellDifferences(AtkObject* object, Node& node, const Facts& now) {
  // A copy, because node.told is overwritten on the next line, before any signal goes out.
  // Handlers run during the emission and may call back into the object; they then find the new
  // facts already recorded, and the same change is not told twice.
  const Facts before = node.told;
  node.told = now;
  if (now.name != before.name) g_object_notify(G_OBJECT(object), "accessible-name");
  // The description before the caret: a screen reader that hears of the
  // caret's move reads the description of the new place.
  if (now.description != before.description) g_object_notify(G_OBJECT(object), "accessible-description");
  TellText(object, before, now);
  if (now.hasValue && now.value != before.value) g_object_notify(G_OBJECT(object), "accessible-value");
  // States come last, so by the time focus or activation is announced the name, description, text
  // and value have been told.
  TellStates(object, before.states, now.states);
}

}  // namespace a11y
