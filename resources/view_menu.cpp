// RT_MENU 2000, the "~View" pull-down, which the program puts on the action
// bar after "~Edit": the value inspector shown or hidden, its byte order
// (the checked one of the two), the character column's set, and the
// colouring by byte class with its colours, and the comparison with a
// second file (its moves and its end only while one is shown) with the
// colour of its differing bytes.
#include "pm/win.h"
#include "resources/charset_ids.h"
#include "resources/compare_ids.h"
#include "resources/iddef.h"
#include "resources/menu_writer.h"
#include "resources/view_ids.h"
#include "resources/view_resources.h"

namespace {

constexpr std::vector<BYTE> BuildViewMenu() {
  MenuWriter m;
  const size_t view = m.Begin(14);
  m.Item(MIS_TEXT, MIA_CHECKED, IDM_INSPECTOR, "~Value Inspector\tF8");
  m.Item(MIS_SEPARATOR, MIA_DISABLED, IDM_SEPARATOR, nullptr);
  m.Item(MIS_TEXT, MIA_CHECKED, IDM_LITTLEENDIAN, "~Little Endian");
  m.Item(MIS_TEXT, 0, IDM_BIGENDIAN, "~Big Endian");
  m.Item(MIS_SEPARATOR, MIA_DISABLED, IDM_SEPARATOR, nullptr);
  m.Item(MIS_TEXT, 0, IDM_CHARSET, "Character ~Set...");
  m.Item(MIS_TEXT, 0, IDM_BYTECLASSES, "Colour by Byte Cl~ass");
  m.Item(MIS_TEXT, 0, IDM_BYTECLASSCOLORS, "Byte Class C~olours...");
  m.Item(MIS_SEPARATOR, MIA_DISABLED, IDM_SEPARATOR, nullptr);
  m.Item(MIS_TEXT, 0, IDM_COMPARE, "~Compare With...");
  m.Item(MIS_TEXT, MIA_DISABLED, IDM_NEXTDIFF, "~Next Difference\tF6");
  m.Item(MIS_TEXT, MIA_DISABLED, IDM_PREVDIFF, "~Previous Difference\tShift+F6");
  m.Item(MIS_TEXT, MIA_DISABLED, IDM_ENDCOMPARE, "~End Comparison");
  m.Item(MIS_TEXT, 0, IDM_COMPARECOLOR, "~Difference Colour...");
  m.End(view);
  return m.Bytes();
}

constexpr const auto& kViewMenu = BuiltBytes<BuildViewMenu>;

}  // namespace

std::span<const BYTE> ViewMenuTemplate() { return kViewMenu; }
