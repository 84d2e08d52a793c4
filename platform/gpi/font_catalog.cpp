#include "platform/gpi/font_catalog.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <thread>
#include <utility>

namespace gpi {

namespace {

bool EqualNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) ==
                  std::toupper(static_cast<unsigned char>(y));
         });
}

// "COURIER", "courier.fon", "C:\\OS2\\DLL\\COURIER.FON" all name the same
// resource.
bool NamesCourier(std::string_view resource) {
  auto slash = resource.find_last_of("\\/");
  if (slash != std::string_view::npos) resource.remove_prefix(slash + 1);
  auto dot = resource.rfind('.');
  if (dot != std::string_view::npos) resource = resource.substr(0, dot);
  return EqualNoCase(resource, "COURIER");
}

// lMatch values: one range per face, the nominal size in tenths of a point
// within it, so every listed record has its own.
LONG MatchValue(FaceRole role, int pointSize) {
  return (role == FaceRole::Courier ? 2000 : 1000) + pointSize * 10;
}

// Threads that open faces beside the preparing one: each face is a few
// hundred hinted glyphs to measure.
constexpr size_t kPreparingHelpers = 3;

// The table's preparation, run on a thread of its own; none where no
// thread is to be had (the faces are then found and opened when first
// asked for).
template <class Work>
std::future<std::unique_ptr<FontCatalog>> OnAThreadOfItsOwn(Work work) {
  try {
    return std::async(std::launch::async, std::move(work));
  } catch (const std::system_error&) {
    return {};
  }
}

}  // namespace

std::span<const int> NominalSizes(FaceRole role) {
  // Constants, with nothing to destroy as the process ends (the font
  // thread may be reading them then).
  static constexpr int kCourier[] = {8, 10, 12, 14, 18};
  static constexpr int kSans[] = {8, 9, 10, 12, 14, 18};
  return role == FaceRole::Courier ? std::span<const int>(kCourier) : std::span<const int>(kSans);
}

FontCatalog::FontCatalog(FontLocator locator) : locator_(std::move(locator)) {}

void FontCatalog::Reset(FontLocator locator) {
  AwaitPreparation();
  locator_ = std::move(locator);
  sources_.clear();
  faces_.clear();
  courierLoaded_ = false;
}

void FontCatalog::FindInBackground() {
  AwaitPreparation();
  if (!sources_.empty() || !faces_.empty()) return;
  preparation_ = OnAThreadOfItsOwn([locator = locator_] {
    auto found = std::make_unique<FontCatalog>(locator);
    for (FaceRole role : {FaceRole::Sans, FaceRole::Courier}) found->Source(role);
    return found;
  });
}

void FontCatalog::PrepareInBackground(Resolution res) {
  std::future<std::unique_ptr<FontCatalog>> found = std::move(preparation_);
  if (!found.valid() && (!sources_.empty() || !faces_.empty())) return;
  preparation_ = OnAThreadOfItsOwn([found = std::move(found), locator = locator_, res]() mutable {
    auto prepared = found.valid() ? found.get() : std::make_unique<FontCatalog>(locator);
    prepared->Prepare(res);
    return prepared;
  });
}

void FontCatalog::Prepare(Resolution res) {
  const std::vector<FaceKey> wanted = PreparedFaces();
  // fontconfig is asked here, before any other thread looks at the sources.
  for (FaceRole role : {FaceRole::Sans, FaceRole::Courier}) Source(role);
  const std::vector<std::shared_ptr<FontFace>> opened = OpenFaces(wanted, res);
  for (size_t i = 0; i < wanted.size(); ++i)
    faces_.emplace(std::make_tuple(wanted[i].first, wanted[i].second, res.x, res.y), opened[i]);
}

// The faces GpiQueryFonts lists and the system font, each once.
std::vector<FontCatalog::FaceKey> FontCatalog::PreparedFaces() {
  std::vector<FaceKey> wanted;
  for (FaceRole role : {FaceRole::Sans, FaceRole::Courier})
    for (int size : NominalSizes(role)) wanted.emplace_back(role, size);
  if (std::find(wanted.begin(), wanted.end(), FaceKey{FaceRole::Sans, kSystemFontPoints}) == wanted.end())
    wanted.emplace_back(FaceRole::Sans, kSystemFontPoints);
  return wanted;
}

// What Face would open for each, from the sources already found; each face
// is opened by one of a few threads.
std::vector<std::shared_ptr<FontFace>> FontCatalog::OpenFaces(const std::vector<FaceKey>& wanted,
                                                              Resolution res) const {
  std::vector<std::shared_ptr<FontFace>> opened(wanted.size());
  std::atomic<size_t> next{0};
  auto openSome = [&] {
    for (size_t i; (i = next++) < wanted.size();) {
      const std::optional<FontSource>& source = sources_.at(wanted[i].first);
      if (source) opened[i] = FontFace::Open(source->file, source->index, wanted[i].second, res.x, res.y);
    }
  };
  std::vector<std::jthread> helpers;
  try {
    while (helpers.size() < kPreparingHelpers) helpers.emplace_back(openSome);
  } catch (const std::system_error&) {
    // Fewer helpers: this thread opens the rest.
  }
  openSome();
  for (std::jthread& helper : helpers) helper.join();
  return opened;
}

// Every look at the tables comes through here first (Source, Face, Reset).
void FontCatalog::AwaitPreparation() {
  if (!preparation_.valid()) return;
  std::unique_ptr<FontCatalog> prepared = preparation_.get();
  sources_ = std::move(prepared->sources_);
  faces_ = std::move(prepared->faces_);
}

const std::optional<FontSource>& FontCatalog::Source(FaceRole role) {
  AwaitPreparation();
  auto found = sources_.find(role);
  if (found == sources_.end())
    found = sources_.emplace(role, locator_ ? locator_(role) : std::nullopt).first;
  return found->second;
}

bool FontCatalog::Load(std::string_view resource) {
  if (!NamesCourier(resource) || !Available(FaceRole::Courier)) return false;
  courierLoaded_ = true;
  return true;
}

bool FontCatalog::Unload(std::string_view resource) {
  if (!NamesCourier(resource) || !courierLoaded_) return false;
  courierLoaded_ = false;
  return true;
}

std::shared_ptr<FontFace> FontCatalog::Face(FaceRole role, int pointSize, Resolution res) {
  AwaitPreparation();
  auto key = std::make_tuple(role, pointSize, res.x, res.y);
  auto found = faces_.find(key);
  if (found != faces_.end()) return found->second;
  std::shared_ptr<FontFace> face;
  if (const auto& source = Source(role))
    face = FontFace::Open(source->file, source->index, pointSize, res.x, res.y);
  faces_.emplace(key, face);
  return face;
}

std::optional<FONTMETRICS> FontCatalog::Describe(FaceRole role, int pointSize, Resolution res) {
  auto face = Face(role, pointSize, res);
  if (!face) return std::nullopt;
  return DescribeFace(*face, *Source(role), role, res, MatchValue(role, pointSize));
}

bool FontCatalog::NameMatches(FaceRole role, const char* facename) {
  if (!facename || !*facename) return true;
  const auto& source = Source(role);
  if (source && EqualNoCase(facename, source->family)) return true;
  if (role == FaceRole::Courier) return EqualNoCase(facename, "Courier");
  return EqualNoCase(facename, "Helv") || EqualNoCase(facename, "Helvetica") ||
         EqualNoCase(facename, "System Proportional");
}

void FontCatalog::AppendRecords(FaceRole role, Resolution res, const char* facename,
                                std::vector<FontRecord>& out) {
  if (!Available(role) || !NameMatches(role, facename)) return;
  for (int size : NominalSizes(role)) {
    if (auto metrics = Describe(role, size, res)) out.push_back({*metrics, role, size});
  }
}

std::vector<FontRecord> FontCatalog::Records(Resolution res, bool listPublic, bool listPrivate,
                                             const char* facename) {
  std::vector<FontRecord> records;
  if (listPrivate && courierLoaded_) AppendRecords(FaceRole::Courier, res, facename, records);
  if (listPublic) AppendRecords(FaceRole::Sans, res, facename, records);
  return records;
}

FontChoice FontCatalog::Choose(const FATTRS& attrs, Resolution res) {
  auto records = Records(res, true, true);
  const std::string facename(attrs.szFacename, strnlen(attrs.szFacename, FACESIZE));
  auto named = [&](const FontRecord& r) { return NameMatches(r.role, facename.c_str()); };
  auto chosen = [&](const FontRecord& r, LONG result) {
    return FontChoice{Face(r.role, r.pointSize, res), result, r.metrics};
  };
  if (attrs.lMatch != 0) {
    for (const auto& r : records)
      if (r.metrics.lMatch == attrs.lMatch && named(r)) return chosen(r, FONT_MATCH);
  }
  // By name and size: the exact height (and width when given) matches;
  // otherwise the nearest height of that face stands in.
  const FontRecord* nearest = nullptr;
  for (const auto& r : records) {
    if (facename.empty() || !named(r)) continue;
    const auto& m = r.metrics;
    bool widthOk = attrs.lAveCharWidth == 0 || m.lAveCharWidth == attrs.lAveCharWidth;
    if (m.lMaxBaselineExt == attrs.lMaxBaselineExt && widthOk) return chosen(r, FONT_MATCH);
    if (!nearest || std::abs(m.lMaxBaselineExt - attrs.lMaxBaselineExt) <
                        std::abs(nearest->metrics.lMaxBaselineExt - attrs.lMaxBaselineExt))
      nearest = &r;
  }
  if (nearest) return chosen(*nearest, FONT_DEFAULT);
  FontChoice system{SystemFace(res), FONT_DEFAULT, {}};
  if (auto m = Describe(FaceRole::Sans, kSystemFontPoints, res)) system.metrics = *m;
  return system;
}

FontCatalog& Fonts() {
  static FontCatalog catalog;
  return catalog;
}

}  // namespace gpi
