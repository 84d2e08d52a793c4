// GpiLoadFonts, GpiUnloadFonts, GpiQueryFonts, GpiCreateLogFont,
// GpiDeleteSetId, GpiSetCharSet, GpiQueryCharSet, GpiQueryFontMetrics.
#include <algorithm>
#include <cstring>

#include "platform/gpi/font_catalog.h"
#include "platform/gpi/presentation_space.h"

namespace {

// GpiDeleteSetId takes this in place of an id and drops all logical fonts at once.
constexpr LONG kLcidAll = -1;
// Ids start at 1 because a charSet of 0 means that no logical font is selected.
constexpr LONG kLcidFirst = 1;
constexpr LONG kLcidLast = 254;

// cbMetrics must not be negative, since the cast would turn it into a huge count; both callers
// reject that first. A size beyond the record copies just the record and leaves the rest of dest
// untouched.
void CopyMetrics(const FONTMETRICS& m, LONG cbMetrics, void* dest) {
  std::memcpy(dest, &m, static_cast<size_t>(std::min<LONG>(cbMetrics, sizeof(FONTMETRICS))));
}

}  // namespace

BOOL GpiLoadFonts(HAB, PCSZ pszFilename) {
  return pszFilename && gpi::Fonts().Load(pszFilename) ? TRUE : FALSE;
}

BOOL GpiUnloadFonts(HAB, PCSZ pszFilename) {
  return pszFilename && gpi::Fonts().Unload(pszFilename) ? TRUE : FALSE;
}

LONG GpiQueryFonts(HPS hps, ULONG flOptions, PCSZ pszFacename, PLONG pcFonts, LONG cbMetrics,
                   PFONTMETRICS afmMetrics) {
  if (!gpi::LookupPs(hps) || !pcFonts || *pcFonts < 0 || cbMetrics < 0) return GPI_ALTERROR;
  auto records = gpi::Fonts().Records(gpi::DeviceResolution(), (flOptions & QF_PUBLIC) != 0,
                                      (flOptions & QF_PRIVATE) != 0, pszFacename);
  // Without a buffer or a record size nothing is copied, and the result is the full number of
  // matching records. With 11 records and room for 4, four are copied, *pcFonts stays 4 and 7 is
  // returned.
  LONG wanted = (afmMetrics && cbMetrics > 0) ? *pcFonts : 0;
  LONG filled = std::min<LONG>(wanted, static_cast<LONG>(records.size()));
  // Records follow one another every cbMetrics bytes, each cut to that size.
  auto* out = reinterpret_cast<unsigned char*>(afmMetrics);
  for (LONG i = 0; i < filled; ++i)
    CopyMetrics(records[i].metrics, cbMetrics, out + static_cast<size_t>(i) * cbMetrics);
  *pcFonts = filled;
  return static_cast<LONG>(records.size()) - filled;
}

LONG GpiCreateLogFont(HPS hps, PSTR8, LONG lLcid, PFATTRS pfatAttrs) {
  gpi::PresentationSpace* ps = gpi::LookupPs(hps);
  if (!ps || !pfatAttrs || lLcid < kLcidFirst || lLcid > kLcidLast) return GPI_ERROR;
  if (ps->fonts.logical.count(lLcid)) return GPI_ERROR;  // the id is in use
  gpi::FontChoice choice = gpi::Fonts().Choose(*pfatAttrs, gpi::DeviceResolution());
  // Kept even when the result is FONT_DEFAULT, so the id is taken either way until GpiDeleteSetId
  // frees it.
  ps->fonts.logical[lLcid] = gpi::LogicalFont{*pfatAttrs, choice.face, choice.metrics};
  return choice.result;
}

BOOL GpiDeleteSetId(HPS hps, LONG lLcid) {
  gpi::PresentationSpace* ps = gpi::LookupPs(hps);
  if (!ps) return FALSE;
  if (lLcid == kLcidAll) {
    ps->fonts.logical.clear();
    ps->fonts.charSet = 0;
    return TRUE;
  }
  if (ps->fonts.logical.erase(lLcid) == 0) return FALSE;
  // The selection must not name a deleted id, or later look-ups would miss.
  if (ps->fonts.charSet == lLcid) ps->fonts.charSet = 0;
  return TRUE;
}

BOOL GpiSetCharSet(HPS hps, LONG lLcid) {
  gpi::PresentationSpace* ps = gpi::LookupPs(hps);
  if (!ps) return FALSE;
  // 0 needs no look-up: it goes back to having no logical font selected.
  if (lLcid != 0 && !ps->fonts.logical.count(lLcid)) return FALSE;
  ps->fonts.charSet = lLcid;
  return TRUE;
}

LONG GpiQueryCharSet(HPS hps) {
  gpi::PresentationSpace* ps = gpi::LookupPs(hps);
  return ps ? ps->fonts.charSet : GPI_ALTERROR;
}

BOOL GpiQueryFontMetrics(HPS hps, LONG cbMetrics, PFONTMETRICS pfmMetrics) {
  gpi::PresentationSpace* ps = gpi::LookupPs(hps);
  if (!ps || !pfmMetrics || cbMetrics < 0) return FALSE;
  FONTMETRICS m{};
  gpi::CurrentFontMetrics(ps->fonts, m);
  CopyMetrics(m, cbMetrics, pfmMetrics);
  return TRUE;
}
