// The colour record in the profile: loading with its edge cases, saving,
// and the fixed colour table.
#include "prefs/color_prefs.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "pm/gpi.h"
#include "pm/win.h"
#include "prefs/color_table.h"
#include "support/shell_handles.h"
#include "tests/fixtures/scratch_home.h"

namespace {

// Each test runs against a scratch home directory of its own, so it starts without a stored
// record. The loaded colours live in the global colorPrefs, which the tests share; SetUp fills it
// with sevens, a value no test here expects, so a field that a load leaves untouched shows up.
class ColorPrefsTest : public testing::Test {
 protected:
  void SetUp() override { colorPrefs = ColorPrefs{7, 7, 7, 7}; }  // whatever a previous run left
  void Store(const void* bytes, USHORT size) {
    ASSERT_TRUE(WinWriteProfileData(shell.hab, "Tarnix", "Preferences", bytes, size));
  }
  std::filesystem::path ProfileFile() const { return home_.config() / "vexlor" / "profile.ini"; }

  vexlor::testing::ScratchHome home_{"vexlor-prefs"};
};

void ExpectPrefs(const ColorPrefs& p, LONG background, LONG printable, LONG nonPrintable, LONG addresses) {
  EXPECT_EQ(p.background, background);
  EXPECT_EQ(p.printable, printable);
  EXPECT_EQ(p.nonPrintable, nonPrintable);
  EXPECT_EQ(p.addresses, addresses);
}

TEST_F(ColorPrefsTest, NoEntryGivesFalse) { EXPECT_FALSE(LoadColorPrefs()); }

TEST_F(ColorPrefsTest, SixteenBytesAreTakenWhole) {
  const ColorPrefs stored{3, 5, 14, 15};
  Store(&stored, 16);
  EXPECT_TRUE(LoadColorPrefs());
  ExpectPrefs(colorPrefs, 3, 5, 14, 15);
}

TEST_F(ColorPrefsTest, LargerEntriesAreIgnored) {
  BYTE bytes[17] = {2};
  Store(bytes, sizeof(bytes));
  EXPECT_FALSE(LoadColorPrefs());
}

TEST_F(ColorPrefsTest, ShorterEntryFillsTheLeadingFieldsOnly) {
  // Two LONGs are 8 bytes of the 16. The last two fields come out as 0, neither the 7 from SetUp
  // nor their defaults 4 and 9, so a load has to clear the record first.
  const LONG stored[2] = {2, 3};
  Store(stored, 8);
  EXPECT_TRUE(LoadColorPrefs());
  ExpectPrefs(colorPrefs, 2, 3, 0, 0);
}

TEST_F(ColorPrefsTest, EmptyEntryLeavesAllFieldsWhite) {
  // An entry of no bytes still counts as present, unlike a missing one, and each field is then 0,
  // the table position of White.
  Store("", 0);
  EXPECT_TRUE(LoadColorPrefs());
  ExpectPrefs(colorPrefs, 0, 0, 0, 0);
}

TEST_F(ColorPrefsTest, FieldsOutsideTheTableGetTheirDefaults) {
  // 16 is one past the last position and -1 lies below the first. 0x00010002 has a valid position,
  // 2, in its lower half, yet the whole value counts and the default 9 replaces it; TableColor, by
  // contrast, looks at the lower half alone.
  const ColorPrefs stored{16, -1, 3, 0x00010002};
  Store(&stored, 16);
  EXPECT_TRUE(LoadColorPrefs());
  ExpectPrefs(colorPrefs, 0, 1, 3, 9);
}

TEST_F(ColorPrefsTest, SaveWritesTheSixteenRawBytes) {
  colorPrefs = ColorPrefs{0x0F, 0x0A, 0x04, 0x09};
  SaveColorPrefs();
  USHORT size = 0;
  ASSERT_EQ(WinQueryProfileSize(shell.hab, "Tarnix", "Preferences", &size), 0);
  ASSERT_EQ(size, 16);
  BYTE bytes[16] = {};
  ASSERT_TRUE(WinQueryProfileData(shell.hab, "Tarnix", "Preferences", bytes, &size));
  // Each field is a 4-byte LONG with its lowest byte first, so 0x0A is stored as 0A 00 00 00.
  const BYTE expected[16] = {0x0F, 0, 0, 0, 0x0A, 0, 0, 0, 0x04, 0, 0, 0, 0x09, 0, 0, 0};
  EXPECT_EQ(std::memcmp(bytes, expected, 16), 0);
}

TEST_F(ColorPrefsTest, SaveOverwritesAnOversizedEntry) {
  // 20 bytes are more than a load accepts, so the load below succeeds only if the save replaced
  // the whole entry and not just its first 16 bytes.
  BYTE bytes[20] = {};
  Store(bytes, sizeof(bytes));
  colorPrefs = kDefaultColorPrefs;
  SaveColorPrefs();
  EXPECT_TRUE(LoadColorPrefs());
  ExpectPrefs(colorPrefs, 0, 1, 4, 9);
}

TEST_F(ColorPrefsTest, DamagedProfileFileNeverFails) {
  std::filesystem::create_directories(ProfileFile().parent_path());
  // The section header has no closing bracket and both quoted values lack their closing quote. The
  // stream is a temporary, closed at the end of the statement, so the text is in the file before
  // the load.
  std::ofstream(ProfileFile(), std::ios::binary) << "[Tarnix\n\x01\xff garbage = \"\\x\nPreferences=\"\\x01\n";
  EXPECT_FALSE(LoadColorPrefs());
  colorPrefs = kDefaultColorPrefs;
  SaveColorPrefs();  // and writing over it works
  EXPECT_TRUE(LoadColorPrefs());
  ExpectPrefs(colorPrefs, 0, 1, 4, 9);
}

// A profile that cannot be written: the write reports FALSE, what was
// there stays, and saving the colours stays silent.
TEST_F(ColorPrefsTest, FailedWriteReportsFalseAndLeavesTheProfile) {
  // The profile's place holds a directory: it cannot be read as a file.
  std::filesystem::create_directories(ProfileFile() / "keep");
  const BYTE record[16] = {1};
  EXPECT_FALSE(WinWriteProfileData(shell.hab, "Tarnix", "Preferences", record, sizeof record));
  EXPECT_FALSE(WinWriteProfileData(shell.hab, "Tarnix", "Preferences", nullptr, 0));  // delete the key
  colorPrefs = kDefaultColorPrefs;
  SaveColorPrefs();
  EXPECT_TRUE(std::filesystem::is_directory(ProfileFile() / "keep"));
  EXPECT_FALSE(LoadColorPrefs());
  // Its directory cannot be made: a file stands where it would be.
  std::filesystem::remove_all(home_.config() / "vexlor");
  std::ofstream(home_.config() / "vexlor") << "not a directory";
  EXPECT_FALSE(WinWriteProfileData(shell.hab, "Tarnix", "Preferences", record, sizeof record));
  SaveColorPrefs();
  std::ifstream in(home_.config() / "vexlor");
  std::string text;
  std::getline(in, text);
  EXPECT_EQ(text, "not a directory");
}

TEST(ColorTable, SixteenColoursInTheirOrder) {
  // The preferences store positions in this table, not colours, so a changed order would show
  // other colours for profiles already saved.
  const ColorTableEntry expected[16] = {
      {CLR_WHITE, "White"},        {CLR_BLACK, "Black"},         {CLR_BLUE, "Blue"},
      {CLR_DARKBLUE, "Dark Blue"}, {CLR_RED, "Red"},             {CLR_DARKRED, "Dark Red"},
      {CLR_PINK, "Pink"},          {CLR_DARKPINK, "Dark Pink"},  {CLR_GREEN, "Green"},
      {CLR_DARKGREEN, "Dark Green"}, {CLR_CYAN, "Cyan"},         {CLR_DARKCYAN, "Dark Cyan"},
      {CLR_PALEGRAY, "Pale Grey"}, {CLR_DARKGRAY, "Dark Grey"},  {CLR_YELLOW, "Yellow"},
      {CLR_BROWN, "Brown"},
  };
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(ColorTable[i].color, expected[i].color) << i;
    EXPECT_STREQ(ColorTable[i].name, expected[i].name) << i;
  }
}

TEST(ColorTable, LookupUsesTheLowerSixteenBits) {
  EXPECT_EQ(TableColor(9, 0), CLR_DARKGREEN);
  EXPECT_EQ(TableColor(0x00050004, 0), CLR_RED);  // position 4
  EXPECT_EQ(TableColor(16, 1), CLR_BLACK);        // outside: the fallback's colour
  EXPECT_EQ(TableColor(-1, 4), CLR_RED);
}

TEST(ColorPrefsRange, EachFieldAlone) {
  // 16 and -7 give way to the defaults of their own fields, 1 and 4, while 15 and 12 stay as they
  // are.
  const ColorPrefs in{15, 16, -7, 12};
  const ColorPrefs out = WithFieldsInRange(in);
  ExpectPrefs(out, 15, 1, 4, 12);
}

}  // namespace
