// What the profile query calls answer: an entry of the user profile, or of
// the printer configuration (printer_config.h) for its two applications.
// A null key asks for the application's key list: the key names one after
// the other, each with its NUL, closed by an empty string.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexlor::kernel {

std::optional<std::string> QueryProfileValue(std::string_view application, const char* key);

}  // namespace vexlor::kernel
