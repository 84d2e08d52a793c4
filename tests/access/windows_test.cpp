// The window system's windows as a screen reader sees them, on the headless
// display without the bridge: the frame and its action bar with the items'
// texts, controls with their roles, names, label relations and states, and
// the check box's CHECKED state following Space.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// The window system's headers before GLib's: GLib makes TRUE and FALSE
// macros, which the platform's own constants would not survive.
#include "tests/win/control_session.h"
#include "platform/win/accessible_windows.h"
#include "platform/access/module/atk_root.h"

namespace {

// The accessible windows start after the base fixture's own set-up and stop before its tear-down,
// so they run only inside it. The helpers hand out borrowed ATK objects, which a test must not
// unref.
class AccessibleWindowsTest : public ctltest::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    win::StartAccessibleWindows(a11y::Bridge::None);
  }
  void TearDown() override {
    win::StopAccessibleWindows();
    ControlTest::TearDown();
  }

  // Drops the reference ATK returns at once, so the pointer is good only while the tree itself
  // keeps the child. An index without a child gives null.
  static AtkObject* Child(AtkObject* parent, int index) {
    AtkObject* child = atk_object_ref_accessible_child(parent, index);
    if (child) g_object_unref(child);
    return child;
  }
  // The first child (depth first) with the role and, when given, the name.
  static AtkObject* Find(AtkObject* from, AtkRole role, const char* name = nullptr) {
    // Each child is tested before its own descendants, and a whole branch before the next sibling;
    // the starting object itself is not tested.
    const int n = atk_object_get_n_accessible_children(from);
    for (int i = 0; i < n; ++i) {
      AtkObject* child = Child(from, i);
      if (atk_object_get_role(child) == role && (!name || std::string(atk_object_get_name(child)) == name))
        return child;
      if (AtkObject* deeper = Find(child, role, name)) return deeper;
    }
    return nullptr;
  }
  static bool Has(AtkObject* object, AtkStateType state) {
    AtkStateSet* set = atk_object_ref_state_set(object);
    const bool has = atk_state_set_contains_state(set, state);
    g_object_unref(set);
    return has;
  }
  // The parent is also the owner, so a control's notifications go to it. HWND_BOTTOM places each
  // new window behind its siblings, which keeps them in order of creation. y counts upwards from
  // the parent's bottom edge.
  HWND Control(HWND parent, PCSZ cls, PCSZ text, ULONG style, USHORT id, LONG y) {
    return WinCreateWindow(parent, cls, text, WS_VISIBLE | style, 10, static_cast<SHORT>(y), 150, 20, parent,
                           HWND_BOTTOM, id, nullptr, nullptr);
  }
};

TEST_F(AccessibleWindowsTest, TheFrameAndItsActionBarWithTheItemsTexts) {
  MainFrame();
  AtkObject* app = a11y::RootObject();
  ASSERT_EQ(atk_object_get_n_accessible_children(app), 1);
  AtkObject* frame = Child(app, 0);
  EXPECT_EQ(atk_object_get_role(frame), ATK_ROLE_FRAME);
  EXPECT_STREQ(atk_object_get_name(frame), "Vexlor");
  EXPECT_TRUE(Has(frame, ATK_STATE_ACTIVE));
  AtkObject* bar = Find(frame, ATK_ROLE_MENU_BAR);
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(atk_object_get_n_accessible_children(bar), 3);
  const char* bar_items[] = {"File", "Exit", "Help"};
  for (int i = 0; i < 3; ++i) EXPECT_STREQ(atk_object_get_name(Child(bar, i)), bar_items[i]);
  // The bar's item holds its submenu as a child, so File appears twice: as the item in the bar and
  // as the menu beneath it.
  AtkObject* file = Child(Child(bar, 0), 0);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(atk_object_get_role(file), ATK_ROLE_MENU);
  EXPECT_STREQ(atk_object_get_name(file), "File");
  ASSERT_EQ(atk_object_get_n_accessible_children(file), 5);
  EXPECT_STREQ(atk_object_get_name(Child(file, 0)), "Open...");
  // ATK separates a key binding's fields by semicolons: mnemonic, full path, shortcut. Here the
  // path is empty, so O and Ctrl+O stand around two semicolons.
  EXPECT_STREQ(atk_action_get_keybinding(ATK_ACTION(Child(file, 0)), 0), "O;;Ctrl+O");
  EXPECT_EQ(atk_object_get_role(Child(file, 3)), ATK_ROLE_SEPARATOR);
  EXPECT_STREQ(atk_object_get_name(Child(file, 4)), "About...");
}

TEST_F(AccessibleWindowsTest, ControlsTellTheirRolesNamesLabelsAndStates) {
  HWND client = NULLHANDLE;
  MainFrame(&client);
  // The tilde marks the mnemonic and is not part of the accessible name. The text is created just
  // before the entry field, to which its label relation must lead below.
  Control(client, WC_STATIC, "~Name:", SS_TEXT, 10, 200);
  Control(client, WC_ENTRYFIELD, "abc", ES_MARGIN | WS_TABSTOP, 11, 170);
  Control(client, WC_BUTTON, "~Open", BS_PUSHBUTTON | BS_DEFAULT | WS_TABSTOP, 12, 140);
  const HWND box = Control(client, WC_BUTTON, "~Match case", BS_AUTOCHECKBOX | WS_TABSTOP, 13, 110);
  const HWND list = Control(client, WC_LISTBOX, "", WS_TABSTOP, 14, 20);
  WinSendMsg(list, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP("one.bin"));
  WinSendMsg(list, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP("two.bin"));
  Pump();
  AtkObject* frame = Child(a11y::RootObject(), 0);
  AtkObject* labelObject = Find(frame, ATK_ROLE_LABEL, "Name:");
  AtkObject* entryObject = Find(frame, ATK_ROLE_TEXT);
  ASSERT_NE(labelObject, nullptr);
  ASSERT_NE(entryObject, nullptr);
  // The relation and its target array belong to the set, so they are read before the set's
  // reference is given back.
  AtkRelationSet* relations = atk_object_ref_relation_set(labelObject);
  AtkRelation* labelFor = atk_relation_set_get_relation_by_type(relations, ATK_RELATION_LABEL_FOR);
  ASSERT_NE(labelFor, nullptr);
  EXPECT_EQ(g_ptr_array_index(atk_relation_get_target(labelFor), 0), entryObject);
  g_object_unref(relations);
  // The field takes its name from its label; its own content abc is told through the text
  // interface instead.
  EXPECT_STREQ(atk_object_get_name(entryObject), "Name:");
  EXPECT_TRUE(Has(entryObject, ATK_STATE_EDITABLE));
  gchar* text = atk_text_get_text(ATK_TEXT(entryObject), 0, -1);
  EXPECT_STREQ(text, "abc");
  g_free(text);
  AtkObject* button = Find(frame, ATK_ROLE_PUSH_BUTTON, "Open");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(Has(button, ATK_STATE_DEFAULT));
  AtkObject* listObject = Find(frame, ATK_ROLE_LIST);
  ASSERT_NE(listObject, nullptr);
  ASSERT_EQ(atk_object_get_n_accessible_children(listObject), 2);
  EXPECT_EQ(atk_object_get_role(Child(listObject, 1)), ATK_ROLE_LIST_ITEM);
  EXPECT_STREQ(atk_object_get_name(Child(listObject, 1)), "two.bin");
  WinSendMsg(list, LM_SELECTITEM, MPFROMSHORT(1), MPFROMSHORT(TRUE));
  EXPECT_TRUE(Has(Child(listObject, 1), ATK_STATE_SELECTED));
  EXPECT_FALSE(Has(Child(listObject, 0), ATK_STATE_SELECTED));

  // The check box: CHECKED follows Space, and the change is told.
  AtkObject* check = Find(frame, ATK_ROLE_CHECK_BOX, "Match case");
  ASSERT_NE(check, nullptr);
  EXPECT_FALSE(Has(check, ATK_STATE_CHECKED));
  EXPECT_STREQ(atk_action_get_keybinding(ATK_ACTION(check), 0), "Alt+M;;");
  EXPECT_STREQ(atk_action_get_keybinding(ATK_ACTION(button), 0), "Alt+O;;");
  std::vector<std::string> told;
  // The unary plus turns the captureless lambda into a plain function pointer, so the vector
  // travels as the user data. Each change becomes the state's name with a sign, such as checked+
  // or checked-. Connecting before the focus moves lets focused+ be caught as well.
  g_signal_connect(check, "state-change", G_CALLBACK(+[](AtkObject*, gchar* state, gboolean on, gpointer out) {
                     static_cast<std::vector<std::string>*>(out)->push_back(std::string(state) + (on ? "+" : "-"));
                   }),
                   &told);
  // Space goes to the window with the focus, so the box must have it before the key is sent.
  WinSetFocus(HWND_DESKTOP, box);
  Pump();
  a11y::Flush();
  EXPECT_TRUE(Has(check, ATK_STATE_FOCUSED));
  session_->Key(VK_SPACE);
  Pump();
  a11y::Flush();
  EXPECT_TRUE(Has(check, ATK_STATE_CHECKED));
  EXPECT_NE(std::find(told.begin(), told.end(), "checked+"), told.end());
  // An auto check box toggles itself, so a second Space clears it again.
  session_->Key(VK_SPACE);
  Pump();
  a11y::Flush();
  EXPECT_FALSE(Has(check, ATK_STATE_CHECKED));
  EXPECT_NE(std::find(told.begin(), told.end(), "checked-"), told.end());
  // Searching the list rather than comparing it whole allows other state changes in between.
  EXPECT_NE(std::find(told.begin(), told.end(), "focused+"), told.end());
}

}  // namespace
