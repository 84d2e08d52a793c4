// The compose cache the program offers libX11: only when the user has none
// of their own, under the XDG cache home, made the user's alone.
#include "platform/display/sdl/x11/compose_cache.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "tests/fixtures/scratch_dir.h"

namespace display::sdl {
namespace {

namespace fs = std::filesystem;

// HOME, XDG_CACHE_HOME and XCOMPOSECACHE as a case sets them, restored
// afterwards.
class ComposeCacheTest : public testing::Test {
 protected:
  // Taken before a test changes anything. A name missing from saved_ was unset, and the destructor
  // unsets it again rather than leaving the test's value.
  ComposeCacheTest() {
    for (const char* name : kNames)
      if (const char* value = std::getenv(name)) saved_[name] = value;
  }
  ~ComposeCacheTest() override {
    for (const char* name : kNames) {
      auto it = saved_.find(name);
      if (it != saved_.end()) {
        setenv(name, it->second.c_str(), 1);
      } else {
        unsetenv(name);
      }
    }
  }
  // No value unsets the variable, while an empty string sets it to nothing; the cases need both.
  static void Set(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  static std::string Offered() {
    const char* value = std::getenv("XCOMPOSECACHE");
    return value != nullptr ? value : "";
  }

  static constexpr uid_t kUser = 1000;  // the cases' user, whoever runs the tests
  // A variable changed by a test must stand here, or its change would outlast the test.
  static constexpr const char* kNames[] = {"HOME", "XDG_CACHE_HOME", "XCOMPOSECACHE"};
  vexlor::testing::ScratchDir dir_{"compose-cache"};
  std::map<std::string, std::string> saved_;
};

TEST_F(ComposeCacheTest, OfferedOnlyWhenTheUserHasNoCache) {
  const std::string home = (dir_.path() / "home").string();
  const std::string xdg = (dir_.path() / "xdg").string();
  struct Case {
    const char* name;
    std::optional<std::string> xdgCache, composeCache;
    bool userCacheDir;  // ~/.compose-cache exists
    std::string offered;
  };
  const Case cases[] = {
      {"no setting: under ~/.cache", std::nullopt, std::nullopt, false, home + "/.cache/vexlor/compose"},
      {"under XDG_CACHE_HOME", xdg, std::nullopt, false, xdg + "/vexlor/compose"},
      {"a relative XDG_CACHE_HOME is ignored", std::string("relative"), std::nullopt, false,
       home + "/.cache/vexlor/compose"},
      {"the user's XCOMPOSECACHE", std::nullopt, std::string("/elsewhere"), false, ""},
      {"an empty XCOMPOSECACHE counts as none", std::nullopt, std::string(""), false, home + "/.cache/vexlor/compose"},
      {"the user's ~/.compose-cache", xdg, std::nullopt, true, ""},
  };
  for (const Case& c : cases) {
    // Starting each case from a fresh home keeps one case's ~/.compose-cache from deciding the
    // next.
    fs::remove_all(home);
    fs::create_directories(home);
    if (c.userCacheDir) fs::create_directories(home + "/.compose-cache");
    setenv("HOME", home.c_str(), 1);
    Set("XDG_CACHE_HOME", c.xdgCache);
    Set("XCOMPOSECACHE", c.composeCache);
    // The user id is an argument, so a run by root still tests an ordinary user's answer.
    EXPECT_EQ(ComposeCacheToOffer(kUser), c.offered) << c.name;
  }
  EXPECT_EQ(ComposeCacheToOffer(0), "") << "root";
}

TEST_F(ComposeCacheTest, OfferMakesTheFoldersTheUsersAlone) {
  const std::string home = (dir_.path() / "home").string();
  fs::create_directories(home);
  setenv("HOME", home.c_str(), 1);
  // Without these two the folder falls under HOME, and no cache set beforehand stops the offer.
  unsetenv("XDG_CACHE_HOME");
  unsetenv("XCOMPOSECACHE");
  OfferComposeCache(kUser);
  const std::string dir = home + "/.cache/vexlor/compose";
  EXPECT_EQ(Offered(), dir);
  // Each level is checked, not just the last, since all three were absent before the call. The
  // mask drops the file type bits from st_mode, leaving 0700: read, write and search for the owner
  // alone.
  for (const std::string& made : {home + "/.cache", home + "/.cache/vexlor", dir}) {
    struct stat st {};
    ASSERT_EQ(::stat(made.c_str(), &st), 0) << made;
    EXPECT_EQ(st.st_mode & 0777, 0700u) << made;
  }
}

TEST_F(ComposeCacheTest, NothingOfferedWhenTheFolderCannotBeMadeOrToRoot) {
  const std::string home = (dir_.path() / "home").string();
  fs::create_directories(home);
  // A plain file in the folder's place makes creating anything below it fail whoever runs the
  // test, root included, which permissions would not.
  dir_.Write("home/.cache", "a file where the cache home would be");
  setenv("HOME", home.c_str(), 1);
  unsetenv("XDG_CACHE_HOME");
  unsetenv("XCOMPOSECACHE");
  OfferComposeCache(kUser);
  EXPECT_EQ(Offered(), "");
  unsetenv("XCOMPOSECACHE");
  // With the file gone the folders could be made, so only the user id 0 is left to explain that
  // nothing is offered or created.
  fs::remove(home + "/.cache");
  OfferComposeCache(0);
  EXPECT_EQ(Offered(), "") << "root";
  EXPECT_FALSE(fs::exists(home + "/.cache")) << "root";
}

}  // namespace
}  // namespace display::sdl
