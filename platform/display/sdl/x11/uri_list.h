// The files a text/uri-list names (RFC 2483), as a drop hands them over:
// one URI a line, lines ended by CR LF (a bare LF is taken too), lines that
// begin with "#" comments.  Only file: URIs of this host are files here:
// "file:///path", "file://HOST/path" with HOST empty, "localhost" or this
// machine's name, and "file:/path"; the path is percent-decoded byte for
// byte.  Everything else is passed over: other schemes and hosts, a
// relative path ("file:name"), a bad escape, and a path whose decoding
// holds a NUL (which would name another file).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace display::sdl::x11 {

std::vector<std::string> LocalFilesOf(std::string_view uriList, std::string_view hostName);

}  // namespace display::sdl::x11
