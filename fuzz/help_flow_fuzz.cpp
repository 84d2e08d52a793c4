// The help text flow on any bytes at any width (the first two bytes; zero,
// negative and past the line all included): it ends, every line it is asked
// to fit is NUL-terminated at its length and made of the text's own bytes
// (a bare LF never, a CR only as the line-break marker, blanks from CR LF),
// and each line takes at least one character and no more than the fitting
// gave it.
#include <algorithm>
#include <string>

#include "fuzz/fuzz_target.h"
#include "help/help_flow.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const SHORT width = static_cast<SHORT>(data[0] | (data[1] << 8));
  const BYTE* text = data + 2;
  const ULONG length = static_cast<ULONG>(size - 2);
  bool present[256] = {};
  for (ULONG i = 0; i < length; ++i) present[text[i]] = true;

  std::string previous;
  SHORT previousTaken = 0;
  LONG calls = 0;
  const LONG lines = FlowHelpText(text, length, [&](const char* buffer, SHORT count) -> SHORT {
    FUZZ_CHECK(count > 0 && static_cast<size_t>(count) <= kHelpFlowCapacity);
    FUZZ_CHECK(buffer[count] == '\0');  // a NUL of the text's own may come before
    const std::string now(buffer, static_cast<size_t>(count));
    for (const char c : now) {
      const BYTE b = static_cast<BYTE>(c);
      FUZZ_CHECK(b != '\n');
      FUZZ_CHECK(present[b] || (b == ' ' && present[static_cast<BYTE>('\r')]));
    }
    if (calls > 0) {
      // What is left of the line before starts this one: the line took
      // between one character and what the fitting gave it.
      const size_t most = std::min<size_t>(previous.size(), static_cast<size_t>(std::max<SHORT>(previousTaken, 1)));
      bool found = false;
      for (size_t taken = 1; taken <= most && !found; ++taken) {
        const std::string rest = previous.substr(taken);
        found = now.compare(0, rest.size(), rest) == 0;
      }
      FUZZ_CHECK(found);
    }
    FUZZ_CHECK(++calls <= static_cast<LONG>(length));  // one character a line at the least
    previous = now;
    previousTaken = width;
    return width;
  });
  FUZZ_CHECK(lines == calls);
  return 0;
}
