// The command line: options before the file, "--" ending them, the first
// file the one shown; and the answers --help and --version print.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shell/command_line.h"

namespace {

// Turns literal argument lists into argv arrays, has them parsed, and checks the action and the
// strings that come back, then the exit codes and texts printed for the actions that end the run.
// Each test goes through Read, except the last, which builds its CommandLine values by hand. Read
// keeps the strings and the pointer array in statics, because a result may point into them after
// it returns. The next call replaces both, so a result must be checked before Read runs again.
CommandLine Read(std::vector<std::string> args) {
  static std::vector<std::string> kept;  // argv points into it while the case runs
  kept = std::move(args);
  // The program name goes in before any pointer is taken, since inserting moves the strings and
  // would leave earlier pointers stale.
  kept.insert(kept.begin(), "vexlor");
  static std::vector<char*> argv;
  argv.clear();
  for (std::string& a : kept) argv.push_back(a.data());
  // argv ends in a null pointer as main's does, and the count passed on leaves it out: {"--"}
  // gives a count of 2 and three entries.
  argv.push_back(nullptr);
  return ReadCommandLine(static_cast<int>(kept.size()), argv.data());
}

TEST(CommandLine, OptionsEndAtTheFirstFileOrAtTheDoubleDash) {
  using A = CommandLine::Action;
  // With {"--", "--"} the first dash pair ends the options and the second is the file's name.
  const struct {
    std::vector<std::string> args;
    A action;
    const char* argument;  // nullptr: none
  } cases[] = {
      {{}, A::kRun, nullptr},
      {{"data.bin"}, A::kRun, "data.bin"},
      {{"data.bin", "other.bin"}, A::kRun, "data.bin"},  // only the first is shown
      {{"--help"}, A::kUsage, nullptr},
      {{"-h"}, A::kUsage, nullptr},
      {{"--version"}, A::kVersion, nullptr},
      {{"--help", "data.bin"}, A::kUsage, nullptr},
      {{"--", "--help"}, A::kRun, "--help"},
      {{"--", "--"}, A::kRun, "--"},
      {{"--"}, A::kRun, nullptr},
      {{"./--help"}, A::kRun, "./--help"},
      {{"data.bin", "--help"}, A::kRun, "data.bin"},  // after the file nothing is an option
      {{"-"}, A::kRun, "-"},
      {{"-x"}, A::kUnknownOption, "-x"},
      {{"--colour"}, A::kUnknownOption, "--colour"},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const std::string& a : c.args) shown += a + " ";
    SCOPED_TRACE(shown);
    const CommandLine line = Read(c.args);
    EXPECT_EQ(line.action, c.action);
    if (c.argument == nullptr) {
      EXPECT_EQ(line.argument, nullptr);
    } else {
      // An ASSERT that fails leaves the whole test, so the remaining rows are not run; a failed
      // EXPECT goes on to the next row.
      ASSERT_NE(line.argument, nullptr);
      EXPECT_STREQ(line.argument, c.argument);
    }
  }
}

TEST(CommandLine, CompareNamesTheShownFileAndTheOther) {
  using A = CommandLine::Action;
  // When a name is missing, argument holds the option itself, so it is non-null in every row.
  // After a plain file --compare is no longer an option, and compared stays null.
  const struct {
    std::vector<std::string> args;
    A action;
    const char* shown;
    const char* compared;
  } cases[] = {
      {{"--compare", "a.bin", "b.bin"}, A::kRun, "a.bin", "b.bin"},
      {{"--charset", "latin1", "--compare", "a", "b", "c"}, A::kRun, "a", "b"},
      {{"--compare", "-x", "--help"}, A::kRun, "-x", "--help"},  // the two names are names
      {{"--compare", "a.bin"}, A::kMissingCompared, "--compare", nullptr},
      {{"--compare"}, A::kMissingCompared, "--compare", nullptr},
      {{"a.bin", "--compare", "b", "c"}, A::kRun, "a.bin", nullptr},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const std::string& a : c.args) shown += a + " ";
    SCOPED_TRACE(shown);
    const CommandLine line = Read(c.args);
    EXPECT_EQ(line.action, c.action);
    ASSERT_NE(line.argument, nullptr);
    EXPECT_STREQ(line.argument, c.shown);
    if (c.compared == nullptr) {
      EXPECT_EQ(line.compared, nullptr);
    } else {
      ASSERT_NE(line.compared, nullptr);
      EXPECT_STREQ(line.compared, c.compared);
    }
  }
}

TEST(CommandLine, CharsetOption) {
  const CommandLine utf8 = Read({"--charset", "UTF-8", "data.bin"});
  EXPECT_EQ(utf8.action, CommandLine::Action::kRun);
  ASSERT_NE(utf8.charset, nullptr);
  // The name comes back spelled as it was typed, capitals included.
  EXPECT_STREQ(utf8.charset, "UTF-8");
  EXPECT_STREQ(utf8.argument, "data.bin");
  const CommandLine joined = Read({"--charset=ebcdic-037", "data.bin"});
  ASSERT_NE(joined.charset, nullptr);
  EXPECT_STREQ(joined.charset, "ebcdic-037");
  EXPECT_EQ(Read({"data.bin"}).charset, nullptr);
  // An unknown set, or none, ends with exit code 64 and the known names.
  for (const auto& args : {std::vector<std::string>{"--charset", "klingon", "data.bin"}, {"--charset"}}) {
    // A missing value and an unknown name give the same action.
    const CommandLine bad = Read(args);
    EXPECT_EQ(bad.action, CommandLine::Action::kUnknownCharset);
    // Capturing starts before the answer is printed and ends when the text is fetched; gtest
    // allows one stderr capture at a time.
    testing::internal::CaptureStderr();
    EXPECT_EQ(AnswerCommandLine(bad), kUsageExitCode);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("utf-16be"), std::string::npos) << said;
    EXPECT_NE(said.find("unknown character set"), std::string::npos) << said;
  }
}

TEST(CommandLine, AnswersAndExitCodes) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(AnswerCommandLine({CommandLine::Action::kUsage, nullptr}), 0);
  const std::string usage = testing::internal::GetCapturedStdout();
  // Only the first line of the usage is pinned exactly, whereas the version and the unknown option
  // texts must match whole.
  EXPECT_TRUE(usage.starts_with("Usage: vexlor [OPTION] [--] [FILE]\n")) << usage;
  EXPECT_NE(usage.find("--version"), std::string::npos);

  testing::internal::CaptureStdout();
  EXPECT_EQ(AnswerCommandLine({CommandLine::Action::kVersion, nullptr}), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string("vexlor ") + VEXLOR_TEST_VERSION + "\n");

  testing::internal::CaptureStderr();
  EXPECT_EQ(AnswerCommandLine({CommandLine::Action::kUnknownOption, "-x"}), kUsageExitCode);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "vexlor: unknown option '-x'\nTry 'vexlor --help'.\n");

  // For kRun the result is -1, which is neither the 0 of an answered request nor the usage error
  // code.
  EXPECT_EQ(AnswerCommandLine({CommandLine::Action::kRun, "data.bin"}), -1);
}

}  // namespace
