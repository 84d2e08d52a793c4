// The table of allowed includes holds for the whole tree, and the check
// finds every kind of include that breaks it, with the file, the line and
// the edge.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/fixtures/named_cases.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/layering/include_table.h"

namespace {

using layering::CheckTree;
using layering::IncludeTable;
using layering::Violation;

// An unopened file leaves the result empty rather than failing here, so a caller that needs rows
// has to check for them.
std::string ReadTable() {
  std::ifstream in(std::string(VEXLOR_SOURCE_DIR) + "/cmake/layers.txt");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// One line per violation: {"low/a.cpp", 2, "low -> high"} becomes "low/a.cpp:2: low -> high", the
// form the expected lists below are written in.
std::string Describe(const Violation& v) { return v.file + ":" + std::to_string(v.line) + ": " + v.edge; }

TEST(IncludeTable, EveryIncludeOfTheTreeIsAnEdgeOfTheTable) {
  const IncludeTable table = IncludeTable::Parse(ReadTable());
  // With an empty table each include of the tree would be reported as coming from a folder without
  // a row; stopping here gives one message that names the cause.
  ASSERT_TRUE(table.uses.count("platform/win")) << "cmake/layers.txt is missing or has no rows";
  // The include check compares interface paths as text, and Faults does not look at them. A line
  // whose header was moved away would still forbid the folder's other headers to files outside it,
  // so the file is looked for here.
  for (const std::string& header : table.interfaces)
    EXPECT_TRUE(std::filesystem::is_regular_file(std::string(VEXLOR_SOURCE_DIR) + "/" + header))
        << "the interface " << header << " of cmake/layers.txt names no file";
  // ADD_FAILURE does not end the test, so one run lists all the violations, sorted by file and
  // then by line.
  for (const Violation& v : CheckTree(VEXLOR_SOURCE_DIR, table))
    ADD_FAILURE() << Describe(v) << ": not allowed by cmake/layers.txt";
}

// Works on the table's text alone. An empty table has no faults, so it is the row check in the
// test above that notices a missing file.
TEST(IncludeTable, TheTableNamesOnlyItsOwnRowsAndHasNoCycle) {
  for (const std::string& fault : IncludeTable::Parse(ReadTable()).Faults()) ADD_FAILURE() << fault;
}

// A small tree written to disk, the table it is checked against, and the violations expected of
// it.
struct TreeCase {
  std::string name;
  std::string table;
  std::vector<std::pair<std::string, std::string>> files;  // path, text
  // In CheckTree's order, files sorted by path and then by line, whatever the order of `files`; an
  // extra violation fails the case just as a missing one does.
  std::vector<std::string> found;                          // as Describe gives them
};

// GoogleTest finds this overload through the type's namespace and shows the case's name instead of
// the raw bytes of the struct.
void PrintTo(const TreeCase& c, std::ostream* os) { *os << c.name; }

class IncludeCheck : public ::testing::TestWithParam<TreeCase> {};

TEST_P(IncludeCheck, FindsWhatBreaksTheTable) {
  const TreeCase& c = GetParam();
  vexlor::testing::ScratchDir root("vexlor-layers");
  // CheckTree reads from disk, so the whole tree has to be written before it runs: an include
  // whose target is not there yet would be reported or resolved differently.
  for (const auto& [path, text] : c.files) root.Write(path, text);
  std::vector<std::string> found;
  for (const Violation& v : CheckTree(root.path(), IncludeTable::Parse(c.table))) found.push_back(Describe(v));
  EXPECT_EQ(found, c.found);
}

// "low" needs its row although it may include nothing else: without one its files would belong to
// no folder. Runs of spaces separate fields, so the columns may be aligned.
const std::string kTwoLayers = "# low, then high\nlow\nhigh      low\n";
// low/part has no row, so its files count as "low" and the edge low -> low is allowed; the
// interface line still keeps low/c.cpp from low/part/piece.h. Defined after kTwoLayers, which it
// copies when initialised.
const std::string kSealedPart = kTwoLayers + "checks   *\ninterface low/part/part.h\n";

// Paths are normalised before the edge is taken: from low/a.cpp, <low/../high/b.h> lands in
// high/b.h and gives low -> high, while <low/../low/a.h> stays in low. <low/../gone.h> reaches no
// file but begins with a tree folder, so it is reported; <sys/stat.h> does neither and is skipped.
// Without its CMakeCache.txt, build/low/x.cpp would be reported for having no row.
INSTANTIATE_TEST_SUITE_P(
    Trees, IncludeCheck,
    ::testing::Values(
        TreeCase{"AnIncludeDownIsAllowed", kTwoLayers,
                 {{"low/a.h", "#pragma once\n"}, {"high/b.cpp", "#include \"low/a.h\"\n#include <vector>\n"}},
                 {}},
        TreeCase{"AnIncludeUpGivesTheFileTheLineAndTheEdge", kTwoLayers,
                 {{"high/b.h", "#pragma once\n"}, {"low/a.cpp", "// a\n  #  include \"high/b.h\"\n"}},
                 {"low/a.cpp:2: low -> high"}},
        TreeCase{"ASubfolderBelongsToTheFolderThatHoldsIt", kTwoLayers,
                 {{"high/in/b.h", "#pragma once\n"},
                  {"high/in/c.cpp", "#include \"low/deep/a.h\"\n"},
                  {"low/deep/a.h", "#pragma once\n#include \"high/in/b.h\"\n"}},
                 {"low/deep/a.h:2: low -> high"}},
        TreeCase{"TheLongestRowThatHoldsAFileIsItsFolder", "outer\nouter/inner  outer\n",
                 {{"outer/inner/a.h", "#pragma once\n"}, {"outer/b.cpp", "#include \"outer/inner/a.h\"\n"}},
                 {"outer/b.cpp:1: outer -> outer/inner"}},
        TreeCase{"AnIncludeBesideTheFileIsOfItsFolder", kTwoLayers,
                 {{"low/a.h", "#pragma once\n"}, {"low/a.cpp", "#include \"a.h\"\n"}},
                 {}},
        TreeCase{"AnIncludeOfNoFileIsReported", kTwoLayers,
                 {{"high/b.cpp", "#include \"low/gone.h\"\n"}},
                 {"high/b.cpp:1: \"low/gone.h\" names no file of the tree"}},
        TreeCase{"AFolderWithoutARowIsReported", kTwoLayers,
                 {{"low/a.h", "#pragma once\n"}, {"other/c.cpp", "#include \"low/a.h\"\n"}},
                 {"other/c.cpp:1: the folder other has no row"}},
        TreeCase{"AStarRowMayIncludeEveryFolder", kTwoLayers + "checks   *\n",
                 {{"high/b.h", "#pragma once\n"}, {"checks/t.cpp", "#include \"high/b.h\"\n"}},
                 {}},
        TreeCase{"FromOutsideAFolderWithAnInterfaceOnlyTheInterfaceMayBeIncluded", kSealedPart,
                 {{"low/part/part.h", "#pragma once\n#include \"low/part/piece.h\"\n"},
                  {"low/part/piece.h", "#pragma once\n"},
                  {"high/b.cpp", "#include \"low/part/part.h\"\n#include \"low/part/piece.h\"\n"},
                  {"low/c.cpp", "#include \"low/part/piece.h\"\n"}},
                 {"high/b.cpp:2: high -> low/part/piece.h, past its folder's interface low/part/part.h",
                  "low/c.cpp:1: low -> low/part/piece.h, past its folder's interface low/part/part.h"}},
        TreeCase{"InsideTheFolderAndFromAStarRowEveryHeaderMayBeIncluded", kSealedPart,
                 {{"low/part/part.h", "#pragma once\n"},
                  {"low/part/piece.h", "#pragma once\n"},
                  {"low/part/deep/d.cpp", "#include \"low/part/piece.h\"\n"},
                  {"low/part/piece.cpp", "#include \"piece.h\"\n"},
                  {"checks/t.cpp", "#include \"low/part/piece.h\"\n"}},
                 {}},
        TreeCase{"AnAngleIncludeOfTheTreeIsAnEdgeToo", kTwoLayers,
                 {{"high/b.h", "#pragma once\n"}, {"low/a.cpp", "#include <vector>\n#include <high/b.h>\n"}},
                 {"low/a.cpp:2: low -> high"}},
        TreeCase{"APathThatClimbsOutOfTheFolderItNamesIsAnEdgeToWhereItLands", kTwoLayers,
                 {{"high/b.h", "#pragma once\n"},
                  {"low/a.h", "#pragma once\n"},
                  {"low/a.cpp",
                   "#include <low/../high/b.h>\n#include \"low/../high/b.h\"\n#include \"../high/b.h\"\n"
                   "#include <low/../low/a.h>\n"}},
                 {"low/a.cpp:1: low -> high", "low/a.cpp:2: low -> high", "low/a.cpp:3: low -> high"}},
        TreeCase{"AnAngleIncludeOfATreeFolderThatNamesNoFileIsReported", kTwoLayers,
                 {{"low/a.h", "#pragma once\n"}, {"high/b.cpp", "#include <low/gone.h>\n#include <low/../gone.h>\n"}},
                 {"high/b.cpp:1: <low/gone.h> names no file of the tree",
                  "high/b.cpp:2: <low/../gone.h> names no file of the tree"}},
        TreeCase{"AnAngleIncludeThroughThePlatformHeadersIsOfTheirFolder",
                 "platform/include\nlow      platform/include\nhigh     low\n",
                 {{"platform/include/pm/api.h", "#pragma once\n"},
                  {"low/a.cpp", "#include <pm/api.h>\n"},
                  {"high/b.cpp", "#include <pm/api.h>\n#include <sys/stat.h>\n#include <SDL2/SDL.h>\n"}},
                 {"high/b.cpp:1: high -> platform/include"}},
        TreeCase{"ABuildTreeIsLeftOut", kTwoLayers,
                 {{"high/b.h", "#pragma once\n"},
                  {"build/CMakeCache.txt", ""},
                  {"build/low/x.cpp", "#include \"high/b.h\"\n"}},
                 {}}),
    vexlor::testing::NameOfCase());

struct TableCase {
  std::string name;
  std::string table;
  // In the order Faults finds them: rows first, then "calls" lines, with the called names before
  // the caller, then cycles.
  std::vector<std::string> faults;
};

void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

class TableFaults : public ::testing::TestWithParam<TableCase> {};

TEST_P(TableFaults, AreFound) { EXPECT_EQ(IncludeTable::Parse(GetParam().table).Faults(), GetParam().faults); }

// The search starts from the folders in sorted order, so "a c", "b a", "c b" is walked a, c, b and
// back to a, giving "a -> c -> b -> a". Finished folders are not walked again, so the cycle is not
// repeated from b or c. In the first case c reaches a both directly and through b, which is no
// cycle, as a has left the path by then.
INSTANTIATE_TEST_SUITE_P(
    Tables, TableFaults,
    ::testing::Values(TableCase{"LayersWithoutACycle", "a\nb a\nc a b\nt *\n", {}},
                      TableCase{"ACycleOfTwo", "a b\nb a\n", {"cycle: a -> b -> a"}},
                      TableCase{"ACycleThroughThree", "a c\nb a\nc b\n", {"cycle: a -> c -> b -> a"}},
                      TableCase{"ANameWithoutARow", "a\nb a z\n", {"b names z, which has no row"}},
                      TableCase{"AnInterfaceLineIsNoRow", "a\ninterface a/b/b.h\n", {}},
                      TableCase{"ACallsLineIsNoRow", "p\na p\ncalls a p\n", {}},
                      TableCase{"ACallsLineOfRowsThatAreNot", "p\ncalls a q\n",
                                {"calls of a name q, which has no row", "calls name a, which has no row"}}),
    vexlor::testing::NameOfCase());

}  // namespace
