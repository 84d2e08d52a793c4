#include "platform/gpi/font_library.h"

namespace gpi {

std::shared_ptr<FreeTypeLibrary> FreeTypeLibrary::Shared() {
  // Never destroyed: the font thread may still open a face while the
  // process ends, after the statics made since it started have gone (the
  // table it works for waits for it as it is destroyed, which comes later
  // when the table was made first).
  static std::mutex& creating = *new std::mutex;
  static std::weak_ptr<FreeTypeLibrary>& current = *new std::weak_ptr<FreeTypeLibrary>;
  const std::lock_guard hold(creating);
  if (auto alive = current.lock()) return alive;
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return nullptr;
  std::shared_ptr<FreeTypeLibrary> created(new FreeTypeLibrary(library));
  current = created;
  return created;
}

FreeTypeLibrary::~FreeTypeLibrary() { FT_Done_FreeType(library_); }

}  // namespace gpi
