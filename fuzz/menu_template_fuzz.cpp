// The menu template reader on any bytes: it never reads outside them, and a
// menu it reads, written again in the same layout, reads back the same item
// for item, pull-downs included.
#include <vector>

#include "fuzz/fuzz_target.h"
#include "platform/win/resources/resources.h"
#include "pm/templates.h"
#include "resources/template_writer.h"

namespace {

using controls::MenuItemTemplate;

// Which items carry a text, as the reader has it.
bool HasText(USHORT style) {
  return (style & MIS_TEXT) != 0 || (style & (MIS_SEPARATOR | MIS_BITMAP | MIS_OWNERDRAW)) == 0;
}

void WriteMenu(TemplateWriter& w, const std::vector<MenuItemTemplate>& items) {
  const size_t start = w.Placeholder();
  w.Word(MENU_TEMPLATE_VERSION);
  w.Word(TEMPLATE_CODEPAGE);
  w.Word(static_cast<unsigned>(items.size()));
  for (const MenuItemTemplate& item : items) {
    w.Word(item.style);
    w.Word(item.attribute);
    w.Word(item.id);
    if (HasText(item.style)) {
      w.Text(item.text.c_str());
    } else {
      FUZZ_CHECK(item.text.empty());
    }
    if (item.style & MIS_SUBMENU) WriteMenu(w, item.submenu);
  }
  w.PatchWord(start, static_cast<unsigned>(w.Size() - start));
}

void CheckSame(const std::vector<MenuItemTemplate>& a, const std::vector<MenuItemTemplate>& b, int depth) {
  FUZZ_CHECK(depth < 16);
  FUZZ_CHECK(a.size() == b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    FUZZ_CHECK(a[i].style == b[i].style && a[i].attribute == b[i].attribute && a[i].id == b[i].id);
    FUZZ_CHECK(a[i].text == b[i].text);
    FUZZ_CHECK((a[i].style & MIS_SUBMENU) || a[i].submenu.empty());
    CheckSame(a[i].submenu, b[i].submenu, depth + 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<BYTE> bytes(data, data + size);  // exactly the input, so a read past it is caught
  const auto menu = win::ParseMenuTemplate(bytes.data(), bytes.size());
  if (!menu) return 0;
  TemplateWriter w;
  WriteMenu(w, menu->items);
  FUZZ_CHECK(w.Size() <= size);  // each nested size comes out exact, so never longer
  const auto reread = win::ParseMenuTemplate(w.Bytes().data(), w.Size());
  FUZZ_CHECK(reread.has_value());
  CheckSame(menu->items, reread->items, 0);
  return 0;
}
