// The profile store: raw bytes, concurrent writers, damaged files.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/kernel/profile_store.h"
#include "tests/kernel/kernel_tree.h"

namespace vexlor::kernel::testing {
namespace {

std::string AllByteValues() {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  return bytes;
}

std::string ReadHostFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class ProfileTest : public ::testing::Test {
 protected:
  TempDir tmp_;
  ProfileStore store_{tmp_.path() / "config" / "vexlor" / "profile.ini"};
};

TEST_F(ProfileTest, RawBytesRoundTrip) {
  const std::string values[] = {AllByteValues(), std::string(16, '\0'), "", "\"quoted\" \\ back\nslash\r\t"};
  for (const std::string& value : values) {
    ASSERT_TRUE(store_.Write("Tarnix", "Preferences", value));
    EXPECT_EQ(store_.QuerySize("Tarnix", "Preferences"), value.size());
    EXPECT_EQ(store_.Read("Tarnix", "Preferences"), value);
  }
  // Names with any bytes round-trip too.
  const std::string odd = "key [=] \"x\"\x01\xFF";
  ASSERT_TRUE(store_.Write(odd, odd, "v"));
  EXPECT_EQ(store_.Read(odd, odd), "v");
  // The file stays a text file: no raw control bytes, one entry per line.
  const std::string text = ReadHostFile(store_.path());
  EXPECT_EQ(text.find('\0'), std::string::npos);
  EXPECT_EQ(text.find('\x01'), std::string::npos);
  EXPECT_EQ(text.find('\xFF'), std::string::npos);
}

TEST_F(ProfileTest, MissingEntriesAndListings) {
  EXPECT_FALSE(store_.QuerySize("Tarnix", "Preferences"));
  EXPECT_FALSE(store_.Read("Tarnix", "Preferences"));
  ASSERT_TRUE(store_.Write("PM_SPOOLER", "PRINTER", "lp\0"));
  ASSERT_TRUE(store_.Write("PM_SPOOLER_PRINTER", "lp", "a"));
  ASSERT_TRUE(store_.Write("PM_SPOOLER_PRINTER", "raw", "b"));
  EXPECT_EQ(store_.Applications(), (std::vector<std::string>{"PM_SPOOLER", "PM_SPOOLER_PRINTER"}));
  EXPECT_EQ(store_.Keys("PM_SPOOLER_PRINTER"), (std::vector<std::string>{"lp", "raw"}));
  EXPECT_TRUE(store_.Keys("nothing").empty());

  ASSERT_TRUE(store_.DeleteKey("PM_SPOOLER_PRINTER", "lp"));
  EXPECT_EQ(store_.Keys("PM_SPOOLER_PRINTER"), (std::vector<std::string>{"raw"}));
  ASSERT_TRUE(store_.DeleteKey("PM_SPOOLER_PRINTER", "lp"));  // already gone
  ASSERT_TRUE(store_.DeleteApplication("PM_SPOOLER"));
  EXPECT_EQ(store_.Applications(), (std::vector<std::string>{"PM_SPOOLER_PRINTER"}));
}

TEST_F(ProfileTest, UserProfileFollowsXdgConfigHome) {
  const char* saved = std::getenv("XDG_CONFIG_HOME");
  const std::string restore = saved ? saved : "";
  const char* savedHome = std::getenv("HOME");
  const std::string restoreHome = savedHome ? savedHome : "";
  setenv("XDG_CONFIG_HOME", tmp_.path().c_str(), 1);
  EXPECT_EQ(ProfileStore::User().path(), tmp_.path() / "vexlor" / "profile.ini");
  setenv("XDG_CONFIG_HOME", "relative", 1);
  setenv("HOME", "/home/someone", 1);
  EXPECT_EQ(ProfileStore::User().path(), std::filesystem::path("/home/someone/.config/vexlor/profile.ini"));
  if (saved) {
    setenv("XDG_CONFIG_HOME", restore.c_str(), 1);
  } else {
    unsetenv("XDG_CONFIG_HOME");
  }
  if (savedHome) {
    setenv("HOME", restoreHome.c_str(), 1);
  } else {
    unsetenv("HOME");
  }
}

// "w<writer>-<write>", built by appending: GCC 12 takes the chain of
// operator+ for overlapping copies in release builds (-Werror=restrict).
std::string RaceKey(int writer, int write) {
  std::string key = "w";
  key += std::to_string(writer);
  key += '-';
  key += std::to_string(write);
  return key;
}

TEST_F(ProfileTest, TwoWritingProcessesLoseNothing) {
  constexpr int kWrites = 150;
  pid_t children[2];
  for (int w = 0; w < 2; ++w) {
    children[w] = fork();
    ASSERT_GE(children[w], 0);
    if (children[w] == 0) {
      ProfileStore mine(store_.path());
      bool ok = true;
      for (int i = 0; i < kWrites; ++i) {
        ok = mine.Write("Race", RaceKey(w, i), std::to_string(i * 7 + w)) && ok;
      }
      _exit(ok ? 0 : 1);
    }
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
  EXPECT_EQ(store_.Keys("Race").size(), 2u * kWrites);
  for (int w = 0; w < 2; ++w) {
    for (int i = 0; i < kWrites; ++i) {
      EXPECT_EQ(store_.Read("Race", RaceKey(w, i)), std::to_string(i * 7 + w));
    }
  }
}

TEST_F(ProfileTest, DamagedFileIsReadAsFarAsItIsSound) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::pair<std::string, std::string>> present;  // "App/Key" -> value
    std::vector<std::string> absent;
  };
  const Case cases[] = {
      {"torn last line", "[App]\nA = \"1\"\nB = \"2", {{"App/A", "1"}}, {"App/B"}},
      {"garbage between entries",
       "[App]\nA = \"1\"\n\x01\x02\xFF garbage\nB = \"2\"\n",
       {{"App/A", "1"}, {"App/B", "2"}},
       {}},
      {"bad escape", "[App]\nA = \"\\q\"\nB = \"\\x4\"\nC = \"\\x41\"\n", {{"App/C", "A"}}, {"App/A", "App/B"}},
      {"damaged header hides its entries",
       "[App]\nA = \"1\"\n[Bro\nB = \"2\"\n[Next]\nC = \"3\"\n",
       {{"App/A", "1"}, {"Next/C", "3"}},
       {"App/B", "Bro/B"}},
      {"entries before any header", "A = \"1\"\n[App]\nB = \"2\"\n", {{"App/B", "2"}}, {"App/A"}},
      {"junk after a value", "[App]\nA = \"1\" x\nB = \"2\" ; note\n", {}, {"App/A", "App/B"}},
      {"binary noise only", std::string("\0\0\xFF\x80[", 5), {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::create_directories(store_.path().parent_path());
    WriteHostFile(store_.path(), c.text);
    for (const auto& [where, value] : c.present) {
      const auto slash = where.find('/');
      EXPECT_EQ(store_.Read(where.substr(0, slash), where.substr(slash + 1)), value) << where;
    }
    for (const std::string& where : c.absent) {
      const auto slash = where.find('/');
      EXPECT_FALSE(store_.QuerySize(where.substr(0, slash), where.substr(slash + 1))) << where;
    }
    // Writing keeps what was sound and repairs the file.
    ASSERT_TRUE(store_.Write("Fresh", "K", "v"));
    for (const auto& [where, value] : c.present) {
      const auto slash = where.find('/');
      EXPECT_EQ(store_.Read(where.substr(0, slash), where.substr(slash + 1)), value) << where;
    }
    EXPECT_EQ(store_.Read("Fresh", "K"), "v");
  }
}

TEST_F(ProfileTest, HandWrittenFileWithQuotedNamesAndComments) {
  std::filesystem::create_directories(store_.path().parent_path());
  WriteHostFile(store_.path(),
                "; my drives\n# another comment\n\n  [PM_Drives]  \n  D = \"/data\"\r\n"
                "[\"PM_SPOOLER_PRINTER\"]\n\"Office laser\" = \"ipp;raw\"\n");
  EXPECT_EQ(store_.Read("PM_Drives", "D"), "/data");
  EXPECT_EQ(store_.Read("PM_SPOOLER_PRINTER", "Office laser"), "ipp;raw");
}

TEST_F(ProfileTest, UnwritableLocationFailsWithoutHarm) {
  ProfileStore nowhere("/proc/vexlor/profile.ini");
  EXPECT_FALSE(nowhere.Write("App", "K", "v"));
  EXPECT_FALSE(nowhere.Read("App", "K"));
}

}  // namespace
}  // namespace vexlor::kernel::testing
