#include "resources/action_bar.h"

#include "pm/templates.h"
#include "pm/win.h"
#include "resources/iddef.h"
#include "resources/template_writer.h"

namespace {

// The stored style of "~Print File...": MIS_TEXT and a bit that is no MIS_
// style and has no effect.
constexpr USHORT kPrintFileStyle = 0x4001;

class MenuWriter {
 public:
  // Starts a menu template of count items; returns the position of its size word.
  constexpr size_t Begin(unsigned count) {
    const size_t start = w_.Placeholder();
    w_.Word(MENU_TEMPLATE_VERSION);
    w_.Word(TEMPLATE_CODEPAGE);
    w_.Word(count);
    return start;
  }
  constexpr void End(size_t start) { w_.PatchWord(start, static_cast<unsigned>(w_.Size() - start)); }
  constexpr void Item(unsigned style, unsigned attribute, unsigned id, const char* text) {
    w_.Word(style);
    w_.Word(attribute);
    w_.Word(id);
    if (text != nullptr) w_.Text(text);
  }
  constexpr std::vector<BYTE> Bytes() const { return w_.Bytes(); }

 private:
  TemplateWriter w_;
};

constexpr std::vector<BYTE> BuildActionBar() {
  MenuWriter m;
  const size_t bar = m.Begin(3);

  m.Item(MIS_TEXT | MIS_SUBMENU, 0, IDM_FILE, "~File");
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
