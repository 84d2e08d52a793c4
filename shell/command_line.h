// The command line: `vexlor [--help | --version] [--] [FILE]`.
#pragma once

// What the command line asks for.
struct CommandLine {
  enum class Action { kRun, kUsage, kVersion, kUnknownOption, kUnknownCharset, kMissingCompared };
  Action action = Action::kRun;
  // The file to show (kRun), or the option or character set not
  // understood; nullptr when none is named.
  const char* argument = nullptr;
  // "--charset NAME" (or "--charset=NAME"): the character column's set
  // for this run; nullptr without one.
  const char* charset = nullptr;
  // "--compare A B": A is the file shown (argument), B the file it is
  // compared with; nullptr without the option.
  const char* compared = nullptr;
};

// The argument that names the process's standard input as the file.
inline constexpr char kStandardInputArgument[] = "-";

// Reads the arguments after the program's name.  Options come before the
// file: "--help" (or "-h"), "--version", "--charset NAME", "--compare A B" (the two
// files, which end the arguments), and "--", which ends the options
// so that the next argument is the file whatever it looks like.  "-" alone
// (kStandardInputArgument), before or after "--", is standard input (a
// file named "-" is "./-").  The first file named is the one shown; the arguments
// after it are not looked at.
CommandLine ReadCommandLine(int argc, char** argv);

// Answers --help, --version or an unknown option on the standard streams
// and gives the process's exit code; -1 when the program is to run.
int AnswerCommandLine(const CommandLine& line);

// The exit code for an option that is not understood.
inline constexpr int kUsageExitCode = 64;
