// Reading an RT_DIALOG template into a DialogTemplate.
#include "platform/win/dialogs/dialogs.h"

#include "platform/win/resources/resources.h"

namespace win {

namespace {

// Decodes a dialog resource front to back: four header words (size, version, code page, item
// count), then the frame, then its controls, all in the same item layout. A reader that runs short
// is noticed through Failed(), and no partial template is returned.
constexpr size_t kHeaderSize = 8;

// One item; its count of children in `children`.
DialogItemTemplate ReadItem(TemplateReader& reader, USHORT& children) {
  DialogItemTemplate item;
  children = reader.Word();
  item.idClass = reader.Word();
  if (item.idClass == DLGT_CLASSNAME) item.className = reader.Text();
  item.style = reader.Word();
  // The low word comes first: 0x0001 then 0x8000 gives 0x80000001.
  item.style |= static_cast<ULONG>(reader.Word()) << 16;
  item.createFlags = reader.Word();
  item.createFlags |= static_cast<ULONG>(reader.Word()) << 16;
  item.x = static_cast<SHORT>(reader.Word());
  item.y = static_cast<SHORT>(reader.Word());
  item.cx = static_cast<SHORT>(reader.Word());
  item.cy = static_cast<SHORT>(reader.Word());
  item.id = reader.Word();
  item.text = reader.Text();
  return item;
}

}  // namespace

std::optional<DialogTemplate> ParseDialogTemplate(const BYTE* data, size_t size) {
  TemplateReader whole(data, size);
  const USHORT cb = whole.Word();
  if (whole.Failed() || cb < kHeaderSize || cb > size) return std::nullopt;
  // Bounded by the template's own size, so resource bytes after it are never read as items.
  TemplateReader reader(data, cb);
  reader.Skip(2);
  reader.Word();  // version
  reader.Word();  // code page
  const USHORT count = reader.Word();
  if (reader.Failed() || count == 0) return std::nullopt;

  DialogTemplate dialog;
  USHORT children = 0;
  dialog.frame = ReadItem(reader, children);
  // The count includes the frame: a count of 4 needs a frame with 3 children.
  if (children != count - 1) return std::nullopt;
  for (USHORT i = 1; i < count && !reader.Failed(); ++i) {
    USHORT own = 0;
    dialog.controls.push_back(ReadItem(reader, own));
    if (own != 0) return std::nullopt;
  }
  if (reader.Failed()) return std::nullopt;
  return dialog;
}

}  // namespace win
