// The dialog template reader on any bytes: it never reads outside them, and
// a template it reads, written again by the resources' DialogWriter, reads
// back the same item for item.
#include <vector>

#include "fuzz/fuzz_target.h"
#include "platform/win/dialogs/dialogs.h"
#include "resources/dialog_writer.h"

namespace {

using win::DialogItemTemplate;
using win::DialogTemplate;

bool SameItem(const DialogItemTemplate& a, const DialogItemTemplate& b) {
  return a.idClass == b.idClass && a.className == b.className && a.style == b.style &&
         a.createFlags == b.createFlags && a.x == b.x && a.y == b.y && a.cx == b.cx && a.cy == b.cy &&
         a.id == b.id && a.text == b.text;
}

DialogItem Written(const DialogItemTemplate& item) {
  return DialogItem{item.idClass, item.text.c_str(), item.id, item.x, item.y, item.cx, item.cy,
                    item.style, item.createFlags, item.className.c_str()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A copy of exactly the input's size, so a read past it is caught.
  const std::vector<BYTE> bytes(data, data + size);
  const auto dialog = win::ParseDialogTemplate(bytes.data(), bytes.size());
  if (!dialog) return 0;
  FUZZ_CHECK(dialog->controls.size() < 0xFFFF);

  DialogWriter writer(Written(dialog->frame));
  for (const DialogItemTemplate& control : dialog->controls) writer.Control(Written(control));
  const std::vector<BYTE> again = writer.Bytes();
  FUZZ_CHECK(again.size() <= size);  // the texts come out exactly, the header is as short as any
  const auto reread = win::ParseDialogTemplate(again.data(), again.size());
  FUZZ_CHECK(reread.has_value());
  FUZZ_CHECK(SameItem(reread->frame, dialog->frame));
  FUZZ_CHECK(reread->controls.size() == dialog->controls.size());
  for (size_t i = 0; i < dialog->controls.size(); ++i) FUZZ_CHECK(SameItem(reread->controls[i], dialog->controls[i]));
  return 0;
}
