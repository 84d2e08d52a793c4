#include "platform/gpi/font_locator.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <span>

#include "platform/gpi/font_face.h"

namespace gpi {

namespace {

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// The best match fontconfig offers for a name such as "Courier" or
// "sans-serif", when it names a file.
std::optional<FontSource> MatchName(const char* name, bool wantMono) {
  if (!FcInit()) return std::nullopt;
  Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(name)));
  if (!pattern) return std::nullopt;
  if (wantMono) FcPatternAddInteger(pattern.get(), FC_SPACING, FC_MONO);
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
  if (!match || result != FcResultMatch) return std::nullopt;
  FcChar8* file = nullptr;
  if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file)
    return std::nullopt;
  FontSource source;
  source.file = reinterpret_cast<const char*>(file);
  int index = 0;
  if (FcPatternGetInteger(match.get(), FC_INDEX, 0, &index) == FcResultMatch) source.index = index;
  FcChar8* family = nullptr;
  if (FcPatternGetString(match.get(), FC_FAMILY, 0, &family) == FcResultMatch && family)
    source.family = reinterpret_cast<const char*>(family);
  return source;
}

// A candidate is usable when FreeType opens it, and, for the fixed face,
// when its glyphs all advance alike.
bool Usable(const FontSource& source, bool wantMono) {
  auto face = FontFace::Open(source.file, source.index, 10, 96, 96);
  return face && (!wantMono || face->Metrics().fixedPitch);
}

}  // namespace

std::optional<FontSource> LocateWithFontconfig(FaceRole role) {
  struct Candidate {
    const char* name;
    bool exact;  // only that family will do, not what fontconfig offers instead
  };
  // Liberation Mono (Courier New's metrics, drawn for the screen) stays
  // legible at 8 points; Nimbus Mono PS is the URW Courier; then whatever
  // the host calls Courier, then its monospace face.
  static constexpr Candidate kCourier[] = {
      {"Liberation Mono", true}, {"Nimbus Mono PS", true}, {"Courier", false}, {"monospace", false}};
  static constexpr Candidate kSans[] = {{"sans-serif", false}};
  const bool mono = role == FaceRole::Courier;
  for (const Candidate& candidate : mono ? std::span<const Candidate>(kCourier) : std::span<const Candidate>(kSans)) {
    auto found = MatchName(candidate.name, mono);
    if (!found || (candidate.exact && found->family != candidate.name)) continue;
    if (Usable(*found, mono)) return found;
  }
  return std::nullopt;
}

}  // namespace gpi
