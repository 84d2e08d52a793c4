#include "platform/win/resources/resources.h"

namespace win {

namespace {

// A text follows an item with MIS_TEXT, and also an item whose style names
// no other kind (separator, bitmap, owner-drawn): such an item is a text
// item, as a stored style of MIS_HELP | MIS_BUTTONSEPARATOR alone shows.
bool HasText(USHORT style) {
  return (style & MIS_TEXT) != 0 || (style & (MIS_SEPARATOR | MIS_BITMAP | MIS_OWNERDRAW)) == 0;
}

constexpr int kMaxDepth = 8;  // pull-downs nest far less deep than this

bool ParseMenu(TemplateReader& reader, std::vector<controls::MenuItemTemplate>& items, int depth);

// One menu template, from its own cb header on.
bool ParseNested(TemplateReader& outer, std::vector<controls::MenuItemTemplate>& items, int depth) {
  if (depth > kMaxDepth || outer.Remaining() < 8) return false;
  TemplateReader peek = outer;
  const USHORT cb = peek.Word();
  if (cb < 8) return false;
  TemplateReader menu = outer.Sub(cb);
  if (outer.Failed()) return false;
  return ParseMenu(menu, items, depth);
}

bool ParseMenu(TemplateReader& reader, std::vector<controls::MenuItemTemplate>& items, int depth) {
  reader.Word();  // cb
  reader.Word();  // version
  reader.Word();  // code page
  const USHORT count = reader.Word();
  for (USHORT i = 0; i < count && !reader.Failed(); ++i) {
    controls::MenuItemTemplate item;
    item.style = reader.Word();
    item.attribute = reader.Word();
    item.id = reader.Word();
    if (HasText(item.style)) item.text = reader.Text();
    if ((item.style & MIS_SUBMENU) && !ParseNested(reader, item.submenu, depth + 1)) return false;
    items.push_back(std::move(item));
  }
  return !reader.Failed();
}

}  // namespace

std::optional<controls::MenuTemplate> ParseMenuTemplate(const BYTE* data, size_t size) {
  TemplateReader reader(data, size);
  controls::MenuTemplate menu;
  if (!ParseNested(reader, menu.items, 0)) return std::nullopt;
  return menu;
}

}  // namespace win
