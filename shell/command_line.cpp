/*
 * Turns the arguments into a CommandLine and answers those that open no window. ReadCommandLine
 * goes through argv once from the left; only --charset lets it go on, while a file, "--",
 * --compare, a request or an error ends it. AnswerCommandLine then prints what the action calls
 * for and gives the exit code, or -1 for kRun. The result's strings point into argv and are not
 * copied, so argv must outlive it.
 */
#include "shell/command_line.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "engine/charsets.h"

namespace {

constexpr char kUsage[] =
    "Usage: vexlor [OPTION] [--] [FILE]\n"
    "Shows FILE as a hexadecimal dump in a window; without FILE the window\n"
    "opens empty (File > Open, Ctrl+O, chooses a file).  FILE \"-\" is the\n"
    "standard input: `command | vexlor -` shows what the command writes as\n"
    "it arrives (a pipe or FIFO named as FILE too).\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the version and exit\n"
    "      --charset NAME\n"
    "                 show the character column in NAME: ascii (the dump's\n"
    "                 own), latin1, cp1252, cp437, cp037, cp1047, utf-8,\n"
    "                 utf-16le or utf-16be\n"
    "      --compare A B\n"
    "                 show A and B side by side, the bytes that differ in a\n"
    "                 colour of their own (F6, Shift+F6: the next, previous\n"
    "                 difference)\n"
    "      --         end of options: the next argument is the file, even\n"
    "                 when it begins with \"-\"\n"
    "\n"
    "In the window F1 shows the help; F3 ends the program.\n";

// A lone "-" has size 1 and so is not an option: it goes on as the name for standard input.
bool IsOption(std::string_view argument) { return argument.size() > 1 && argument.front() == '-'; }

}  // namespace

CommandLine ReadCommandLine(int argc, char** argv) {
  CommandLine line;
  for (int i = 1; i < argc && argv[i] != nullptr; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--") {
      // With nothing after "--", argument stays nullptr; a --charset read before it is kept.
      if (i + 1 < argc) line.argument = argv[i + 1];
      return line;
    }
    if (!IsOption(argument)) {
      line.argument = argv[i];
      return line;
    }
    if (argument == "--help" || argument == "-h") return {CommandLine::Action::kUsage, nullptr};
    if (argument == "--version") return {CommandLine::Action::kVersion, nullptr};
    if (argument == "--charset" || argument.starts_with("--charset=")) {
      // In the separate form ++i steps over the name, or the loop would take it for the file.
      // "--charset=cp437" is entered 10 characters in, at "cp437". A --charset that comes last
      // gives nullptr.
      const char* name = argument == "--charset" ? (i + 1 < argc ? argv[++i] : nullptr) : argv[i] + std::strlen("--charset=");
      if (name == nullptr || !CharsetOfName(name)) return {CommandLine::Action::kUnknownCharset, name, nullptr};
      line.charset = name;
      continue;
    }
    if (argument == "--compare") {
      // For `vexlor --compare A B` argc is 4 and i is 1, so i + 2 = 3 is still in range. The two
      // names are taken as they stand, even when they begin with "-".
      if (i + 2 >= argc || argv[i + 1] == nullptr || argv[i + 2] == nullptr) {
        return {CommandLine::Action::kMissingCompared, argv[i], nullptr};
      }
      line.argument = argv[i + 1];
      line.compared = argv[i + 2];
      return line;
    }
    return {CommandLine::Action::kUnknownOption, argv[i]};
  }
  return line;
}

// Text that was asked for goes to stdout with exit code 0, complaints to stderr with
// kUsageExitCode.
int AnswerCommandLine(const CommandLine& line) {
  switch (line.action) {
    case CommandLine::Action::kRun:
      return -1;
    case CommandLine::Action::kUsage:
      std::fputs(kUsage, stdout);
      return 0;
    case CommandLine::Action::kVersion:
      std::printf("vexlor %s\n", VEXLOR_VERSION);
      return 0;
    case CommandLine::Action::kUnknownOption:
      std::fprintf(stderr, "vexlor: unknown option '%s'\nTry 'vexlor --help'.\n", line.argument);
      return kUsageExitCode;
    case CommandLine::Action::kMissingCompared:
      std::fprintf(stderr, "vexlor: '--compare' needs two files: --compare A B\nTry 'vexlor --help'.\n");
      return kUsageExitCode;
    case CommandLine::Action::kUnknownCharset:
      // The argument is nullptr when --charset had no name after it, and %s must not be given a
      // null pointer.
      std::fprintf(stderr, "vexlor: unknown character set '%s'; known: %s\n",
                   line.argument != nullptr ? line.argument : "", CharsetNameList().c_str());
      return kUsageExitCode;
  }
  return -1;
}
