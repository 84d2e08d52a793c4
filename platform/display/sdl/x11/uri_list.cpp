#include "platform/display/sdl/x11/uri_list.h"

#include <optional>

namespace display::sdl::x11 {

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The path with its escapes decoded; nothing for a bad escape or a NUL.
std::optional<std::string> Decoded(std::string_view path) {
  std::string out;
  out.reserve(path.size());
  for (size_t i = 0; i < path.size(); ++i) {
    if (path[i] != '%') {
      out.push_back(path[i]);
      continue;
    }
    if (i + 2 >= path.size()) return std::nullopt;
    const int high = HexValue(path[i + 1]), low = HexValue(path[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    const char byte = static_cast<char>(high * 16 + low);
    if (byte == '\0') return std::nullopt;
    out.push_back(byte);
    i += 2;
  }
  if (out.find('\0') != std::string::npos) return std::nullopt;  // written in the list itself
  return out;
}

// The local path a URI names, or nothing.
std::optional<std::string> LocalFile(std::string_view uri, std::string_view hostName) {
  constexpr std::string_view kScheme = "file:";
  if (uri.size() <= kScheme.size() || !SameIgnoringCase(uri.substr(0, kScheme.size()), kScheme)) return std::nullopt;
  std::string_view rest = uri.substr(kScheme.size());
  if (rest.substr(0, 2) == "//") {  // an authority: the host, then the path
    rest.remove_prefix(2);
    const size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const std::string_view host = rest.substr(0, slash);
    if (!host.empty() && !SameIgnoringCase(host, "localhost") && !(!hostName.empty() && SameIgnoringCase(host, hostName)))
      return std::nullopt;
    rest.remove_prefix(slash);
  }
  if (rest.empty() || rest[0] != '/') return std::nullopt;  // a relative path names no file of ours
  // A query or fragment is no part of a file's name.
  if (rest.find_first_of("?#") != std::string_view::npos) return std::nullopt;
  return Decoded(rest);
}

}  // namespace

std::vector<std::string> LocalFilesOf(std::string_view uriList, std::string_view hostName) {
  std::vector<std::string> files;
  while (!uriList.empty()) {
    const size_t end = uriList.find('\n');
    std::string_view line = uriList.substr(0, end);
    uriList = end == std::string_view::npos ? std::string_view{} : uriList.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line[0] == '#') continue;
    if (auto file = LocalFile(line, hostName)) files.push_back(std::move(*file));
  }
  return files;
}

}  // namespace display::sdl::x11
