// The platform's font table: the faces it offers, the records that
// GpiQueryFonts lists, the faces at each size (shared, with their glyph
// caches), and the matching of GpiCreateLogFont's attributes.
//
// Two faces: the sans face, always public (it is also the system font of
// menus, dialogs and message boxes), and the fixed-pitch face behind the
// font resource "COURIER", private once GpiLoadFonts has loaded it.  Loaded
// faces are listed first, so that a program that takes the first 8-point
// record it meets gets the face it loaded.
#pragma once

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/gpi/font_face.h"
#include "platform/gpi/font_locator.h"
#include "pm/gpi.h"

namespace gpi {

struct Resolution {
  int x = 96;
  int y = 96;
};

struct FontRecord {
  FONTMETRICS metrics{};
  FaceRole role = FaceRole::Sans;
  int pointSize = 0;
};

// The outcome of matching a logical font's attributes.
struct FontChoice {
  std::shared_ptr<FontFace> face;  // null when the host has no fonts at all
  LONG result = FONT_DEFAULT;      // FONT_MATCH or FONT_DEFAULT
  FONTMETRICS metrics{};           // the record of the chosen font
};

inline constexpr int kSystemFontPoints = 9;

class FontCatalog {
 public:
  explicit FontCatalog(FontLocator locator = LocateWithFontconfig);

  // GpiLoadFonts / GpiUnloadFonts of a font resource name; only "COURIER"
  // (any case, with or without a path or ".FON") is known.
  bool Load(std::string_view resource);
  bool Unload(std::string_view resource);

  // The records at a resolution, loaded (private) faces first; a face name
  // limits them to that face (names compare without case; "Courier" and
  // "Helv" name the fixed and the sans face).
  std::vector<FontRecord> Records(Resolution res, bool listPublic, bool listPrivate,
                                  const char* facename = nullptr);

  std::shared_ptr<FontFace> Face(FaceRole role, int pointSize, Resolution res);
  std::shared_ptr<FontFace> SystemFace(Resolution res) {
    return Face(FaceRole::Sans, kSystemFontPoints, res);
  }
  // The metrics record of a face as the catalog lists it (lMatch included).
  std::optional<FONTMETRICS> Describe(FaceRole role, int pointSize, Resolution res);

  FontChoice Choose(const FATTRS& attrs, Resolution res);

  // Replaces the way faces are found, forgetting every face and load.
  void Reset(FontLocator locator);

  // Finds the faces and opens those listed at this resolution, and the
  // system font, on a thread of its own while the caller goes on (the
  // first windows are made).  Any other member first waits for that thread
  // and takes over what it opened: the same faces that member would have
  // opened itself.  Nothing happens once the table is in use.
  void PrepareInBackground(Resolution res);
  // Looks the faces up (fontconfig) on a thread of its own, before the
  // resolution is known; a PrepareInBackground that follows opens them on
  // that thread once they are found.  Any other member waits for it, as
  // above.
  void FindInBackground();

 private:
  const std::optional<FontSource>& Source(FaceRole role);
  bool Available(FaceRole role) { return Source(role).has_value(); }
  void AppendRecords(FaceRole role, Resolution res, const char* facename,
                     std::vector<FontRecord>& out);
  bool NameMatches(FaceRole role, const char* facename);

  using FaceKey = std::pair<FaceRole, int>;  // a face and its size in points
  void Prepare(Resolution res);
  static std::vector<FaceKey> PreparedFaces();
  std::vector<std::shared_ptr<FontFace>> OpenFaces(const std::vector<FaceKey>& wanted, Resolution res) const;
  void AwaitPreparation();

  FontLocator locator_;
  std::future<std::unique_ptr<FontCatalog>> preparation_;
  std::map<FaceRole, std::optional<FontSource>> sources_;
  bool courierLoaded_ = false;
  std::map<std::tuple<FaceRole, int, int, int>, std::shared_ptr<FontFace>> faces_;
};

// The process's font table.
FontCatalog& Fonts();

// The resolution of the display in use (96 x 96 when there is none or it
// reports none).
Resolution DeviceResolution();

// The nominal sizes in points at which each face is listed.
std::span<const int> NominalSizes(FaceRole role);

// A face's FONTMETRICS record (font_metrics.cpp).
FONTMETRICS DescribeFace(FontFace& face, const FontSource& source, FaceRole role, Resolution res,
                         LONG match);

}  // namespace gpi
