// The Open File dialog's procedure on a tree of drives (C: and D: mapped to
// directories, E: not ready): the lists, the texts of the current place and
// the navigation by selections, on a headless window system.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "drive_tree.h"
#include "engine/file_window.h"
#include "engine/view_state.h"
#include "files/open_dlg.h"
#include "files/open_dump_file.h"
#include "files/open_file_lists.h"
#include "platform/testing/driver.h"
#include "pm/win.h"
#include "resources/iddef.h"
#include "resources/module_resources.h"

namespace {

// "f12" for ('f', 12).
std::string Numbered(char prefix, int n) {
  std::string name = std::to_string(n);
  name.insert(name.begin(), prefix);
  return name;
}

class OpenDialog : public DriveTree {
 protected:
  void SetUp() override {
    DriveTree::SetUp();
    InstallModuleResources();
    session_ = std::make_unique<driver::Session>();
  }
  void TearDown() override {
    if (dialog_ != NULLHANDLE) WinDestroyWindow(dialog_);
    session_.reset();
    DriveTree::TearDown();
  }

  // The dialog as WinDlgBox builds it, WM_INITDLG handled, without its loop.
  void Load() {
    dialog_ = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, OPEN_DLG, 0, IDD_OPEN, nullptr);
    ASSERT_NE(dialog_, NULLHANDLE);
    session_->PumpUntilIdle();
  }

  std::vector<std::string> Items(USHORT list) const {
    std::vector<std::string> items;
    const SHORT count = SHORT1FROMMR(WinSendDlgItemMsg(dialog_, list, LM_QUERYITEMCOUNT, nullptr, nullptr));
    for (SHORT i = 0; i < count; ++i) {
      char text[300] = {};
      WinSendDlgItemMsg(dialog_, list, LM_QUERYITEMTEXT, MPFROM2SHORT(static_cast<USHORT>(i), sizeof(text)), text);
      items.emplace_back(text);
    }
    return items;
  }
  SHORT Selection(USHORT list) const {
    return static_cast<SHORT>(SHORT1FROMMR(WinSendDlgItemMsg(dialog_, list, LM_QUERYSELECTION, nullptr, nullptr)));
  }
  // Selects the item with this text, as a click would; the list reports it.
  void Select(USHORT list, const std::string& text) {
    const auto items = Items(list);
    const auto at = std::find(items.begin(), items.end(), text);
    ASSERT_NE(at, items.end()) << text;
    WinSendDlgItemMsg(dialog_, list, LM_SELECTITEM, MPFROMSHORT(static_cast<USHORT>(at - items.begin())),
                      MPFROMSHORT(TRUE));
    session_->PumpUntilIdle();
  }
  // Double click or Enter on the list.
  void Enter(USHORT list) {
    WinSendMsg(dialog_, WM_CONTROL, MPFROM2SHORT(list, LN_ENTER), MPFROMHWND(WinWindowFromID(dialog_, list)));
    session_->PumpUntilIdle();
  }
  std::string Text(USHORT id) const {
    char text[300] = {};
    WinQueryWindowText(WinWindowFromID(dialog_, id), sizeof(text), text);
    return text;
  }
  static bool Has(const std::vector<std::string>& items, const std::string& text) {
    return std::find(items.begin(), items.end(), text) != items.end();
  }

  std::unique_ptr<driver::Session> session_;
  HWND dialog_ = NULLHANDLE;
};

TEST_F(OpenDialog, RootShowsDrivesDirectoriesAndFiles) {
  Load();
  EXPECT_EQ(Items(ID_OPEN_DRIVES), (std::vector<std::string>{"C:", "D:", "E:"}));
  EXPECT_EQ(Selection(ID_OPEN_DRIVES), LIT_NONE);
  EXPECT_EQ(Items(ID_OPEN_DIRS), (std::vector<std::string>{"Tools"}));  // no ".." at a root
  auto files = Items(ID_OPEN_FILES);
  std::sort(files.begin(), files.end());
  // Hidden files, read-only files and FIFOs are listed; directories are not.
  EXPECT_EQ(files, (std::vector<std::string>{".hidden", "Mixed.Case", "locked.txt", "pipe", "readme.txt"}));
  EXPECT_EQ(Text(ID_OPEN_CURDIR), "C:\\");
  EXPECT_EQ(Text(ID_OPEN_VOLUME), "(none)");
  EXPECT_EQ(Text(ID_OPEN_NAME), "");
  EXPECT_STREQ(dirListBase, "C:\\");
  EXPECT_STREQ(fileListBase, "C:\\");
}

TEST_F(OpenDialog, DirectoriesMoveSidewaysAndEnterGoesIn) {
  std::filesystem::create_directories(root_ / "c" / "Other" / "Deeper");
  File("c/Other/inside.bin");
  Load();
  Select(ID_OPEN_DIRS, "Tools");
  EXPECT_EQ(Text(ID_OPEN_CURDIR), "C:\\Tools");
  Select(ID_OPEN_DIRS, "Other");
  EXPECT_EQ(Text(ID_OPEN_CURDIR), "C:\\Other");  // beside Tools, not inside it
  EXPECT_TRUE(Has(Items(ID_OPEN_DIRS), "Tools"));  // the lists stay until Enter
  Enter(ID_OPEN_DIRS);
  const auto dirs = Items(ID_OPEN_DIRS);
  ASSERT_EQ(dirs.size(), 2u);
  EXPECT_EQ(dirs[0], "..");  // before every name
  EXPECT_EQ(dirs[1], "Deeper");
  EXPECT_EQ(Items(ID_OPEN_FILES), (std::vector<std::string>{"inside.bin"}));
  EXPECT_STREQ(dirListBase, "C:\\Other");
  // ".." leads back up.
  Select(ID_OPEN_DIRS, "..");
  EXPECT_EQ(Text(ID_OPEN_CURDIR), "C:\\");
}

TEST_F(OpenDialog, FileChoiceGoesBackToItsDirectoryAndFillsTheName) {
  Load();
  Select(ID_OPEN_DIRS, "Tools");
  Select(ID_OPEN_FILES, "readme.txt");
  EXPECT_EQ(Text(ID_OPEN_NAME), "readme.txt");
  EXPECT_EQ(Text(ID_OPEN_CURDIR), "C:\\");
  // A drive or directory choice empties the name again.
  Select(ID_OPEN_DRIVES, "C:");
  EXPECT_EQ(Text(ID_OPEN_NAME), "");
  // Leaving a list takes its selection away; the name field keeps its text.
  Select(ID_OPEN_FILES, "Mixed.Case");
  WinSendMsg(dialog_, WM_CONTROL, MPFROM2SHORT(ID_OPEN_FILES, LN_KILLFOCUS), nullptr);
  EXPECT_EQ(Selection(ID_OPEN_FILES), LIT_NONE);
  EXPECT_EQ(Text(ID_OPEN_NAME), "Mixed.Case");
}

// A directory click makes it current: a bare name typed then is opened
// there, although the lists still show the parent.
TEST_F(OpenDialog, TypedNameOpensInTheClickedDirectory) {
  File("c/Tools/tool.bin");
  Load();
  Select(ID_OPEN_DIRS, "Tools");
  WinSetDlgItemText(dialog_, ID_OPEN_NAME, "tool.bin");
  WinSendMsg(dialog_, WM_COMMAND, MPFROMSHORT(DID_OK), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
  EXPECT_TRUE(IsFileOpen());
  EXPECT_FALSE(Has(Items(ID_OPEN_FILES), "tool.bin"));
  CloseDumpFile();
}

TEST_F(OpenDialog, DriveThatIsNotReady) {
  Load();
  Select(ID_OPEN_DRIVES, "E:");
  EXPECT_EQ(Text(ID_OPEN_VOLUME), "(unknown)");
  EXPECT_EQ(Text(ID_OPEN_CURDIR), "E:");
  const auto filesBefore = Items(ID_OPEN_FILES);
  Enter(ID_OPEN_DRIVES);
  EXPECT_TRUE(Items(ID_OPEN_DIRS).empty());
  EXPECT_EQ(Items(ID_OPEN_FILES), filesBefore);  // the Files list stays
  EXPECT_STREQ(fileListBase, "E:");
  // An old file name now moves to E: and names a file there.
  Select(ID_OPEN_FILES, "readme.txt");
  EXPECT_EQ(Text(ID_OPEN_NAME), "readme.txt");
  EXPECT_EQ(Text(ID_OPEN_CURDIR), "E:");
  // Another drive brings everything back.
  Select(ID_OPEN_DRIVES, "C:");
  Enter(ID_OPEN_DRIVES);
  EXPECT_TRUE(Has(Items(ID_OPEN_DIRS), "Tools"));
  EXPECT_TRUE(Has(Items(ID_OPEN_FILES), "readme.txt"));
}

TEST_F(OpenDialog, LongAndUndecodableNamesAreListedWhole) {
  const std::string longName = std::string(200, 'n') + ".bin";
  const std::string latin1 = "caf\xE9.txt";    // not UTF-8
  const std::string broken = "\xFF\xFE\x80.b";  // not UTF-8 either
  for (const std::string& name : {longName, latin1, broken}) File("c/" + name);
  std::filesystem::create_directories(root_ / "c" / (std::string(100, 'd') + "\xE9"));
  Load();
  const auto files = Items(ID_OPEN_FILES);
  for (const std::string& name : {longName, latin1, broken}) EXPECT_TRUE(Has(files, name)) << name;
  EXPECT_TRUE(Has(Items(ID_OPEN_DIRS), std::string(100, 'd') + "\xE9"));
  // The whole long name reaches the name field, and Open opens it.
  Select(ID_OPEN_FILES, longName);
  EXPECT_EQ(Text(ID_OPEN_NAME), longName);
  WinSendMsg(dialog_, WM_COMMAND, MPFROMSHORT(DID_OK), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
  EXPECT_TRUE(IsFileOpen());
  CloseDumpFile();
  // Enter on an undecodable name opens it byte for byte.
  Select(ID_OPEN_FILES, latin1);
  Enter(ID_OPEN_FILES);
  EXPECT_TRUE(IsFileOpen());
  CloseDumpFile();
  // Typing is limited to 80 characters again after a directory choice.
  Select(ID_OPEN_DIRS, "Tools");
  WinSetFocus(HWND_DESKTOP, WinWindowFromID(dialog_, ID_OPEN_NAME));
  session_->Type(std::string(90, 'x'));
  session_->PumpUntilIdle();
  EXPECT_EQ(Text(ID_OPEN_NAME), std::string(80, 'x'));
}

TEST_F(OpenDialog, DirectoryThatVanishesWhileShown) {
  std::filesystem::create_directories(root_ / "c" / "Gone" / "Sub");
  File("c/Gone/file.bin");
  Load();
  Select(ID_OPEN_DIRS, "Gone");
  Enter(ID_OPEN_DIRS);
  ASSERT_TRUE(Has(Items(ID_OPEN_FILES), "file.bin"));
  std::filesystem::remove_all(root_ / "c" / "Gone");
  // Choosing from the lists of a directory that is gone, then refilling them.
  Select(ID_OPEN_DIRS, "Sub");
  Select(ID_OPEN_FILES, "file.bin");
  EXPECT_EQ(Text(ID_OPEN_NAME), "file.bin");
  Enter(ID_OPEN_DIRS);
  EXPECT_TRUE(Items(ID_OPEN_FILES).empty());
  // A directory that cannot be listed still offers the way out.
  EXPECT_EQ(Items(ID_OPEN_DIRS), (std::vector<std::string>{".."}));
  Select(ID_OPEN_DIRS, "..");
  Enter(ID_OPEN_DIRS);
  EXPECT_TRUE(Has(Items(ID_OPEN_DIRS), "Tools"));
  EXPECT_TRUE(Has(Items(ID_OPEN_FILES), "readme.txt"));
  EXPECT_EQ(Text(ID_OPEN_CURDIR), "C:\\");
}

TEST_F(OpenDialog, UnreadableDirectoryGivesEmptyLists) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every directory";
  std::filesystem::create_directories(root_ / "c" / "Closed");
  File("c/Closed/secret.bin");
  Load();
  std::filesystem::permissions(root_ / "c" / "Closed", std::filesystem::perms::owner_exec);
  Select(ID_OPEN_DIRS, "Closed");
  Enter(ID_OPEN_DIRS);
  EXPECT_TRUE(Items(ID_OPEN_FILES).empty());
  EXPECT_EQ(Items(ID_OPEN_DIRS), (std::vector<std::string>{".."}));
  std::filesystem::permissions(root_ / "c" / "Closed", std::filesystem::perms::owner_all);
}

TEST_F(OpenDialog, ManyEntriesAreAllListed) {
  std::filesystem::create_directories(root_ / "c" / "Many");
  const std::filesystem::path many = root_ / "c" / "Many";
  for (int i = 0; i < 3000; ++i) std::ofstream(many / Numbered('f', i)) << "data";
  for (int i = 0; i < 300; ++i) std::filesystem::create_directories(many / Numbered('d', i));
  Load();
  Select(ID_OPEN_DIRS, "Many");
  Enter(ID_OPEN_DIRS);
  EXPECT_EQ(Items(ID_OPEN_FILES).size(), 3000u);
  EXPECT_EQ(Items(ID_OPEN_DIRS).size(), 301u);  // with ".."
}

TEST_F(OpenDialog, AFullListSaysSoInItsLastLine) {
  // One file more than a list holds: the list shows the first names in
  // order and, as its last line, that it is cut.
  constexpr int kFiles = 32768;
  const std::filesystem::path many = root_ / "c" / "Full";
  std::filesystem::create_directories(many);
  std::vector<std::string> names;
  for (int i = 0; i < kFiles; ++i) {
    names.push_back(Numbered('f', i));
    std::ofstream(many / names.back());
  }
  std::sort(names.begin(), names.end());
  Load();
  Select(ID_OPEN_DIRS, "Full");
  Enter(ID_OPEN_DIRS);
  const auto files = Items(ID_OPEN_FILES);
  ASSERT_EQ(files.size(), 32767u);
  EXPECT_EQ(files.back(), kListCutNote);
  EXPECT_TRUE(std::equal(files.begin(), files.end() - 1, names.begin()));
  EXPECT_EQ(Items(ID_OPEN_DIRS), (std::vector<std::string>{".."}));
}

TEST_F(OpenDialog, ANameWithALineBreakIsListedWhole) {
  File("c/two\nlines.bin");
  Load();
  EXPECT_TRUE(Has(Items(ID_OPEN_FILES), "two\nlines.bin"));
  Select(ID_OPEN_FILES, "two\nlines.bin");
  Enter(ID_OPEN_FILES);
  EXPECT_TRUE(IsFileOpen());
  CloseDumpFile();
}

// Names that hold "\" or ":" (legal on the host) chosen from the lists are
// names of the listed directory: never split at the "\", never a drive,
// even where the split name or the drive exists too.
TEST_F(OpenDialog, ListedNamesWithSeparatorsAreNamesInTheirDirectory) {
  namespace fs = std::filesystem;
  const struct {
    std::string name;
    size_t lines;
  } files[] = {
      {"back\\slash.txt", 2}, {"x:colon.txt", 3},  {"d:readme.txt", 4},
      {" lead\\ing", 5},      {"trail:ing ", 6},   {"Tools\\Data", 7},
  };
  for (const auto& f : files) std::ofstream(root_ / "c" / f.name) << std::string(16 * f.lines, 'f');
  std::ofstream(root_ / "d" / "readme.txt") << "on drive d";
  fs::create_directories(root_ / "c" / "dir\\sep" / "sub");
  fs::create_directories(root_ / "c" / "dir" / "sep");
  fs::create_directories(root_ / "c" / "d:dir");
  std::ofstream(root_ / "c" / "dir\\sep" / "literal.bin") << std::string(16 * 8, 'l');
  std::ofstream(root_ / "c" / "dir" / "sep" / "parsed.bin") << "x";
  std::ofstream(root_ / "c" / "d:dir" / "colon.bin") << "x";
  Load();

  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    // Double click (Enter) on the item.
    Select(ID_OPEN_FILES, f.name);
    EXPECT_EQ(Text(ID_OPEN_NAME), f.name);
    Enter(ID_OPEN_FILES);
    ASSERT_TRUE(IsFileOpen());
    EXPECT_EQ(viewState.lineCount, f.lines);
    CloseDumpFile();
    // The item in the name field, then Open.
    Select(ID_OPEN_FILES, f.name);
    WinSendMsg(dialog_, WM_COMMAND, MPFROMSHORT(DID_OK), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
    ASSERT_TRUE(IsFileOpen());
    EXPECT_EQ(viewState.lineCount, f.lines);
    CloseDumpFile();
  }

  // A directory named "d:dir" is no drive.
  Select(ID_OPEN_DIRS, "d:dir");
  Enter(ID_OPEN_DIRS);
  EXPECT_EQ(Items(ID_OPEN_FILES), (std::vector<std::string>{"colon.bin"}));
  Select(ID_OPEN_DIRS, "..");
  Enter(ID_OPEN_DIRS);

  // "dir\sep" is entered as one name, not as "dir" then "sep".
  Select(ID_OPEN_DIRS, "dir\\sep");
  Enter(ID_OPEN_DIRS);
  EXPECT_EQ(Items(ID_OPEN_FILES), (std::vector<std::string>{"literal.bin"}));
  EXPECT_EQ(Items(ID_OPEN_DIRS), (std::vector<std::string>{"..", "sub"}));
  // From a directory chosen below it and from its parent, a file choice
  // goes back into "dir\sep" itself.
  for (const char* away : {"sub", ".."}) {
    SCOPED_TRACE(away);
    Select(ID_OPEN_DIRS, away);
    WinSendMsg(dialog_, WM_CONTROL, MPFROM2SHORT(ID_OPEN_FILES, LN_KILLFOCUS), nullptr);  // as a click elsewhere
    Select(ID_OPEN_FILES, "literal.bin");
    Enter(ID_OPEN_FILES);
    ASSERT_TRUE(IsFileOpen());
    EXPECT_EQ(viewState.lineCount, 8u);
    CloseDumpFile();
  }
  // Sideways from "sub" to ".." and back down lists "dir\sep" again.
  Select(ID_OPEN_DIRS, "sub");
  Select(ID_OPEN_DIRS, "..");
  Enter(ID_OPEN_DIRS);
  EXPECT_TRUE(Has(Items(ID_OPEN_DIRS), "dir\\sep"));
  EXPECT_TRUE(Has(Items(ID_OPEN_FILES), "back\\slash.txt"));
}

// The width the label's font gives text.
LONG LabelWidth(HWND label, const std::string& text) {
  const HPS hps = WinGetPS(label);
  RECTL box{0, 0, 0x7FFF, 0x7FFF};
  WinDrawText(hps, static_cast<SHORT>(text.size()), text.c_str(), &box, 0, 0, DT_LEFT | DT_TOP | DT_QUERYEXTENT);
  WinReleasePS(hps);
  return box.xRight - box.xLeft;
}

// The current directory is shown whole when it fits its label, else as
// "..." and its end, cut before a whole character, as long as fits.
TEST_F(OpenDialog, LongCurrentDirectoryShowsItsEnd) {
  const std::string accented = "r\xC3\xA9pertoire-\xC3\xA9t\xC3\xA9";  // UTF-8
  const struct {
    std::string below;  // below C:\, "/" between the parts
    bool whole;
  } cases[] = {
      {"Tools", true},
      {std::string(30, 'a') + "/" + std::string(30, 'b') + "/Deepest", false},
      {std::string(60, 'x') + "/" + accented + "/" + accented + accented, false},
      {std::string(200, 'p') + "/" + std::string(200, 'q') + "/end", false},  // past 76 characters
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.below);
    std::filesystem::create_directories(root_ / "c" / c.below);
    std::filesystem::current_path(root_ / "c" / c.below);
    vexlor::kernel::ReinitialiseDriveState();
    Load();
    std::string full = "C:\\" + c.below;
    for (char& ch : full) if (ch == '/') ch = '\\';
    const HWND label = WinWindowFromID(dialog_, ID_OPEN_CURDIR);
    RECTL room{};
    WinQueryWindowRect(label, &room);
    const std::string shown = Text(ID_OPEN_CURDIR);
    EXPECT_LE(LabelWidth(label, shown), room.xRight - room.xLeft);
    if (c.whole) {
      EXPECT_EQ(shown, full);
    } else {
      ASSERT_TRUE(shown.starts_with("...")) << shown;
      const std::string end = shown.substr(3);
      EXPECT_TRUE(full.ends_with(end)) << shown;
      EXPECT_NE(static_cast<unsigned char>(end[0]) & 0xC0, 0x80) << "cut inside a character";
      // One more character of the directory would not fit.
      const size_t at = full.size() - end.size();
      size_t earlier = at - 1;
      while (earlier > 0 && (static_cast<unsigned char>(full[earlier]) & 0xC0) == 0x80) --earlier;
      EXPECT_GT(LabelWidth(label, "..." + full.substr(earlier)), room.xRight - room.xLeft);
    }
    WinDestroyWindow(dialog_);
    dialog_ = NULLHANDLE;
  }
}

}  // namespace
