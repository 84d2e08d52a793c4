// The program's own data files under $XDG_DATA_HOME/vexlor/ (edited under a
// lock, replaced atomically, set aside when damaged), and what the host
// says an open file is.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "pm/dos.h"
#include "pm/host.h"
#include "tests/kernel/kernel_tree.h"

namespace vexlor::kernel::testing {
namespace {

// Appends a line to the file's text.
BOOL AppendLine(PVOID user, const CHAR* text, ULONG length, PVOID replaced) {
  // Built from pointer and length, so the text need not end in a zero.
  std::string whole(text, length);
  whole += *static_cast<const std::string*>(user) + "\n";
  // The new text goes back through the opaque replaced argument, and returning TRUE has it
  // written.
  DosSetDataFileText(replaced, whole.data(), static_cast<ULONG>(whole.size()));
  return TRUE;
}

// Copies the file's text out and changes nothing.
BOOL ReadOnly(PVOID user, const CHAR* text, ULONG length, PVOID) {
  // Returning FALSE leaves the file as it was, which lets Text() read through the same edit call.
  static_cast<std::string*>(user)->assign(text, length);
  return FALSE;
}

// Points XDG_DATA_HOME into a temporary directory for each test, so the user's own data files are
// not touched, and puts the old state back afterwards.
class DataFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The value is copied because the setenv below may invalidate the pointer from getenv. An
    // empty optional means the variable was unset, which TearDown must tell apart from set but
    // empty.
    if (const char* old = std::getenv("XDG_DATA_HOME")) saved_ = old;
    setenv("XDG_DATA_HOME", (tmp_.path() / "data").c_str(), 1);
  }
  void TearDown() override {
    if (saved_) setenv("XDG_DATA_HOME", saved_->c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
  }
  // Nothing in the fixture creates the data directory; the first edit that writes has to.
  std::filesystem::path File() const { return tmp_.path() / "data" / "vexlor" / "store"; }
  std::string Text() {
    std::string text;
    EXPECT_EQ(DosEditDataFile("store", ReadOnly, &text), NO_ERROR);
    return text;
  }

  TempDir tmp_;
  std::optional<std::string> saved_;
};

TEST_F(DataFileTest, EditsReadWhatIsThereAndReplaceIt) {
  EXPECT_EQ(Text(), "") << "a missing file reads as empty";
  EXPECT_FALSE(std::filesystem::exists(File())) << "an edit that changes nothing writes nothing";
  std::string line = "first";
  ASSERT_EQ(DosEditDataFile("store", AppendLine, &line), NO_ERROR);
  line = "second";
  ASSERT_EQ(DosEditDataFile("store", AppendLine, &line), NO_ERROR);
  EXPECT_EQ(ReadHostFile(File()), "first\nsecond\n");
  EXPECT_EQ(Text(), "first\nsecond\n");
  // Nothing is left beside it but its lock.
  size_t entries = 0;
  // The lock file stays after the edits, so exactly two entries are expected; a leftover temporary
  // file would fail here.
  for (const auto& e : std::filesystem::directory_iterator(File().parent_path())) {
    ++entries;
    EXPECT_TRUE(e.path() == File() || e.path().filename() == "store.lock") << e.path();
  }
  EXPECT_EQ(entries, 2u);
}

TEST_F(DataFileTest, TwoEditingProcessesLoseNothing) {
  constexpr int kEdits = 100;
  pid_t children[2];
  for (int w = 0; w < 2; ++w) {
    // Both children start from the same missing file and append concurrently. An edit that read
    // the text before the other's write and replaced it afterwards would drop a line.
    children[w] = fork();
    ASSERT_GE(children[w], 0);
    if (children[w] == 0) {
      bool ok = true;
      for (int i = 0; i < kEdits; ++i) {
        std::string line = std::to_string(w) + "-" + std::to_string(i);
        // The edit stands before && ok so that it still runs after an earlier failure.
        ok = DosEditDataFile("store", AppendLine, &line) == NO_ERROR && ok;
      }
      // _exit keeps the child from returning into the test runner and running the fixture's
      // teardown and destructors on its copy.
      _exit(ok ? 0 : 1);
    }
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
  const std::string text = Text();
  // The newline in the search keeps "0-1" from being found inside "0-10".
  for (int w = 0; w < 2; ++w)
    for (int i = 0; i < kEdits; ++i)
      EXPECT_NE(text.find(std::to_string(w) + "-" + std::to_string(i) + "\n"), std::string::npos) << w << " " << i;
  // With all 200 distinct lines found above, a total of 200 line ends rules out duplicates.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2 * kEdits);
}

TEST_F(DataFileTest, ADamagedFileIsSetAsideAndBadNamesAreRefused) {
  std::string line = "x";
  ASSERT_EQ(DosEditDataFile("store", AppendLine, &line), NO_ERROR);
  // Setting aside renames the contents to store.damaged, and the next read starts from empty
  // again.
  ASSERT_EQ(DosSetAsideDataFile("store"), NO_ERROR);
  EXPECT_FALSE(std::filesystem::exists(File()));
  EXPECT_EQ(ReadHostFile(File().string() + ".damaged"), "x\n");
  EXPECT_EQ(Text(), "");
  // A data file name must be a plain name: empty, dot names and anything with a slash are refused.
  for (const char* bad : {"", ".", "..", "a/b", "../profile.ini"})
    EXPECT_EQ(DosEditDataFile(bad, AppendLine, &line), ERROR_INVALID_PARAMETER) << bad;
  EXPECT_EQ(DosEditDataFile("store", nullptr, &line), ERROR_INVALID_PARAMETER);
}

TEST_F(DataFileTest, TheIdentityOfAnOpenFileFollowsARename) {
  const std::filesystem::path file = tmp_.path() / "shown.bin";
  WriteHostFile(file, "0123456789");
  HFILE handle = 0;
  USHORT action = 0;
  ASSERT_EQ(DosOpen(file.c_str(), &handle, &action, 0, FILE_NORMAL, FILE_OPEN,
                    OPEN_ACCESS_READONLY | OPEN_SHARE_DENYNONE, 0),
            NO_ERROR);
  // Taken before the rename and reused after it: the inode stays the same, while the change time
  // may move, so only the inode is compared again.
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  FILEIDENTITY id{};
  ASSERT_EQ(DosQueryFileIdentity(handle, &id), NO_ERROR);
  EXPECT_EQ(id.device, static_cast<ULONGLONG>(st.st_dev));
  EXPECT_EQ(id.inode, static_cast<ULONGLONG>(st.st_ino));
  EXPECT_EQ(id.size, 10u);
  EXPECT_EQ(id.changeSeconds, static_cast<LONGLONG>(st.st_ctim.tv_sec));
  // The path is compared in canonical form because the temporary directory may itself be reached
  // through a symbolic link.
  EXPECT_EQ(std::string(id.realPath), std::filesystem::canonical(file).string());
  const std::filesystem::path moved = tmp_.path() / "moved.bin";
  std::filesystem::rename(file, moved);
  ASSERT_EQ(DosQueryFileIdentity(handle, &id), NO_ERROR);
  EXPECT_EQ(std::string(id.realPath), std::filesystem::canonical(moved).string()) << "the file as it is named now";
  EXPECT_EQ(id.inode, static_cast<ULONGLONG>(st.st_ino));
  EXPECT_EQ(DosClose(handle), NO_ERROR);
  // Once closed, the handle no longer names a file, so the query fails.
  EXPECT_EQ(DosQueryFileIdentity(handle, &id), ERROR_INVALID_HANDLE);
}

}  // namespace
}  // namespace vexlor::kernel::testing
