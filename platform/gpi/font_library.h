// The FreeType library instance.  Every face holds a reference to it, so
// the library outlives the last face whatever order the process ends in,
// and what finds it for a new face lives as long as the process, so a
// thread still opening faces as the process ends finds it whole.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <mutex>

namespace gpi {

class FreeTypeLibrary {
 public:
  // The process's library, created on first use; null when FreeType cannot
  // start.
  static std::shared_ptr<FreeTypeLibrary> Shared();
  ~FreeTypeLibrary();
  FreeTypeLibrary(const FreeTypeLibrary&) = delete;
  FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;
  FT_Library Get() const { return library_; }
  // FT_New_Face and FT_Done_Face change the library's own list of faces:
  // they are called under this lock, so that threads may each open faces
  // of their own (what is done with a face once open is that face's).
  std::mutex& FaceListLock() { return faceList_; }

 private:
  explicit FreeTypeLibrary(FT_Library library) : library_(library) {}
  FT_Library library_;
  std::mutex faceList_;
};

}  // namespace gpi
