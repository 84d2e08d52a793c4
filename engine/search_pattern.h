// The Find dialog's pattern as bytes to look for.  Text is taken byte for
// byte; without "match case" an ASCII letter also matches its other case.
// Hex bytes are pairs of hex digits, with or without blanks between the
// pairs; "??" stands for any byte.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct SearchPattern {
  std::vector<uint8_t> bytes;
  // One entry per byte: true where any byte matches ("??"); a byte
  // without an entry is exact.
  std::vector<bool> any;
  // ASCII letters match either case.
  bool foldCase = false;

  size_t size() const { return bytes.size(); }
  // Exact bytes only: no "??" and nothing folded.
  bool Plain() const;
  // Whether the pattern matches at p (size() bytes).
  bool MatchesAt(const uint8_t* p) const;
};

struct ParsedPattern {
  SearchPattern pattern;
  std::string error;  // empty when the text was a pattern
};

// The largest pattern accepted, in bytes.
inline constexpr size_t kMaxPatternBytes = 256;

ParsedPattern ParseTextPattern(std::string_view text, bool matchCase);
ParsedPattern ParseHexPattern(std::string_view text);
