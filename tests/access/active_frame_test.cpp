// The frame a screen reader hears as active is the program's active frame,
// the one with its keyboard focus: a modal dialog while it runs, its owner
// again once it ends, though the host says nothing of it (a Wayland
// compositor may give the ending dialog's owner no "activated" state, and
// its title bar then stays drawn inactive), and the frame the host gives
// the keyboard to.
#include "tests/shell/program_fixture.h"

// The window system's headers before GLib's (GLib makes TRUE and FALSE
// macros).
#include "platform/access/module/atk_root.h"
#include "platform/win/accessible_windows.h"

namespace {

// The top-level object of the role whose name begins with `name`.
AtkObject* TopLevel(AtkRole role, const std::string& name = "") {
  AtkObject* app = a11y::RootObject();
  const int n = atk_object_get_n_accessible_children(app);
  for (int i = 0; i < n; ++i) {
    AtkObject* child = atk_object_ref_accessible_child(app, i);
    if (child != nullptr) g_object_unref(child);
    if (child == nullptr || atk_object_get_role(child) != role) continue;
    const char* named = atk_object_get_name(child);
    if (named != nullptr && std::string(named).rfind(name, 0) == 0) return child;
  }
  return nullptr;
}

AtkObject* MainFrame() { return TopLevel(ATK_ROLE_FRAME, "Vexlor: "); }

bool Active(AtkObject* object) {
  if (object == nullptr) return false;
  AtkStateSet* set = atk_object_ref_state_set(object);
  const bool active = atk_state_set_contains_state(set, ATK_STATE_ACTIVE);
  g_object_unref(set);
  return active;
}

TEST_F(ProgramTest, TheActiveFrameIsTheOneWithTheProgramsKeyboardFocus) {
  const std::string file = MakeFile("active.bin", CountingBytes(64));
  std::vector<driver::Step> steps = {
      [&](driver::Probe& p) {
        win::StartAccessibleWindows(a11y::Bridge::None);
        EXPECT_TRUE(Active(MainFrame()));
        p.Char('o', KC_CTRL);
      },
      [&](driver::Probe& p) {
        ASSERT_NE(TopLevel(ATK_ROLE_DIALOG), nullptr);
        EXPECT_TRUE(Active(TopLevel(ATK_ROLE_DIALOG)));
        EXPECT_FALSE(Active(MainFrame()));
        p.Key(VK_ESC);  // no host focus event follows
      },
      [&](driver::Probe& p) {
        EXPECT_EQ(TopLevel(ATK_ROLE_DIALOG), nullptr);
        EXPECT_EQ(p.Active(), shell.hwndFrame);
        EXPECT_TRUE(Active(MainFrame()));
        p.Key(VK_F1);
      },
      [&](driver::Probe& p) {
        // The help window has the keys; the host gives them to the main
        // window (a click on its title bar).
        const HWND help = p.FindWindow({.text = "Vexlor Help", .parent = HWND_DESKTOP});
        ASSERT_NE(help, NULLHANDLE);
        EXPECT_NE(p.Active(), shell.hwndFrame);
        EXPECT_TRUE(Active(TopLevel(ATK_ROLE_FRAME, "Vexlor Help")));
        EXPECT_FALSE(Active(MainFrame()));
        p.HostFocusGained(shell.hwndFrame);
      },
      [&](driver::Probe& p) {
        EXPECT_EQ(p.Active(), shell.hwndFrame);
        EXPECT_TRUE(Active(MainFrame()));
        EXPECT_FALSE(Active(TopLevel(ATK_ROLE_FRAME, "Vexlor Help")));
        win::StopAccessibleWindows();
        Nudge(p);
      },
  };
  Run({file}, std::move(steps));
}

}  // namespace
