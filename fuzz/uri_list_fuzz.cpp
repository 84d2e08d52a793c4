// The files of a dropped text/uri-list, from any list an X client can send:
// the parser never fails, and every file it names is an absolute path
// without a NUL, no longer than the list.
#include <string>
#include <string_view>

#include "fuzz/fuzz_target.h"
#include "platform/display/sdl/x11/uri_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view list(reinterpret_cast<const char*>(data), size);
  size_t lines = 1;
  for (char c : list) lines += c == '\n';
  const auto files = display::sdl::x11::LocalFilesOf(list, "fuzzhost");
  FUZZ_CHECK(files.size() <= lines);
  for (const std::string& file : files) {
    FUZZ_CHECK(!file.empty() && file[0] == '/');
    FUZZ_CHECK(file.find('\0') == std::string::npos);
    FUZZ_CHECK(file.size() <= size);
  }
  return 0;
}
