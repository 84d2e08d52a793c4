/*
 * Hands out one FreeType library to all callers: the weak pointer lets it close with its last
 * holder, and the lock keeps simultaneous first callers from opening two.
 */
#include "platform/gpi/font_library.h"

namespace gpi {

std::shared_ptr<FreeTypeLibrary> FreeTypeLibrary::Shared() {
  static std::mutex creating;
  static std::weak_ptr<FreeTypeLibrary> current;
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
