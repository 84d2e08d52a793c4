// CheckPathName's codes and its changes to the name, on a tree of drives.
#include "files/path_check.h"

#include <string>

#include "drive_tree.h"
#include "pm/dos.h"

namespace {

struct PathCase {
  const char* name;
  const char* after;  // the text CheckPathName leaves
  SHORT code;
};

class CheckPath : public DriveTree, public testing::WithParamInterface<PathCase> {};

TEST_P(CheckPath, CodeAndTrimmedName) {
  const PathCase& c = GetParam();
  std::string buf = c.name;
  EXPECT_EQ(CheckPathName(buf.data()), c.code);
  EXPECT_STREQ(buf.c_str(), c.after);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, CheckPath, testing::Values(
    PathCase{"  readme.txt  ", "readme.txt", 0},
    PathCase{"  README.TXT  ", "README.TXT", ERROR_FILE_NOT_FOUND},  // names keep their case
    PathCase{"Mixed.Case", "Mixed.Case", 0},
    PathCase{"c:\\readme.txt", "C:\\readme.txt", 0},                // only the drive letter is upper-cased
    PathCase{"d:readme.txt", "D:readme.txt", ERROR_FILE_NOT_FOUND},
    PathCase{"locked.txt", "locked.txt", 0},                         // read-only does not matter
    PathCase{".hidden", ".hidden", -1},
    PathCase{"pipe", "pipe", -1},                                    // neither file nor directory: system
    PathCase{"", "", -5},
    PathCase{"   ", "", -5},
    PathCase{"\t", "\t", ERROR_FILE_NOT_FOUND},                      // only blanks are trimmed
    PathCase{"C:", "C:", -4},
    PathCase{"c: ", "C:", -4},
    PathCase{"C:\\", "C:\\", -4},
    PathCase{"C:\\Tools", "C:\\Tools", -4},
    PathCase{"Tools/Data", "Tools/Data", -4},
    PathCase{"nosuch\\", "nosuch\\", -4},                          // a trailing separator: never asked
    PathCase{"nosuch/", "nosuch/", -4},
    PathCase{"readme.txt/ ", "readme.txt/", -4},
    PathCase{"nothing\\here.txt", "nothing\\here.txt", ERROR_PATH_NOT_FOUND}));
// clang-format on

TEST_F(DriveTree, CheckPathNameOnADriveThatIsNotReady) {
  std::string name = "e:\\file";
  const SHORT code = CheckPathName(name.data());
  EXPECT_EQ(name, "E:\\file");
  EXPECT_EQ(code, ERROR_NOT_READY);
}

}  // namespace
