// The command line: options before the file, "--" ending them, the first
// file the one shown; and the answers --help and --version print.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shell/command_line.h"

namespace {

// Builds argument vectors like those a process is started with, passes them to ReadCommandLine and
// checks the action and argument that come back, then checks the text and exit code
// AnswerCommandLine gives for each action. Read holds the strings and the pointer array in statics
// so that a result's argument may still point at them after it returns. Each call replaces both,
// so a result has to be examined before the next Read.
CommandLine Read(std::vector<std::string> args) {
  static std::vector<std::string> kept;  // argv points into it while the case runs
  kept = std::move(args);
  kept.insert(kept.begin(), "vexlor");
  static std::vector<char*> argv;
  argv.clear();
  // The pointers are taken only after the insert above, because inserting moves the strings and
  // short ones keep their characters inside the string object.
  for (std::string& a : kept) argv.push_back(a.data());
  // argv ends with a null pointer as in main, and the count passed below leaves it out.
  argv.push_back(nullptr);
  return ReadCommandLine(static_cast<int>(kept.size()), argv.data());
}

TEST(CommandLine, OptionsEndAtTheFirstFileOrAtTheDoubleDash) {
  using A = CommandLine::Action;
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
    // The trace shows the joined arguments, so a failing row can be told from the others.
    std::string shown;
    for (const std::string& a : c.args) shown += a + " ";
    SCOPED_TRACE(shown);
    const CommandLine line = Read(c.args);
    EXPECT_EQ(line.action, c.action);
    if (c.argument == nullptr) {
      EXPECT_EQ(line.argument, nullptr);
    } else {
      ASSERT_NE(line.argument, nullptr);
      EXPECT_STREQ(line.argument, c.argument);
    }
  }
}

TEST(CommandLine, AnswersAndExitCodes) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(AnswerCommandLine({CommandLine::Action::kUsage, nullptr}), 0);
  const std::string usage = testing::internal::GetCapturedStdout();
  EXPECT_TRUE(usage.starts_with("Usage: vexlor [OPTION] [--] [FILE]\n")) << usage;
  EXPECT_NE(usage.find("--version"), std::string::npos);

  testing::internal::CaptureStdout();
  EXPECT_EQ(AnswerCommandLine({CommandLine::Action::kVersion, nullptr}), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string("vexlor ") + VEXLOR_TEST_VERSION + "\n");

  testing::internal::CaptureStderr();
  EXPECT_EQ(AnswerCommandLine({CommandLine::Action::kUnknownOption, "-x"}), kUsageExitCode);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "vexlor: unknown option '-x'\nTry 'vexlor --help'.\n");

  // A run request has nothing to answer: -1 differs from the 0 that help and version give.
  EXPECT_EQ(AnswerCommandLine({CommandLine::Action::kRun, "data.bin"}), -1);
}

}  // namespace
