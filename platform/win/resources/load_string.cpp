// WinLoadString: one string of an RT_STRING bundle.  Bundle b holds the
// strings (b - 1) * 16 to (b - 1) * 16 + 15, each stored as a length byte
// (its NUL included) and the text with its NUL.
#include <algorithm>
#include <cstring>

#include "platform/win/resources/resources.h"

namespace {

// The text of string `id`, or nothing when its bundle or entry is missing.
std::optional<std::string> FindString(HMODULE hmod, USHORT id) {
  const USHORT bundle = static_cast<USHORT>(id / 16 + 1);
  const auto bytes = win::LoadResourceBytes(hmod, RT_STRING, bundle);
  if (!bytes) return std::nullopt;
  win::TemplateReader reader(bytes->data(), bytes->size());
  reader.Word();  // code page
  for (unsigned index = 0; index < 16; ++index) {
    const BYTE length = reader.Byte();
    win::TemplateReader entry = reader.Sub(length);
    if (reader.Failed()) return std::nullopt;
    if (index == id % 16) {
      std::string text = entry.Text();
      return text;
    }
  }
  return std::nullopt;
}

}  // namespace

SHORT WinLoadString(HAB, HMODULE hmod, USHORT id, SHORT cchMax, PSZ pchBuffer) {
  if (pchBuffer == nullptr || cchMax <= 0) return 0;
  const auto text = FindString(hmod, id);
  if (!text) {
    pchBuffer[0] = '\0';
    return 0;
  }
  const size_t count = std::min(text->size(), static_cast<size_t>(cchMax - 1));
  std::memcpy(pchBuffer, text->data(), count);
  pchBuffer[count] = '\0';
  return static_cast<SHORT>(count);
}
