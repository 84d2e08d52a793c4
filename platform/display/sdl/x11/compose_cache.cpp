/*
 * Picks a directory where libX11 can keep compiled compose tables and names it in XCOMPOSECACHE.
 * OfferComposeCache takes the path from ComposeCacheToOffer, which only looks at the environment
 * and the disk, then makes the levels and sets the variable. It has to run before the display is
 * opened, when libX11 looks for its cache.
 */
#include "platform/display/sdl/x11/compose_cache.h"

#include <pwd.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

namespace display::sdl {

namespace {

std::string Home() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return home;
  const passwd* pw = getpwuid(getuid());
  return pw != nullptr && pw->pw_dir != nullptr && pw->pw_dir[0] == '/' ? pw->pw_dir : "";
}

bool IsDirectory(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// One level, the user's alone; one that exists is taken as it is.
bool MakeDirectory(const std::string& path) { return ::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST; }

}  // namespace

std::string ComposeCacheToOffer(uid_t user) {
  if (user == 0) return "";
  const char* own = std::getenv("XCOMPOSECACHE");
  if (own != nullptr && own[0] != '\0') return "";
  const std::string home = Home();
  if (home.empty() || IsDirectory(home + "/.compose-cache")) return "";
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  const std::string cache = xdg != nullptr && xdg[0] == '/' ? xdg : home + "/.cache";
  return cache + "/vexlor/compose";
}

void OfferComposeCache(uid_t user) {
  const std::string dir = ComposeCacheToOffer(user);
  if (dir.empty()) return;
  // The cache home, the program's folder in it, and the compose folder.
  const std::string program = dir.substr(0, dir.rfind('/'));
  // With dir /home/u/.cache/vexlor/compose, this is /home/u/.cache; mkdir makes one level at a
  // time, so parents go first.
  const std::string cache = program.substr(0, program.rfind('/'));
  // EEXIST is also what mkdir reports for a plain file, hence the final directory check.
  if (!MakeDirectory(cache) || !MakeDirectory(program) || !MakeDirectory(dir) || !IsDirectory(dir)) return;
  setenv("XCOMPOSECACHE", dir.c_str(), 0);
}

}  // namespace display::sdl
