// The developers' trace: VEXLOR_TRACE turns channels on by name, and a
// program started with it writes one line per message, host event or
// kernel call of those channels to stderr, and nothing without it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/common/trace.h"
#include "tests/fixtures/named_cases.h"

namespace {

using common::trace::kDisplay;
using common::trace::kKernel;
using common::trace::kMessages;
using common::trace::ParseChannels;

struct SpecCase {
  std::string name;
  const char* spec;
  unsigned channels;
};

// GoogleTest finds this by argument lookup and prints the case's name in place of the struct's raw
// bytes.
void PrintTo(const SpecCase& c, std::ostream* os) { *os << c.name; }

class TraceChannels : public ::testing::TestWithParam<SpecCase> {};

TEST_P(TraceChannels, AreTurnedOnByName) { EXPECT_EQ(ParseChannels(GetParam().spec), GetParam().channels); }

// Channels are bits that are combined, so the order of names does not matter. In the last case
// "message" and "all" match no channel and the empty name between the commas is skipped, which
// leaves kKernel alone.
INSTANTIATE_TEST_SUITE_P(Specs, TraceChannels,
                         ::testing::Values(SpecCase{"Unset", nullptr, 0u}, SpecCase{"Empty", "", 0u},
                                           SpecCase{"Messages", "messages", kMessages},
                                           SpecCase{"Display", "display", kDisplay},
                                           SpecCase{"Kernel", "kernel", kKernel},
                                           SpecCase{"AllThree", "kernel,messages,display",
                                                    kMessages | kDisplay | kKernel},
                                           SpecCase{"UnknownNamesTurnOnNothing", "message,all,,kernel", kKernel}),
                         vexlor::testing::NameOfCase());

// The lines the probe writes to stderr with VEXLOR_TRACE set to `spec`
// (unset when null), its standard output thrown away.
std::vector<std::string> ProbeTrace(const char* spec) {
  // The spec goes to the shell in single quotes, so it must not contain one itself. For null, env
  // -u also removes a value inherited from the environment the tests run in.
  std::string command = spec != nullptr ? "VEXLOR_TRACE='" + std::string(spec) + "' " : "env -u VEXLOR_TRACE ";
  // The order of the redirections matters: stderr is first joined to the pipe, then stdout alone
  // is sent away. The other way round both would be lost.
  command += std::string(VEXLOR_BINARY_DIR) + "/tests/trace_probe 2>&1 >/dev/null";
  std::vector<std::string> lines;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return lines;
  std::string line;
  // The character is held in an int so that EOF stays distinct from a 0xFF byte.
  for (int c; (c = std::fgetc(pipe)) != EOF;) {
    if (c != '\n') {
      line.push_back(static_cast<char>(c));
      continue;
    }
    lines.push_back(line);
    line.clear();
  }
  // Waits for the probe to end; a nonzero status fails the test, though the lines read so far are
  // still returned.
  EXPECT_EQ(::pclose(pipe), 0) << command;
  return lines;
}

size_t CountWith(const std::vector<std::string>& lines, const std::string& part) {
  size_t n = 0;
  // Adds one for a line that contains the part, however often it occurs there.
  for (const std::string& line : lines) n += line.find(part) != std::string::npos;
  return n;
}

TEST(Trace, IsSilentWhenVexlorTraceIsUnset) { EXPECT_EQ(ProbeTrace(nullptr), std::vector<std::string>{}); }

TEST(Trace, MessagesGiveTheWindowClassPublishedNameParametersAndResult) {
  const std::vector<std::string> lines = ProbeTrace("messages");
  EXPECT_EQ(CountWith(lines, " TraceProbe WM_COMMAND mp1=0x7 mp2=0x0 -> 0x2A"), 1u);
  EXPECT_GT(CountWith(lines, "vexlor messages: hwnd=0x"), 1u) << "WM_CREATE and the rest as well";
  EXPECT_EQ(CountWith(lines, "vexlor display:"), 0u);
  EXPECT_EQ(CountWith(lines, "vexlor kernel:"), 0u);
  // Searching backwards from position 0 can match only at the start, so the result 0 means that
  // the line begins with the prefix.
  for (const std::string& line : lines) EXPECT_EQ(line.rfind("vexlor messages: ", 0), 0u) << line;
}

TEST(Trace, DisplayAndKernelTogetherGiveHostEventsAndKernelCalls) {
  const std::vector<std::string> lines = ProbeTrace("display,kernel");
  EXPECT_EQ(CountWith(lines, "vexlor display: Text window="), 1u);
  EXPECT_EQ(CountWith(lines, "text=\"q\""), 1u);
  // One typed character gives a single Text event but two Key events.
  EXPECT_EQ(CountWith(lines, "vexlor display: Key window="), 2u) << "down and up";
  EXPECT_EQ(CountWith(lines, "vexlor kernel: DosQCurDisk(0x"), 1u);
  // Compares two counts instead of naming a number, so the test does not depend on how many kernel
  // calls the probe makes.
  EXPECT_EQ(CountWith(lines, ") -> 0"), CountWith(lines, "vexlor kernel:"));
  EXPECT_EQ(CountWith(lines, "vexlor messages:"), 0u);
}

}  // namespace
