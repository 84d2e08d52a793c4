/*
 * Tries a name against the whole pattern first and, if that fails and the pattern ends in ".*",
 * against the part before that ending.
 */
#include "platform/kernel/files/name_pattern.h"

namespace vexlor::kernel {

namespace {

bool MatchesGlob(std::string_view pattern, std::string_view name) {
  size_t p = 0, n = 0;
  size_t starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      // The latest star takes one more byte and matching resumes behind it: "*ab" on "aab" fails
      // at the second "a", then matches with the star holding "a".
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace

bool MatchesPattern(std::string_view pattern, std::string_view name) {
  if (MatchesGlob(pattern, name)) return true;
  if (pattern.ends_with(".*")) return MatchesGlob(pattern.substr(0, pattern.size() - 2), name);
  return false;
}

}  // namespace vexlor::kernel
