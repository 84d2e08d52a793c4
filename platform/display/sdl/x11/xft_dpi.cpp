/*
 * Finds the resolution for text from the X resource database and the screen's stated size.
 * QueryResolution gathers the figures over a connection of its own, and ChooseDpi picks among
 * them, with Sane as the common range check.
 */
#include "platform/display/sdl/x11/xft_dpi.h"

#include <X11/Xlib.h>

#include <charconv>
#include <cmath>
#include <memory>

namespace display::sdl {

namespace {

constexpr double kMinDpi = 48.0;
constexpr double kMaxDpi = 480.0;
constexpr int kFallbackDpi = 96;

std::string_view Trim(std::string_view s) {
  const size_t first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

std::optional<int> Sane(double dpi) {
  // Written as a negated range test so that NaN fails too; both limits are accepted.
  if (!(dpi >= kMinDpi && dpi <= kMaxDpi)) return std::nullopt;
  return static_cast<int>(std::lround(dpi));
}

}  // namespace

std::optional<int> XftDpiIn(std::string_view resources) {
  std::optional<int> dpi;
  while (!resources.empty()) {
    const size_t eol = resources.find('\n');
    const std::string_view line = resources.substr(0, eol);
    resources = eol == std::string_view::npos ? std::string_view{} : resources.substr(eol + 1);
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos || Trim(line.substr(0, colon)) != "Xft.dpi") continue;
    const std::string_view value = Trim(line.substr(colon + 1));
    double figure = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), figure);
    // The number must fill the whole value: "96dpi" is passed over and an earlier entry stands,
    // while a later "20" parses, fails Sane and clears it.
    if (error == std::errc() && end == value.data() + value.size()) dpi = Sane(figure);  // the last one counts
  }
  return dpi;
}

X11Resolution QueryResolution() {
  std::unique_ptr<::Display, int (*)(::Display*)> x(XOpenDisplay(nullptr), XCloseDisplay);
  if (!x) return {};
  X11Resolution resolution;
  const char* resources = XResourceManagerString(x.get());
  // The string belongs to the connection, so it is parsed before x closes it.
  if (resources != nullptr) resolution.xftDpi = XftDpiIn(resources);
  const int screen = DefaultScreen(x.get());
  resolution.screenDpiX = DotsPerInch(DisplayWidth(x.get(), screen), DisplayWidthMM(x.get(), screen));
  resolution.screenDpiY = DotsPerInch(DisplayHeight(x.get(), screen), DisplayHeightMM(x.get(), screen));
  return resolution;
}

float DotsPerInch(int pixels, int millimetres) {
  constexpr float kMillimetresPerInch = 25.4f;
  // 1920 pixels over 508 mm give 96; the 0 for a missing size fails Sane, so ChooseDpi moves on.
  return millimetres > 0 ? static_cast<float>(pixels) * kMillimetresPerInch / static_cast<float>(millimetres) : 0.0f;
}

int ChooseDpi(std::optional<int> xftDpi, float randrDpi, float screenDpi) {
  // Not checked again here: XftDpiIn has already applied Sane.
  if (xftDpi) return *xftDpi;
  if (auto randr = Sane(randrDpi)) return *randr;
  return Sane(screenDpi).value_or(kFallbackDpi);
}

}  // namespace display::sdl
