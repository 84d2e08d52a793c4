#include "files/listed_name.h"

#include <string_view>

#include "files/current_place.h"
#include "files/open_file_lists.h"
#include "pm/dos.h"
#include "pm/host.h"

namespace {

// No directory lies deeper below a listed place than the host's path limit
// allows names.
constexpr int kMostStepsUp = kPlaceTextSize / 2;

std::string CurrentPlaceText() {
  std::string text(kPlaceTextSize, '\0');
  if (!QueryCurDirText(text.data(), kPlaceTextSize)) return {};
  text.resize(std::string_view(text.c_str()).size());
  return text;
}

// The names below outer that lead to inner, when inner lies below outer
// ("C:\A" holds "C:\A\B c", giving "B c"); empty otherwise.
std::string_view NamesBelow(std::string_view inner, std::string_view outer) {
  if (outer.empty() || inner.size() <= outer.size() || !inner.starts_with(outer)) return {};
  std::string_view rest = inner.substr(outer.size());
  if (outer.back() != '\\') {
    if (rest.front() != '\\') return {};
    rest.remove_prefix(1);
  }
  return rest;
}

}  // namespace

std::string VerbatimName(const char* name) { return kVerbatimNamePrefix + std::string(name); }

void ReturnToListedPlace(const char* place) {
  DosSelectDisk(static_cast<USHORT>(static_cast<unsigned char>(place[0]) - 64));
  const std::string_view wanted = place;
  std::string now = CurrentPlaceText();
  for (int up = 0; now != wanted && !NamesBelow(now, wanted).empty() && up < kMostStepsUp; ++up) {
    if (DosChDir("..", 0) != NO_ERROR) break;
    now = CurrentPlaceText();
  }
  if (now == wanted) return;
  const std::string_view child = NamesBelow(wanted, now);
  if (!child.empty() && DosChDir(VerbatimName(std::string(child).c_str()).c_str(), 0) == NO_ERROR &&
      CurrentPlaceText() == wanted)
    return;
  DosChDir(place + 2, 0);
}

void EnterListedDirectory(const char* item) { DosChDir(VerbatimName(item).c_str(), 0); }
