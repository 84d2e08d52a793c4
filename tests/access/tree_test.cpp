// The accessible tree without the bridge, over a window system of the
// test's own: the objects' roles, names, states, children, relations and
// texts as ATK gives them, and the events of a change (focus, activation,
// caret, text, children, attributes) as a screen reader would get them from
// the bridge, and the attribute runs of what colour shows in a text.
#include <atk/atk.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/access/access.h"
#include "platform/access/module/atk_root.h"

namespace {

using a11y::Facts;
using a11y::Ref;
using a11y::Role;

Facts Thing(Role role, const std::string& name, uint32_t states = 0) {
  Facts facts;
  facts.role = role;
  facts.name = name;
  facts.states = states;
  return facts;
}

// A window system of a frame (1) holding a label (2), a text (3) and a list
// (4) of three items.
class FakeWindows final : public a11y::Source {
 public:
  FakeWindows() {
    facts[{1, -1}] = Thing(Role::Frame, "Main", a11y::kEnabled | a11y::kShowing);
    facts[{2, -1}] = Thing(Role::Label, "Name:");
    facts[{2, -1}].labelFor = {3, -1};
    Facts& text = facts[{3, -1}];
    text.role = Role::Text;
    text.hasText = true;
    text.text = "line one\nline two\n";
    text.caret = 0;
    text.labelledBy = {2, -1};
    facts[{4, -1}] = Thing(Role::List, "Files");
    for (int i = 0; i < 3; ++i) facts[{4, i}] = Thing(Role::ListItem, "item " + std::to_string(i));
  }
  std::vector<Ref> TopLevels() override { return tops; }
  std::vector<Ref> Children(Ref ref) override {
    std::vector<Ref> all;
    if (ref == Ref{1, -1}) all = {{2, -1}, {3, -1}, {4, -1}};
    if (ref == Ref{4, -1}) all = {{4, 0}, {4, 1}, {4, 2}};
    std::erase_if(all, [this](Ref child) { return !Exists(child); });
    return all;
  }
  Ref Parent(Ref ref) override {
    if (ref.item >= 0) return {ref.window, -1};
    return ref.window == 1 ? Ref{} : Ref{1, -1};
  }
  bool Exists(Ref ref) override { return facts.count(ref) != 0; }
  Facts Describe(Ref ref) override { return facts[ref]; }
  int FocusedItem(uint32_t window) override { return window == 4 ? focusedItem : -1; }
  bool Press(Ref ref) override {
    pressed.push_back(ref);
    return true;
  }
  bool Focus(Ref) override { return false; }

  std::map<Ref, Facts> facts;
  std::vector<Ref> tops{{1, -1}};
  int focusedItem = -1;
  std::vector<Ref> pressed;
};

// What the objects told, as "signal:detail arg".
struct Heard {
  std::vector<std::string> events;
};

void OnStateChange(AtkObject*, gchar* state, gboolean on, gpointer heard) {
  static_cast<Heard*>(heard)->events.push_back(std::string("state:") + state + (on ? "+" : "-"));
}
void OnCaret(AtkObject*, gint at, gpointer heard) {
  static_cast<Heard*>(heard)->events.push_back("caret " + std::to_string(at));
}
void OnInsert(AtkObject*, gint at, gint length, gchar* text, gpointer heard) {
  static_cast<Heard*>(heard)->events.push_back("insert " + std::to_string(at) + " " + std::to_string(length) + " " +
                                               text);
}
void OnRemove(AtkObject*, gint at, gint length, gchar* text, gpointer heard) {
  static_cast<Heard*>(heard)->events.push_back("remove " + std::to_string(at) + " " + std::to_string(length) + " " +
                                               text);
}
void OnAttributes(AtkObject*, gpointer heard) {
  static_cast<Heard*>(heard)->events.push_back("text-attributes-changed");
}
void OnActivate(AtkObject*, gpointer heard) { static_cast<Heard*>(heard)->events.push_back("activate"); }
void OnChildren(AtkObject*, guint index, gpointer, gpointer heard) {
  static_cast<Heard*>(heard)->events.push_back("children-changed " + std::to_string(index));
}

void Listen(AtkObject* object, Heard& heard) {
  g_signal_connect(object, "state-change", G_CALLBACK(OnStateChange), &heard);
  if (ATK_IS_TEXT(object)) {
    g_signal_connect(object, "text-caret-moved", G_CALLBACK(OnCaret), &heard);
    g_signal_connect(object, "text-insert", G_CALLBACK(OnInsert), &heard);
    g_signal_connect(object, "text-remove", G_CALLBACK(OnRemove), &heard);
    g_signal_connect(object, "text-attributes-changed", G_CALLBACK(OnAttributes), &heard);
  }
  if (ATK_IS_WINDOW(object)) g_signal_connect(object, "activate", G_CALLBACK(OnActivate), &heard);
  g_signal_connect(object, "children-changed", G_CALLBACK(OnChildren), &heard);
}

class TreeTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(a11y::Start(windows_, a11y::Bridge::None)); }
  void TearDown() override { a11y::Stop(); }

  AtkObject* Frame() { return Child(a11y::RootObject(), 0); }
  // The child at index of an object, held by the layer (the test's own
  // reference is let go at once).
  static AtkObject* Child(AtkObject* parent, int index) {
    AtkObject* child = atk_object_ref_accessible_child(parent, index);
    if (child) g_object_unref(child);
    return child;
  }
  static bool Has(AtkObject* object, AtkStateType state) {
    AtkStateSet* set = atk_object_ref_state_set(object);
    const bool has = atk_state_set_contains_state(set, state);
    g_object_unref(set);
    return has;
  }
  static std::string Text(AtkObject* object) {
    gchar* text = atk_text_get_text(ATK_TEXT(object), 0, -1);
    std::string out = text ? text : "";
    g_free(text);
    return out;
  }

  FakeWindows windows_;
  Heard heard_;
};

TEST_F(TreeTest, TheApplicationHoldsTheWindowsWithTheirRolesNamesAndChildren) {
  AtkObject* app = a11y::RootObject();
  EXPECT_EQ(atk_object_get_role(app), ATK_ROLE_APPLICATION);
  EXPECT_STREQ(atk_object_get_name(app), "vexlor");
  ASSERT_EQ(atk_object_get_n_accessible_children(app), 1);
  AtkObject* frame = Frame();
  EXPECT_EQ(atk_object_get_role(frame), ATK_ROLE_FRAME);
  EXPECT_STREQ(atk_object_get_name(frame), "Main");
  EXPECT_TRUE(ATK_IS_WINDOW(frame));
  EXPECT_EQ(atk_object_get_parent(frame), app);
  ASSERT_EQ(atk_object_get_n_accessible_children(frame), 3);
  const AtkRole roles[] = {ATK_ROLE_LABEL, ATK_ROLE_TEXT, ATK_ROLE_LIST};
  for (int i = 0; i < 3; ++i) {
    AtkObject* child = Child(frame, i);
    EXPECT_EQ(atk_object_get_role(child), roles[i]) << i;
    EXPECT_EQ(atk_object_get_parent(child), frame) << i;
    EXPECT_EQ(atk_object_get_index_in_parent(child), i) << i;
  }
  AtkObject* list = Child(frame, 2);
  ASSERT_EQ(atk_object_get_n_accessible_children(list), 3);
  EXPECT_EQ(atk_object_get_role(Child(list, 1)), ATK_ROLE_LIST_ITEM);
  EXPECT_STREQ(atk_object_get_name(Child(list, 1)), "item 1");
  EXPECT_EQ(Child(list, 3), nullptr);
  // The same thing is the same object every time.
  EXPECT_EQ(Child(list, 1), Child(list, 1));
  EXPECT_TRUE(Has(frame, ATK_STATE_ENABLED));
  EXPECT_TRUE(Has(frame, ATK_STATE_SENSITIVE));
  EXPECT_TRUE(Has(frame, ATK_STATE_SHOWING));
  EXPECT_FALSE(Has(frame, ATK_STATE_FOCUSED));
}

TEST_F(TreeTest, ALabelNamesTheControlItPrecedes) {
  AtkObject* label = Child(Frame(), 0);
  AtkObject* text = Child(Frame(), 1);
  AtkRelationSet* labels = atk_object_ref_relation_set(label);
  AtkRelation* labelFor = atk_relation_set_get_relation_by_type(labels, ATK_RELATION_LABEL_FOR);
  ASSERT_NE(labelFor, nullptr);
  GPtrArray* targets = atk_relation_get_target(labelFor);
  ASSERT_EQ(targets->len, 1u);
  EXPECT_EQ(g_ptr_array_index(targets, 0), text);
  g_object_unref(labels);
  AtkRelationSet* texts = atk_object_ref_relation_set(text);
  EXPECT_TRUE(atk_relation_set_contains(texts, ATK_RELATION_LABELLED_BY));
  EXPECT_FALSE(atk_relation_set_contains(texts, ATK_RELATION_LABEL_FOR));
  g_object_unref(texts);
}

TEST_F(TreeTest, TextGivesItsLinesCaretAndSelection) {
  AtkObject* object = Child(Frame(), 1);
  ASSERT_TRUE(ATK_IS_TEXT(object));
  AtkText* text = ATK_TEXT(object);
  EXPECT_EQ(atk_text_get_character_count(text), 18);
  EXPECT_EQ(Text(object), "line one\nline two\n");
  gint start = 0, end = 0;
  gchar* line = atk_text_get_string_at_offset(text, 11, ATK_TEXT_GRANULARITY_LINE, &start, &end);
  EXPECT_STREQ(line, "line two\n");
  EXPECT_EQ(start, 9);
  EXPECT_EQ(end, 18);
  g_free(line);
  gchar* word = atk_text_get_string_at_offset(text, 6, ATK_TEXT_GRANULARITY_WORD, &start, &end);
  EXPECT_STREQ(word, "one");
  g_free(word);
  EXPECT_EQ(atk_text_get_n_selections(text), 0);
  windows_.facts[{3, -1}].selectionStart = 5;
  windows_.facts[{3, -1}].selectionEnd = 8;
  EXPECT_EQ(atk_text_get_n_selections(text), 1);
  gchar* selected = atk_text_get_selection(text, 0, &start, &end);
  EXPECT_STREQ(selected, "one");
  g_free(selected);
}

TEST_F(TreeTest, ChangesAreToldAsTheEventsAScreenReaderListensFor) {
  AtkObject* frame = Frame();
  AtkObject* text = Child(frame, 1);
  Listen(frame, heard_);
  Listen(text, heard_);
  // The frame becomes active, the text gets the focus; the caret moves.
  windows_.facts[{1, -1}].states |= a11y::kActive;
  windows_.facts[{3, -1}].states |= a11y::kFocused;
  windows_.facts[{3, -1}].caret = 5;
  a11y::Changed(1);
  a11y::Changed(3);
  EXPECT_TRUE(heard_.events.empty()) << "told before the wait";
  a11y::Flush();
  EXPECT_EQ(heard_.events, (std::vector<std::string>{"activate", "state:active+", "caret 5", "state:focused+"}));
  heard_.events.clear();
  // The text scrolls a line.
  windows_.facts[{3, -1}].text = "line two\nline three\n";
  a11y::Changed(3);
  a11y::Flush();
  EXPECT_EQ(heard_.events, (std::vector<std::string>{"remove 0 9 line one\n", "insert 9 11 line three\n"}));
  heard_.events.clear();
  // Nothing changed: nothing told.
  a11y::Changed(3);
  a11y::Flush();
  EXPECT_TRUE(heard_.events.empty());
}

TEST_F(TreeTest, TheFocusIsToldOfAnItemNoOneAskedForYet) {
  AtkObject* list = Child(Frame(), 2);
  bool selectionChanged = false;
  g_signal_connect(list, "selection-changed", G_CALLBACK(+[](AtkObject*, gpointer changed) {
                     *static_cast<bool*>(changed) = true;
                   }),
                   &selectionChanged);
  windows_.facts[{4, 2}].states |= a11y::kFocused | a11y::kSelected;
  windows_.focusedItem = 2;
  a11y::Changed(4);
  a11y::Flush();
  // The item's object was made for the focus event and is the list's child.
  AtkObject* item = Child(list, 2);
  EXPECT_TRUE(Has(item, ATK_STATE_FOCUSED));
  EXPECT_TRUE(selectionChanged);
  ASSERT_TRUE(ATK_IS_SELECTION(list));
  EXPECT_EQ(atk_selection_get_selection_count(ATK_SELECTION(list)), 1);
  EXPECT_TRUE(atk_selection_is_child_selected(ATK_SELECTION(list), 2));
}

TEST_F(TreeTest, AWindowGoneLeavesItsObjectDefunctAndItsParentTold) {
  AtkObject* frame = Frame();
  ASSERT_EQ(atk_object_get_n_accessible_children(frame), 3);
  AtkObject* list = Child(frame, 2);
  g_object_ref(list);  // as a screen reader holds it
  Listen(frame, heard_);
  windows_.facts.erase({4, -1});
  a11y::Gone(4);
  EXPECT_TRUE(Has(list, ATK_STATE_DEFUNCT));
  EXPECT_EQ(atk_object_get_n_accessible_children(list), 0);
  g_object_unref(list);
  // Its parent tells that it lost its third child.
  a11y::Changed(1);
  a11y::Flush();
  EXPECT_EQ(heard_.events, (std::vector<std::string>{"children-changed 2"}));
  EXPECT_EQ(atk_object_get_n_accessible_children(frame), 2);
}

TEST_F(TreeTest, ANewWindowIsAChildOfTheApplication) {
  AtkObject* app = a11y::RootObject();
  ASSERT_EQ(atk_object_get_n_accessible_children(app), 1);
  Listen(app, heard_);
  windows_.facts[{9, -1}] = Thing(Role::Dialog, "Open File", a11y::kModal);
  windows_.tops.insert(windows_.tops.begin(), Ref{9, -1});
  a11y::Changed(0);
  a11y::Flush();
  EXPECT_EQ(heard_.events, (std::vector<std::string>{"children-changed 0"}));
  EXPECT_EQ(atk_object_get_role(Child(app, 0)), ATK_ROLE_DIALOG);
  EXPECT_TRUE(Has(Child(app, 0), ATK_STATE_MODAL));
}

TEST_F(TreeTest, ThePressActionClicksThroughTheWindowSystem) {
  windows_.facts[{4, 1}].role = Role::PushButton;  // a list item is no button...
  AtkObject* item = Child(Child(Frame(), 2), 0);
  EXPECT_EQ(atk_action_get_n_actions(ATK_ACTION(item)), 0);
  AtkObject* pressable = Child(Child(Frame(), 2), 1);
  ASSERT_EQ(atk_action_get_n_actions(ATK_ACTION(pressable)), 1);
  EXPECT_STREQ(atk_action_get_name(ATK_ACTION(pressable), 0), "click");
  EXPECT_TRUE(atk_action_do_action(ATK_ACTION(pressable), 0));
  EXPECT_EQ(windows_.pressed, (std::vector<Ref>{{4, 1}}));
}

// The run at a character: where it starts and ends and its attributes.
struct AttributeRun {
  gint start = 0;
  gint end = 0;
  std::map<std::string, std::string> attributes;
  bool operator==(const AttributeRun&) const = default;
};

AttributeRun RunAt(AtkObject* object, gint offset) {
  AttributeRun run;
  AtkAttributeSet* set = atk_text_get_run_attributes(ATK_TEXT(object), offset, &run.start, &run.end);
  for (GSList* at = set; at; at = at->next) {
    const auto* attribute = static_cast<const AtkAttribute*>(at->data);
    run.attributes[attribute->name] = attribute->value;
  }
  atk_attribute_set_free(set);
  return run;
}

std::ostream& operator<<(std::ostream& out, const AttributeRun& run) {
  out << "[" << run.start << ", " << run.end << ")";
  for (const auto& [name, value] : run.attributes) out << " " << name << ":" << value;
  return out;
}

// A line of a dump as the program gives it: bytes 1 and 2 selected (from
// the hex pair of the first to after the character of the last), bytes 2
// and 3 differing and byte 3 bookmarked (their hex pairs, and their
// characters).  Where they overlap a run has the attributes of each; ATK's
// runs never overlap.
TEST_F(TreeTest, TheSelectionAndTheMarksAreRunsOfAttributesThatNeverOverlap) {
  AtkObject* text = Child(Frame(), 1);
  Listen(text, heard_);
  //                         0123456789012345678901
  const std::string line = "00: 41 42 43 44 ABCD\n";
  a11y::SetOwnText(3, line, 7, 7, 19, "offset 0x1");
  a11y::SetOwnMarks(3, a11y::Mark::Difference, 0xFF00FF, {{10, 15}, {18, 20}});
  a11y::SetOwnMarks(3, a11y::Mark::Bookmark, 0x00FFFF, {{13, 15}, {19, 20}});
  a11y::Flush();
  EXPECT_EQ(std::count(heard_.events.begin(), heard_.events.end(), "text-attributes-changed"), 1);
  using Attributes = std::map<std::string, std::string>;
  const Attributes selected{{"selected", "true"}};
  const Attributes differing{{"fg-color", "255,0,255"}, {"vexlor-difference", "true"}};
  const Attributes bookmarked{{"bg-color", "0,255,255"}, {"vexlor-bookmark", "true"}};
  auto with = [](Attributes a, const Attributes& b) {
    a.insert(b.begin(), b.end());
    return a;
  };
  const struct {
    gint offset;
    AttributeRun run;
  } cases[] = {
      {0, {0, 7, {}}},
      {6, {0, 7, {}}},
      {7, {7, 10, selected}},
      {10, {10, 13, with(selected, differing)}},
      {13, {13, 15, with(with(selected, differing), bookmarked)}},
      {15, {15, 18, selected}},
      {18, {18, 19, with(selected, differing)}},
      {19, {19, 20, with(differing, bookmarked)}},
      {20, {20, 21, {}}},
  };
  for (const auto& c : cases) EXPECT_EQ(RunAt(text, c.offset), c.run) << "at " << c.offset;

  // The marks given again as they are tell nothing; taken away, the
  // selection is the one run left.
  heard_.events.clear();
  a11y::SetOwnMarks(3, a11y::Mark::Difference, 0xFF00FF, {{10, 15}, {18, 20}});
  a11y::Flush();
  EXPECT_TRUE(heard_.events.empty());
  a11y::SetOwnMarks(3, a11y::Mark::Difference, 0xFF00FF, {});
  a11y::SetOwnMarks(3, a11y::Mark::Bookmark, 0x00FFFF, {});
  a11y::Flush();
  EXPECT_EQ(heard_.events, (std::vector<std::string>{"text-attributes-changed"}));
  EXPECT_EQ(RunAt(text, 12), (AttributeRun{7, 19, selected}));
  EXPECT_EQ(RunAt(text, 19), (AttributeRun{19, 21, {}}));
}

// The selection's own spans (bytes 1 and 2 of the line: their hex pairs
// and characters) say which characters of its range are selected; its
// colour is drawn over a bookmark's (byte 2).
TEST_F(TreeTest, TheSelectionsSpansSayWhichCharactersOfItsRangeAreSelected) {
  AtkObject* text = Child(Frame(), 1);
  //                   0123456789012345678901
  a11y::SetOwnText(3, "00: 41 42 43 44 ABCD\n", 7, 7, 19, "offset 0x1");
  a11y::SetOwnMarks(3, a11y::Mark::Selection, 0xFFFF00, {{7, 12}, {17, 19}});
  a11y::SetOwnMarks(3, a11y::Mark::Bookmark, 0x00FFFF, {{10, 12}, {18, 19}});
  using Attributes = std::map<std::string, std::string>;
  const Attributes selected{{"selected", "true"}, {"bg-color", "255,255,0"}};
  const Attributes bookmarked{{"selected", "true"}, {"bg-color", "255,255,0"}, {"vexlor-bookmark", "true"}};
  const struct {
    gint offset;
    AttributeRun run;
  } cases[] = {
      {8, {7, 10, selected}},    {11, {10, 12, bookmarked}}, {12, {12, 17, {}}},
      {16, {12, 17, {}}},        {17, {17, 18, selected}},   {18, {18, 19, bookmarked}},
  };
  for (const auto& c : cases) EXPECT_EQ(RunAt(text, c.offset), c.run) << "at " << c.offset;
  // Its spans taken away, the range is selected again.
  a11y::SetOwnMarks(3, a11y::Mark::Selection, 0xFFFF00, {});
  EXPECT_EQ(RunAt(text, 14), (AttributeRun{12, 18, {{"selected", "true"}}})) << "between the bookmarked bytes";
}

// Spans that touch or overlap are one run; spans past the text's end stop
// at it.
TEST_F(TreeTest, MarkedSpansThatMeetAreOneRunWithinTheText) {
  AtkObject* text = Child(Frame(), 1);
  a11y::SetOwnText(3, "0123456789", -1, 0, 0, "");
  a11y::SetOwnMarks(3, a11y::Mark::Difference, 0x102030, {{1, 3}, {3, 5}, {4, 6}, {8, 40}});
  const std::map<std::string, std::string> differing{{"fg-color", "16,32,48"}, {"vexlor-difference", "true"}};
  EXPECT_EQ(RunAt(text, 2), (AttributeRun{1, 6, differing}));
  EXPECT_EQ(RunAt(text, 7), (AttributeRun{6, 8, {}}));
  EXPECT_EQ(RunAt(text, 9), (AttributeRun{8, 10, differing}));
}

}  // namespace
