/*
 * Lays out the action bar as one nested menu template at compile time and returns it as a
 * read-only span. Each submenu item is followed at once by its own Begin, items and End.
 */
#include "resources/action_bar.h"

#include "pm/templates.h"
#include "pm/win.h"
#include "resources/iddef.h"
#include "resources/menu_writer.h"

namespace {

// The stored style of "~Print File...": MIS_TEXT and a bit that is no MIS_
// style and has no effect.
constexpr USHORT kPrintFileStyle = 0x4001;

constexpr std::vector<BYTE> BuildActionBar() {
  MenuWriter m;
  // Begin takes the number of items at its own level, nested ones left out: File, Exit and Help
  // make 3.
  const size_t bar = m.Begin(3);

  m.Item(MIS_TEXT | MIS_SUBMENU, 0, IDM_FILE, "~File");
  // The separator counts too, so five.
  const size_t file = m.Begin(5);
  m.Item(MIS_TEXT, 0, IDM_OPEN, "~Open...\tCtrl+O");
  m.Item(kPrintFileStyle, 0, IDM_PRINTDUMP, "~Print File...\tCtrl+P");
  m.Item(MIS_TEXT, 0, IDM_PREFERRED, "~Set Preferences...\tCtrl+C");
  m.Item(MIS_SEPARATOR, MIA_DISABLED, IDM_SEPARATOR, nullptr);
  m.Item(MIS_TEXT, 0, IDM_ABOUT, "A~bout Vexlor...");
  m.End(file);

  m.Item(MIS_TEXT | MIS_SUBMENU, 0, IDM_EXIT, "E~xit");
  const size_t exit = m.Begin(2);
  m.Item(MIS_TEXT, 0, IDM_EXITTARNIX, "E~xit Vexlor\tF3");
  m.Item(MIS_TEXT, 0, IDM_RESUME, "~Resume");
  m.End(exit);

  m.Item(MIS_HELP | MIS_BUTTONSEPARATOR, 0, IDM_HELP, "~Help");
  m.End(bar);
  return m.Bytes();
}

constexpr const auto& kActionBar = BuiltBytes<BuildActionBar>;

}  // namespace

std::span<const BYTE> ActionBarTemplate() { return kActionBar; }
