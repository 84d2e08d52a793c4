// The key list the profile calls give for a null key: the key names one
// after the other, each with its NUL, closed by an empty string.  An empty
// name would end the list early and is left out.
#pragma once

#include <string>
#include <vector>

namespace vexlor::kernel {

inline std::string FormatKeyList(const std::vector<std::string>& keys) {
  std::string list;
  for (const std::string& key : keys) {
    if (key.empty()) continue;
    list += key;
    list.push_back('\0');
  }
  list.push_back('\0');
  return list;
}

}  // namespace vexlor::kernel
