// The wildcard patterns of directory searches: "*" matches any run of
// bytes, "?" any one byte, everything else itself (case kept).  A pattern
// that ends with ".*" also matches the names its front part matches, so
// "*.*" matches every name, with or without a dot.
#pragma once

#include <string_view>

namespace vexlor::kernel {

bool MatchesPattern(std::string_view pattern, std::string_view name);

}  // namespace vexlor::kernel
