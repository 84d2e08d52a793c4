// What the running program shows by colour, as a screen reader reads it
// through the layer without the bridge.  Two files compared: both dumps
// are read-only texts (the second named by its file), the bytes that
// differ are marked in both by text attributes as they are by colour, F6
// moves both carets to the difference with text-caret-moved, and the
// status line tells the run.  A bookmark and the selection: attributes of
// their bytes.
#include "tests/shell/program_fixture.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/selection.h"
#include "platform/win/accessible_windows.h"
#include "shell/bookmark_commands.h"
#include "shell/compare_state.h"
#include "shell/selection_paint.h"
#include "shell/status_line.h"
// GLib's headers after the window system's (GLib makes TRUE and FALSE macros).
#include "platform/access/module/atk_root.h"

namespace {

AtkObject* Child(AtkObject* parent, int index) {
  AtkObject* child = atk_object_ref_accessible_child(parent, index);
  if (child) g_object_unref(child);
  return child;
}

std::vector<AtkObject*> ChildrenWithRole(AtkObject* parent, AtkRole role) {
  std::vector<AtkObject*> found;
  for (int i = 0; i < atk_object_get_n_accessible_children(parent); ++i)
    if (AtkObject* child = Child(parent, i); child && atk_object_get_role(child) == role) found.push_back(child);
  return found;
}

std::string TextOf(AtkObject* object) {
  gchar* text = atk_text_get_text(ATK_TEXT(object), 0, -1);
  std::string out = text ? text : "";
  g_free(text);
  return out;
}

bool Has(AtkObject* object, AtkStateType state) {
  AtkStateSet* set = atk_object_ref_state_set(object);
  const bool has = atk_state_set_contains_state(set, state);
  g_object_unref(set);
  return has;
}

// The value of one attribute of the run at a character ("" when none).
std::string RunAttribute(AtkObject* object, gint offset, const std::string& name) {
  gint start = 0, end = 0;
  AtkAttributeSet* set = atk_text_get_run_attributes(ATK_TEXT(object), offset, &start, &end);
  std::string value;
  for (GSList* at = set; at; at = at->next) {
    const auto* attribute = static_cast<const AtkAttribute*>(at->data);
    if (name == attribute->name) value = attribute->value;
  }
  atk_attribute_set_free(set);
  return value;
}

// Where the hex pair `pair` of the dump line at `address` lies in a text.
gint PairOffset(const std::string& text, const std::string& address, const std::string& pair) {
  const size_t line = text.find(address);
  if (line == std::string::npos) return -1;
  const size_t at = text.find(" " + pair + " ", line);
  return at == std::string::npos ? -1 : static_cast<gint>(at + 1);
}

std::string RgbText(display::Pixel rgb) {
  return std::to_string((rgb >> 16) & 0xFF) + "," + std::to_string((rgb >> 8) & 0xFF) + "," +
         std::to_string(rgb & 0xFF);
}

void OnCaret(AtkObject*, gint at, gpointer carets) { static_cast<std::vector<gint>*>(carets)->push_back(at); }

class DumpMarksTest : public ProgramTest {
 protected:
  // The layer runs before the program makes its windows, as it does when
  // an accessibility bus runs; the program's end stops it.
  void SetUp() override { win::StartAccessibleWindows(a11y::Bridge::None); }
  void TearDown() override { win::StopAccessibleWindows(); }
};

// The second file differs in bytes 0x23 (0x23 there, 0xDC here) and 0x47
// (0x47, 0xB8): F6 goes to the first and on to the second, Shift+F6 back.
TEST_F(DumpMarksTest, BothDumpsAreTextsThatMarkTheDifferingBytes) {
  const std::string bytes = CountingBytes(0x100);
  std::string changed = bytes;
  changed[0x23] = static_cast<char>(0xDC);
  changed[0x47] = static_cast<char>(0xB8);
  const std::string a = MakeFile("a.bin", bytes);
  const std::string b = MakeFile("b.bin", changed);
  struct Seen {
    AtkObject* client = nullptr;
    AtkObject* pane = nullptr;
    std::vector<gint> clientCarets, paneCarets;
  };
  auto seen = std::make_shared<Seen>();
  Run({"--compare", a, b},
      {[&, seen](driver::Probe& p) {
         a11y::Flush();
         AtkObject* frame = Child(a11y::RootObject(), 0);
         ASSERT_NE(frame, nullptr);
         for (AtkObject* text : ChildrenWithRole(frame, ATK_ROLE_TEXT)) {
           if (TextOf(text).starts_with("0000:000- 00 01 02") && atk_object_get_name(text) == DriveForm(b)) seen->pane = text;
           else if (TextOf(text).starts_with("0000:000- 00 01 02")) seen->client = text;
         }
         ASSERT_NE(seen->client, nullptr) << "the first file's dump is a text";
         ASSERT_NE(seen->pane, nullptr) << "the second file's dump is a text named " << DriveForm(b);
         EXPECT_TRUE(Has(seen->pane, ATK_STATE_READ_ONLY));
         EXPECT_EQ(TextOf(seen->pane).size(), TextOf(seen->client).size()) << "the same lines";
         EXPECT_STREQ(atk_object_get_description(seen->pane), "offset 0x0, byte 0x0");
         const std::string mark = RgbText(Rgb(compareState.differenceColor));
         const std::string client = TextOf(seen->client), pane = TextOf(seen->pane);
         const struct {
           AtkObject* text;
           gint differing;
           gint same;
         } dumps[] = {
             {seen->client, PairOffset(client, "0000:002-", "23"), PairOffset(client, "0000:002-", "22")},
             {seen->pane, PairOffset(pane, "0000:002-", "DC"), PairOffset(pane, "0000:002-", "22")},
         };
         for (const auto& dump : dumps) {
           ASSERT_GE(dump.differing, 0);
           ASSERT_GE(dump.same, 0);
           EXPECT_EQ(RunAttribute(dump.text, dump.differing, "vexlor-difference"), "true");
           EXPECT_EQ(RunAttribute(dump.text, dump.differing + 1, "fg-color"), mark);
           EXPECT_EQ(RunAttribute(dump.text, dump.same, "vexlor-difference"), "");
         }
         // The character of the byte: "#" in the first dump's line 2.
         const gint character = static_cast<gint>(client.find('#', client.find("0000:002-") + 10));
         EXPECT_EQ(RunAttribute(seen->client, character, "vexlor-difference"), "true");
         g_signal_connect(seen->client, "text-caret-moved", G_CALLBACK(OnCaret), &seen->clientCarets);
         g_signal_connect(seen->pane, "text-caret-moved", G_CALLBACK(OnCaret), &seen->paneCarets);
         p.Key(VK_F6);
       },
       [&, seen](driver::Probe& p) {
         EXPECT_EQ(CursorOffset(viewState), 0x23u);
         a11y::Flush();
         const gint clientPair = PairOffset(TextOf(seen->client), "0000:002-", "23");
         const gint panePair = PairOffset(TextOf(seen->pane), "0000:002-", "DC");
         EXPECT_EQ(seen->clientCarets, std::vector<gint>{clientPair});
         EXPECT_EQ(seen->paneCarets, std::vector<gint>{panePair});
         EXPECT_STREQ(atk_object_get_description(seen->client), "offset 0x23, byte 0x23, #");
         EXPECT_STREQ(atk_object_get_description(seen->pane), "offset 0x23, byte 0xDC");
         const std::vector<AtkObject*> status =
             ChildrenWithRole(Child(a11y::RootObject(), 0), ATK_ROLE_STATUSBAR);
         ASSERT_EQ(status.size(), 1u);
         EXPECT_NE(TextOf(status[0]).find("difference at 0x23 (#35), 1 byte"), std::string::npos) << TextOf(status[0]);
         p.Key(VK_F6);
       },
       [&, seen](driver::Probe& p) {
         EXPECT_EQ(CursorOffset(viewState), 0x47u);
         a11y::Flush();
         ASSERT_EQ(seen->clientCarets.size(), 2u);
         EXPECT_EQ(seen->clientCarets.back(), PairOffset(TextOf(seen->client), "0000:004-", "47"));
         EXPECT_EQ(seen->paneCarets.back(), PairOffset(TextOf(seen->pane), "0000:004-", "B8"));
         EXPECT_STREQ(atk_object_get_description(seen->pane), "offset 0x47, byte 0xB8");
         p.Key(VK_F6, KC_SHIFT);
       },
       [&, seen](driver::Probe& p) {
         EXPECT_EQ(CursorOffset(viewState), 0x23u);
         a11y::Flush();
         ASSERT_EQ(seen->clientCarets.size(), 3u);
         EXPECT_EQ(seen->clientCarets.back(), seen->clientCarets.front()) << "Shift+F6: back to the first";
         EXPECT_EQ(seen->paneCarets.back(), seen->paneCarets.front());
         // Esc ends the comparison: the first dump marks nothing.
         p.Key(VK_ESC);
       },
       [&, seen](driver::Probe& p) {
         EXPECT_FALSE(Comparing());
         const std::string client = TextOf(seen->client);
         EXPECT_EQ(RunAttribute(seen->client, PairOffset(client, "0000:002-", "23"), "vexlor-difference"), "");
         Nudge(p);
       }});
}

// Ctrl+B on byte 0: its hex pair is marked in the bookmark colour, and no
// more once Ctrl+B takes the bookmark away; Shift+Right selects bytes 0
// and 1, whose cells alone are selected runs in the highlight colour.
TEST_F(DumpMarksTest, ABookmarkAndTheSelectionAreAttributesOfTheirBytes) {
  const std::string file = MakeFile("marked.bin", CountingBytes(0x100));
  auto client = std::make_shared<AtkObject*>(nullptr);
  auto pair = [client](const std::string& bytes) { return PairOffset(TextOf(*client), "0000:000-", bytes); };
  Run({file}, {[client](driver::Probe& p) {
                 for (AtkObject* text : ChildrenWithRole(Child(a11y::RootObject(), 0), ATK_ROLE_TEXT))
                   if (TextOf(text).starts_with("0000:000- 00 01 02")) *client = text;
                 ASSERT_NE(*client, nullptr);
                 p.Char('b', KC_CTRL);
               },
               [client, pair](driver::Probe& p) {
                 EXPECT_EQ(RunAttribute(*client, pair("00"), "vexlor-bookmark"), "true");
                 EXPECT_EQ(RunAttribute(*client, pair("00"), "bg-color"), RgbText(Rgb(BookmarkColor())));
                 EXPECT_EQ(RunAttribute(*client, pair("01"), "vexlor-bookmark"), "");
                 p.Char('b', KC_CTRL);
               },
               [client, pair](driver::Probe& p) {
                 EXPECT_EQ(RunAttribute(*client, pair("00"), "vexlor-bookmark"), "");
                 p.Key(VK_RIGHT, KC_SHIFT);
               },
               [client, pair](driver::Probe& p) {
                 EXPECT_EQ(RunAttribute(*client, pair("00"), "selected"), "true");
                 EXPECT_EQ(RunAttribute(*client, pair("00"), "bg-color"), RgbText(Rgb(HighlightColor())));
                 EXPECT_EQ(RunAttribute(*client, pair("01"), "selected"), "true");
                 EXPECT_EQ(RunAttribute(*client, pair("02"), "selected"), "") << "only the selected bytes' cells";
                 Nudge(p);
               }});
}

}  // namespace
