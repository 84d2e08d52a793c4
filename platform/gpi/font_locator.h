// Finding font files on the host through fontconfig.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace gpi {

// The two faces the platform offers: the fixed-pitch face behind the
// "COURIER" font resource, and the sans face of the system font.
enum class FaceRole { Sans, Courier };

struct FontSource {
  std::string file;
  int index = 0;
  std::string family;  // as fontconfig names it, e.g. "Nimbus Mono PS"
};

// Looks up the file for a role; nothing when the host has no usable font.
using FontLocator = std::function<std::optional<FontSource>(FaceRole)>;

// The host's fontconfig: "Liberation Mono", then "Nimbus Mono PS" (each
// only when the host has that very family), then whatever it offers for
// "Courier", then for "monospace", for the fixed face (a candidate must be
// fixed-pitch); "sans-serif" for the sans face.
std::optional<FontSource> LocateWithFontconfig(FaceRole role);

}  // namespace gpi
