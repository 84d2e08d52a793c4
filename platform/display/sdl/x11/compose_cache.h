// A cache directory for libX11's compose table.
//
// Each time the display opens, libX11 compiles the locale's compose table
// (dead keys and the Compose key) from its half-megabyte text file, about
// 6 ms of work, unless it finds a cache of compiled tables: the directory
// XCOMPOSECACHE names, or else ~/.compose-cache, which it never makes
// itself.  When the user has neither, the program offers libX11 a
// directory of its own, $XDG_CACHE_HOME/vexlor/compose (mode 0700), so that
// only the first start compiles the table.  libX11 checks each cached table
// against the file it came from, and uses no user cache for root, so none
// is made for root (whose HOME may be a user's, under sudo).
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <string>

namespace display::sdl {

// The directory to offer from this environment to a process of this
// effective user: empty for root, when the user has a cache of their own
// (XCOMPOSECACHE or ~/.compose-cache) or when there is no home to put one
// in.
std::string ComposeCacheToOffer(uid_t user = geteuid());

// Makes that directory and names it in XCOMPOSECACHE for this process;
// nothing when there is none to offer or it cannot be made.
void OfferComposeCache(uid_t user = geteuid());

}  // namespace display::sdl
