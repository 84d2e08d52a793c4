// The profile store: raw bytes, concurrent writers, damaged files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "platform/kernel/profile/profile_store.h"
#include "tests/kernel/kernel_tree.h"

namespace vexlor::kernel::testing {
namespace {

// Drives ProfileStore, ParseProfile and the quoting functions, mostly on files in a temporary
// directory. Data goes in through Write, to be read back by Read, QuerySize, Keys and
// Applications, or as raw text through WriteHostFile, to see what the parser accepts. Other tests
// look at the files themselves: mode, symlinks, lock and leftovers. Stores on one path share the
// parsed contents within a process, so a change made outside the store shows only through inode,
// size or modification time. Work that needs another process or user runs in a forked child, which
// reports by its exit status.
std::string AllByteValues() {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  return bytes;
}

// "w<writer>-<n>", built by appending (GCC's release build warns about
// chains of string concatenations).
std::string RaceKey(int writer, int n) {
  std::string key = "w";
  key += std::to_string(writer);
  key += '-';
  key += std::to_string(n);
  return key;
}

class ProfileTest : public ::testing::Test {
 protected:
  TempDir tmp_;
  // The directories config/vexlor do not exist yet, so a first Write has to create them. tmp_ must
  // stay declared above, since this initializer uses it.
  ProfileStore store_{tmp_.path() / "config" / "vexlor" / "profile.ini"};
};

TEST_F(ProfileTest, RawBytesRoundTrip) {
  const std::string values[] = {AllByteValues(), std::string(16, '\0'), "", "\"quoted\" \\ back\nslash\r\t"};
  for (const std::string& value : values) {
    ASSERT_TRUE(store_.Write("Tarnix", "Preferences", value));
    // For the empty value this must be a present size of 0, which is not the same as the empty
    // optional of a missing key.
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
  // Deleting a key that is not there counts as success.
  ASSERT_TRUE(store_.DeleteKey("PM_SPOOLER_PRINTER", "lp"));  // already gone
  // Removes the section with its keys, so the name leaves the listing too.
  ASSERT_TRUE(store_.DeleteApplication("PM_SPOOLER"));
  EXPECT_EQ(store_.Applications(), (std::vector<std::string>{"PM_SPOOLER_PRINTER"}));
}

TEST_F(ProfileTest, UserProfileFollowsXdgConfigHome) {
  const char* saved = std::getenv("XDG_CONFIG_HOME");
  // The value is copied because setenv may invalidate the pointer from getenv. Afterwards the
  // pointer only tells whether the variable was set at all, which decides between setenv and
  // unsetenv at the end.
  const std::string restore = saved ? saved : "";
  const char* savedHome = std::getenv("HOME");
  const std::string restoreHome = savedHome ? savedHome : "";
  setenv("XDG_CONFIG_HOME", tmp_.path().c_str(), 1);
  EXPECT_EQ(ProfileStore::User().path(), tmp_.path() / "vexlor" / "profile.ini");
  // A relative XDG_CONFIG_HOME is ignored, and the path falls back to .config under HOME.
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

TEST_F(ProfileTest, TwoWritingProcessesLoseNothing) {
  constexpr int kWrites = 150;
  pid_t children[2];
  for (int w = 0; w < 2; ++w) {
    children[w] = fork();
    ASSERT_GE(children[w], 0);
    if (children[w] == 0) {
      // Each child opens its own store, so the two writers meet only through the file and its
      // lock.
      ProfileStore mine(store_.path());
      bool ok = true;
      for (int i = 0; i < kWrites; ++i) {
        // Write stands left of && so that it still runs after an earlier failure; ok then stays
        // false.
        ok = mine.Write("Race", RaceKey(w, i), std::to_string(i * 7 + w)) && ok;
      }
      // _exit skips the destructors and exit handlers inherited from the parent, so the child does
      // not run the fixture's cleanup while the other processes still use the directory.
      _exit(ok ? 0 : 1);
    }
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
  // Both writers add to one section, so a write based on a stale copy of the file would drop keys
  // of the other. All 2 * 150 = 300 must be there, with their values: writer 1 stores 10 * 7 + 1 =
  // 71 under w1-10.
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
  // An entry that does not parse is dropped alone, while a bad header also drops the entries up to
  // the next good header. In the last case the bad second A leaves "1" standing, the quoted "B" is
  // the same key as B and replaces "2" with "3", and the second [App] adds C to the first.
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
      {"repeated keys: the last sound one wins",
       "[App]\nA = \"1\"\nA = \"\\q\"\nB = \"2\"\n\"B\" = \"3\"\nAB = \"4\"\n[Other]\nA = \"5\"\n[App]\nC = \"6\"\n",
       {{"App/A", "1"}, {"App/B", "3"}, {"App/AB", "4"}, {"App/C", "6"}, {"Other/A", "5"}},
       {"App/D"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // WriteHostFile then replaces the whole file, so the Fresh section written for the previous
    // case is gone.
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
    // Listing keys (without parsing values) agrees with the whole parse.
    std::vector<std::string> applications;
    for (const ProfileSection& section : ParseProfile(c.text)) {
      applications.push_back(section.application);
      std::vector<std::string> keys;
      for (const ProfileEntry& entry : section.entries) keys.push_back(entry.key);
      // The case with [App] twice passes only if ParseProfile returns it as one section, because
      // Keys gives the keys of both parts together.
      EXPECT_EQ(ProfileStore(store_.path()).Keys(section.application), keys) << section.application;
    }
    EXPECT_EQ(store_.Applications(), applications);
    // Writing keeps what was sound and repairs the file.
    ASSERT_TRUE(store_.Write("Fresh", "K", "v"));
    // Write stores the file anew from what was parsed, so the sound entries must survive being
    // written out again.
    for (const auto& [where, value] : c.present) {
      const auto slash = where.find('/');
      EXPECT_EQ(store_.Read(where.substr(0, slash), where.substr(slash + 1)), value) << where;
    }
    EXPECT_EQ(store_.Read("Fresh", "K"), "v");
  }
}

TEST_F(ProfileTest, HandWrittenFileWithQuotedNamesAndComments) {
  std::filesystem::create_directories(store_.path().parent_path());
  // Blanks around a header, a CRLF line end and quoted or bare names are all accepted. The
  // semicolon inside the quotes of the last value is data and starts no comment.
  WriteHostFile(store_.path(),
                "; my drives\n# another comment\n\n  [PM_Drives]  \n  D = \"/data\"\r\n"
                "[\"PM_SPOOLER_PRINTER\"]\n\"Office laser\" = \"ipp;raw\"\n");
  EXPECT_EQ(store_.Read("PM_Drives", "D"), "/data");
  EXPECT_EQ(store_.Read("PM_SPOOLER_PRINTER", "Office laser"), "ipp;raw");
}

TEST_F(ProfileTest, UnwritableLocationFailsWithoutHarm) {
  // /proc takes no new directories, even from root, so the test does not depend on the user who
  // runs it.
  ProfileStore nowhere("/proc/vexlor/profile.ini");
  EXPECT_FALSE(nowhere.Write("App", "K", "v"));
  EXPECT_FALSE(nowhere.Read("App", "K"));
}

// Keeps the permission bits and the setuid, setgid and sticky bits, without the file type. If stat
// fails, the test is marked failed and the zeroed struct gives 0.
mode_t ModeOf(const std::filesystem::path& file) {
  struct stat st {};
  EXPECT_EQ(::stat(file.c_str(), &st), 0) << file;
  return st.st_mode & 07777;
}

// Runs `body` in a child process as an unprivileged user (root reads files
// whatever their mode) and gives its exit status.
int RunAsUnprivileged(const std::function<int()>& body) {
  const pid_t child = fork();
  if (child == 0) {
    // The group goes first: once the user id is dropped, the process may no longer change its
    // group. 99 means that the privileges could not be dropped.
    if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(99);
    _exit(body());
  }
  int status = 0;
  waitpid(child, &status, 0);
  // 98 stands for a child that did not exit normally, such as one killed by a signal.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
}

TEST_F(ProfileTest, UnreadableFileIsNeverReplaced) {
  // In the child: 0 = the write failed and the file is untouched.
  const int status = RunAsUnprivileged([] {
    char pattern[] = "/tmp/vexlor-unreadable-XXXXXX";
    // The directory is made in the child, after the change of user, so it belongs to the user who
    // writes there. Results 10 and 11 report a failed preparation, not a fault of Write.
    if (mkdtemp(pattern) == nullptr) return 10;
    const std::filesystem::path file = std::filesystem::path(pattern) / "profile.ini";
    const std::string before = "[Tarnix]\nPreferences = \"1234\"\n[PM_Drives]\nD = \"/data\"\n";
    WriteHostFile(file, before);
    ProfileStore store(file);
    if (store.Read("PM_Drives", "D") != "/data") return 11;
    ::chmod(file.c_str(), 0200);
    // Mode 0200 lets the owner write but not read. A store that took the unreadable file for an
    // empty one would replace both sections with the new entry alone.
    const bool wrote = store.Write("Tarnix", "Preferences", "new");
    ::chmod(file.c_str(), 0600);
    // The mode is back at 0600 here, since the comparison has to read the file.
    const bool untouched = ReadHostFile(file) == before;
    std::filesystem::remove_all(pattern);
    if (wrote) return 1;
    if (!untouched) return 3;
    return 0;
  });
  EXPECT_EQ(status, 0) << "1: the write succeeded, 3: the file changed";
}

TEST_F(ProfileTest, RewriteKeepsTheFileModeAndANewFileIsPrivate) {
  // With no umask to take bits away, the 0600 below has to come from the store itself.
  const mode_t savedUmask = ::umask(0);
  ASSERT_TRUE(store_.Write("App", "K", "1"));
  EXPECT_EQ(ModeOf(store_.path()), 0600u);
  ASSERT_EQ(::chmod(store_.path().c_str(), 0644), 0);
  ASSERT_TRUE(store_.Write("App", "K", "2"));
  EXPECT_EQ(ModeOf(store_.path()), 0644u);
  ASSERT_EQ(::chmod(store_.path().c_str(), 0640), 0);
  // Deleting a key rewrites the file too, so it must keep the mode just as Write does.
  ASSERT_TRUE(store_.DeleteKey("App", "K"));
  EXPECT_EQ(ModeOf(store_.path()), 0640u);
  ::umask(savedUmask);
}

TEST_F(ProfileTest, LockFileThatIsASymlinkIsNeverFollowed) {
  std::filesystem::create_directories(store_.path().parent_path());
  const std::filesystem::path victim = tmp_.path() / "victim";
  std::filesystem::path lock = store_.path();
  // += extends the file name to profile.ini.lock, where / would add a path component.
  lock += ".lock";
  // The link points to a file that does not exist, so opening the lock through it with creation
  // would make the victim appear.
  std::filesystem::create_symlink(victim, lock);
  // Without its lock the store writes nothing, so the profile is not created either.
  EXPECT_FALSE(store_.Write("App", "K", "v"));
  EXPECT_FALSE(std::filesystem::exists(victim));
  EXPECT_FALSE(std::filesystem::exists(store_.path()));
}

TEST_F(ProfileTest, SymlinkedProfileIsWrittenThroughToItsTarget) {
  const std::filesystem::path realDir = tmp_.path() / "dotfiles";
  std::filesystem::create_directories(realDir);
  std::filesystem::create_directories(store_.path().parent_path());
  const std::filesystem::path target = realDir / "vexlor.ini";
  WriteHostFile(target, "[Old]\nA = \"1\"\n");
  ASSERT_EQ(::chmod(target.c_str(), 0644), 0);
  // A relative link, as dotfile managers make them.
  std::filesystem::create_symlink("../../dotfiles/vexlor.ini", store_.path());
  // The link is resolved from config/vexlor, so ../../ leads back to the temporary directory.
  // Replacing the link itself would cut it off from the target, hence the checks that it is still
  // a link and that the target holds the new entry.
  ASSERT_TRUE(store_.Write("New", "B", "2"));
  EXPECT_TRUE(std::filesystem::is_symlink(store_.path()));
  EXPECT_EQ(store_.Read("Old", "A"), "1");
  EXPECT_EQ(store_.Read("New", "B"), "2");
  ProfileStore direct(target);
  EXPECT_EQ(direct.Read("New", "B"), "2");
  EXPECT_EQ(ModeOf(target), 0644u);
  // Nothing was left in either directory.
  for (const auto& dir : {realDir, store_.path().parent_path()}) {
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      const std::string name = entry.path().filename().string();
      // The lock file may stay behind; a temporary file with a random suffix may not.
      EXPECT_TRUE(name == "vexlor.ini" || name == "profile.ini" || name == "profile.ini.lock") << name;
    }
  }
}

TEST_F(ProfileTest, WriterRemovesTemporaryFilesThatAKilledWriterLeft) {
  std::filesystem::create_directories(store_.path().parent_path());
  const std::filesystem::path dir = store_.path().parent_path();
  // A leftover is recognised by its name: profile.ini, a dot and exactly six letters or digits.
  const char* stale[] = {"profile.ini.a1B2c3", "profile.ini.XXXXXX", "profile.ini.000000"};
  // Near misses that must survive: suffixes of four, three and seven characters, another base
  // name, and six characters with a hyphen among them.
  const char* kept[] = {"profile.ini.lock", "profile.ini.bak", "profile.ini.a1B2c3d", "other.ini.a1B2c3",
                        "profile.ini.a-B2c3"};
  for (const char* name : stale) WriteHostFile(dir / name, std::string(1000, 'x'));
  for (const char* name : kept) WriteHostFile(dir / name, "keep");
  ASSERT_TRUE(store_.Write("App", "K", "v"));
  for (const char* name : stale) EXPECT_FALSE(std::filesystem::exists(dir / name)) << name;
  for (const char* name : kept) EXPECT_TRUE(std::filesystem::exists(dir / name)) << name;
}

TEST_F(ProfileTest, FileIsParsedAgainOnlyWhenItChanged) {
  std::filesystem::create_directories(store_.path().parent_path());
  WriteHostFile(store_.path(), "[App]\nK = \"one\"\n");
  struct stat before {};
  ASSERT_EQ(::stat(store_.path().c_str(), &before), 0);
  EXPECT_EQ(store_.Read("App", "K"), "one");
  // Same inode, size and modification time: the parsed file is reused, so
  // bytes changed behind the store's back are not seen.
  WriteHostFile(store_.path(), "[App]\nK = \"two\"\n");
  // "two" is as long as "one", so with the old times put back nothing in inode, size or
  // modification time shows the change.
  const timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, store_.path().c_str(), times, 0), 0);
  EXPECT_EQ(store_.Read("App", "K"), "one");
  EXPECT_EQ(ProfileStore(store_.path()).Read("App", "K"), "one");  // a table shared by every store
  // Any of the three changed: read again.
  const timespec later[2] = {before.st_atim, {before.st_mtim.tv_sec + 1, before.st_mtim.tv_nsec}};
  ASSERT_EQ(::utimensat(AT_FDCWD, store_.path().c_str(), later, 0), 0);
  EXPECT_EQ(store_.Read("App", "K"), "two");
  // The time is set to the same value again, so the two extra letters of "three" are the only sign
  // of a change.
  WriteHostFile(store_.path(), "[App]\nK = \"three\"\n");
  ASSERT_EQ(::utimensat(AT_FDCWD, store_.path().c_str(), later, 0), 0);
  EXPECT_EQ(store_.Read("App", "K"), "three");  // the size
  // "seven" has the length of "three" and gets the same time. Both files exist at once, so their
  // inodes differ, and the rename changes just that.
  const std::filesystem::path other = store_.path().parent_path() / "other.ini";
  WriteHostFile(other, "[App]\nK = \"seven\"\n");
  ASSERT_EQ(::utimensat(AT_FDCWD, other.c_str(), later, 0), 0);
  std::filesystem::rename(other, store_.path());
  EXPECT_EQ(store_.Read("App", "K"), "seven");  // the inode
  // Deleted: nothing.
  std::filesystem::remove(store_.path());
  // The table of parsed files must not answer for a file that is gone.
  EXPECT_FALSE(store_.Read("App", "K"));
}

TEST_F(ProfileTest, EscapesAreTheDocumentedOnes) {
  // docs/profile.md: \\ \" \n \r \t by name, every other byte outside
  // 0x20-0x7E as \xHH (upper-case digits), everything else as itself.
  const std::pair<std::string, std::string> cases[] = {
      {"plain text ~", "\"plain text ~\""},
      {"a\\b\"c", "\"a\\\\b\\\"c\""},
      {"\n\r\t", "\"\\n\\r\\t\""},
      {std::string("\0\x01\x1F\x7F\x80\xFF", 6), "\"\\x00\\x01\\x1F\\x7F\\x80\\xFF\""},
  };
  for (const auto& [bytes, quoted] : cases) {
    // The written form is compared byte for byte, then read back; nothing may remain after the
    // closing quote.
    EXPECT_EQ(QuoteProfileString(bytes), quoted);
    std::string back;
    std::string_view rest;
    ASSERT_TRUE(UnquoteProfileString(quoted, back, rest));
    EXPECT_EQ(back, bytes);
    EXPECT_TRUE(rest.empty());
  }
  // Reading also takes \0 and lower-case hex digits.
  std::string back;
  std::string_view rest;
  // Text after the closing quote is no error here: it is handed back in rest, and the caller
  // decides what may follow.
  ASSERT_TRUE(UnquoteProfileString("\"\\0\\xff\" tail", back, rest));
  EXPECT_EQ(back, std::string("\0\xFF", 2));
  EXPECT_EQ(rest, " tail");
}

TEST_F(ProfileTest, QuotesAndBackslashesAreFoundAtEveryPositionOfAWord) {
  // Raw bytes next to '"' and '\\' in value, and the two with the high bit
  // set, are plain; the closing quote and an escape are found wherever they
  // stand in a word.
  for (size_t before = 0; before < 20; ++before) {
    // Shifting the text by 0 to 19 bytes puts the quotes and backslashes at every offset of an
    // eight-byte word, more than once.
    SCOPED_TRACE(before);
    // 0xA2 and 0xDC are the quote 0x22 and the backslash 0x5C with the high bit set; the other
    // four are the direct neighbours 0x21, 0x23, 0x5B and 0x5D. A word-wise search that is off by
    // a bit would stop at one of them.
    const std::string plain = std::string(before, 'a') + "\xA2\xDC!#[]";
    // The text ends in an escaped backslash right before the closing quote. The pair must be
    // consumed together, or that quote would pass for an escaped one and the string would never
    // end.
    const std::string quoted = "\"" + plain + "\\\"" + plain + "\\\\\"] tail";
    std::string back;
    std::string_view rest;
    ASSERT_TRUE(UnquoteProfileString(quoted, back, rest));
    EXPECT_EQ(back, plain + "\"" + plain + "\\");
    EXPECT_EQ(rest, "] tail");
    EXPECT_FALSE(UnquoteProfileString("\"" + plain, back, rest));  // no closing quote
  }
}

}  // namespace
}  // namespace vexlor::kernel::testing
