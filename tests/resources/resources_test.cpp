// The compiled-in resources: each found by type and id, with its exact size
// and the contents the main window relies on.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "pm/dos.h"
#include "pm/templates.h"
#include "pm/win.h"
#include "resources/iddef.h"
#include "resources/module_resources.h"
#include "tests/resources/resource_bytes.h"
#include "resources/pictures.h"

namespace {

// Checks the compiled-in resources against sizes, words and texts written out here, and the
// pictures against the functions that define their pixels. Most tests take a resource's bytes from
// Find and decode them by offset, so they assert the size or presence first and index afterwards.
// The menu and the string bundle have entries of varying length and are walked with a running
// offset that must end on the resource's last byte. The last test installs the table and reads the
// same resources back through the kernel calls.
struct SizeCase {
  USHORT type;
  USHORT id;
  size_t size;
};

TEST(ModuleResources, EveryResourceHasItsExactSize) {
  const SizeCase cases[] = {
      {RT_POINTER, 3, 288}, {RT_BITMAP, 110, 1616}, {RT_MENU, 3, 208},
      {RT_STRING, 1025, 138}, {RT_ACCELTABLE, 3, 28}, {RT_DLGINCLUDE, 1, 6},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " id " << c.id);
    // An absent resource fails here too, because Find returns an empty span of size 0 for it.
    EXPECT_EQ(Find(c.type, c.id).size(), c.size);
  }
}

// Find returns the first match, so a second entry with the same type and id would never be reached
// through it.
TEST(ModuleResources, EachTypeAndIdIsListedOnce) {
  const auto all = ModuleResources();
  for (size_t i = 0; i < all.size(); ++i) {
    for (size_t j = i + 1; j < all.size(); ++j) {
      EXPECT_FALSE(all[i].idType == all[j].idType && all[i].idName == all[j].idName) << i << " " << j;
    }
  }
}

// ---- Action bar ----------------------------------------------------------

struct Item {
  // 0 for an item on the bar, 1 for one in its pull-down.
  int depth;
  unsigned style, attribute, id;
  std::string text;
};

// Reads a menu template into a flat list of items, pull-down items one
// level deeper.  Text follows every item but a separator.
size_t ReadMenu(std::span<const BYTE> b, size_t at, int depth, std::vector<Item>* out) {
  const size_t start = at;
  // This size word covers the header, the items and any nested pull-down menus, which is why it
  // can be checked only after the loop.
  const unsigned cb = Word(b, at);
  EXPECT_EQ(Word(b, at + 2), MENU_TEMPLATE_VERSION);
  EXPECT_EQ(Word(b, at + 4), TEMPLATE_CODEPAGE);
  const unsigned count = Word(b, at + 6);
  at += 8;
  for (unsigned i = 0; i < count; ++i) {
    Item item{depth, Word(b, at), Word(b, at + 2), Word(b, at + 4), ""};
    at += 6;
    // A separator has no text bytes at all, not even a zero. For "~File", at offset 8, the text
    // starts at 14 and ends with its zero at 19, so its pull-down begins at 20.
    if ((item.style & MIS_SEPARATOR) == 0) {
      const char* text = reinterpret_cast<const char*>(b.data() + at);
      item.text = text;
      at += item.text.size() + 1;
    }
    // Stored before the recursion, so that a parent precedes its pull-down items as in the
    // expected table.
    out->push_back(item);
    // A pull-down lies directly behind its item. The returned offset is the first byte after it,
    // where the next item of this level starts.
    if (item.style & MIS_SUBMENU) at = ReadMenu(b, at, depth + 1, out);
  }
  EXPECT_EQ(at - start, cb) << "size word of the menu at " << start;
  return at;
}

TEST(ActionBar, HoldsTheItemsInOrderWithTheirStoredWords) {
  const auto menu = Find(RT_MENU, 3);
  ASSERT_FALSE(menu.empty());
  std::vector<Item> items;
  // Ending at the resource's size shows that nothing follows the outermost menu.
  EXPECT_EQ(ReadMenu(menu, 0, 0, &items), menu.size());
  const std::vector<Item> expected = {
      {0, 0x0011, 0, 10, "~File"},
      {1, 0x0001, 0, 11, "~Open...\tCtrl+O"},
      {1, 0x4001, 0, 31, "~Print File...\tCtrl+P"},
      {1, 0x0001, 0, 41, "~Set Preferences...\tCtrl+C"},
      {1, 0x0004, 0x4000, 0xFFFF, ""},
      {1, 0x0001, 0, 12, "A~bout Vexlor..."},
      {0, 0x0011, 0, 17, "E~xit"},
      {1, 0x0001, 0, 18, "E~xit Vexlor\tF3"},
      {1, 0x0001, 0, 20, "~Resume"},
      {0, 0x0280, 0, 42, "~Help"},
  };
  ASSERT_EQ(items.size(), expected.size());
  for (size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(items[i].depth, expected[i].depth);
    EXPECT_EQ(items[i].style, expected[i].style);
    EXPECT_EQ(items[i].attribute, expected[i].attribute);
    EXPECT_EQ(items[i].id, expected[i].id);
    EXPECT_EQ(items[i].text, expected[i].text);
  }
}

// ---- Accelerators ------------------------------------------------------------

TEST(Accelerators, FourKeysGiveTheirCommands) {
  const auto t = Find(RT_ACCELTABLE, 3);
  // Two header words and four entries of three words: 4 + 4 * 6 = 28.
  ASSERT_EQ(t.size(), 28u);
  EXPECT_EQ(Word(t, 0), 4u);
  EXPECT_EQ(Word(t, 2), TEMPLATE_CODEPAGE);
  // The commands 18, 11, 41 and 31 are the ids of the menu items that name these keys, so they
  // must change together with the menu.
  const ACCEL expected[] = {{0x0002, 0x22, 18}, {0x0011, 'o', 11}, {0x0011, 'c', 41}, {0x0011, 'p', 31}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Word(t, 4 + 6 * i), expected[i].fs);
    EXPECT_EQ(Word(t, 6 + 6 * i), expected[i].key);
    EXPECT_EQ(Word(t, 8 + 6 * i), expected[i].cmd);
  }
}

// ---- String table ----------------------------------------------------------

TEST(StringTable, BundleHoldsSixteenStringsFrom16384) {
  const auto b = Find(RT_STRING, IDS_BUNDLE);
  // A bundle's id is the first string's id / 16 + 1: 16384 / 16 + 1 = 1025.
  ASSERT_EQ(IDS_BUNDLE, 1025);
  ASSERT_FALSE(b.empty());
  EXPECT_EQ(Word(b, 0), TEMPLATE_CODEPAGE);
  // The seven empty strings are stored as well, each as a length byte and a zero.
  const char* expected[16] = {"Esc=Cancel", "F1=Help", "F5=Index", "F9=Keys", "Enter",
                              "Unable to get help index!", "Warning", "Vexlor Help",
                              "Unable to get help text!", "", "", "", "", "", "", ""};
  size_t at = 2;
  for (const char* text : expected) {
    SCOPED_TRACE(text);
    // The length byte counts the closing zero. "Esc=Cancel" at offset 2 stores 11, has its zero at
    // 13, and the next string starts at 14.
    const size_t length = b[at];
    // Stops at the first wrong length, since every later offset depends on it.
    ASSERT_EQ(length, std::strlen(text) + 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data() + at + 1)), text);
    EXPECT_EQ(b[at + length], 0);
    at += 1 + length;
  }
  EXPECT_EQ(at, b.size());
}

// ---- Pictures ------------------------------------------------------------------

struct PictureCase {
  USHORT type, id;
  char t0, t1;
  // The pointer's cy is 64 for a 32-row picture because its two masks are stacked. Sizes follow
  // from the rows: 32 + 64 * 4 = 288 and 32 + 99 * 16 = 1616.
  unsigned size, cx, cy, hotX, hotY;
};

TEST(Pictures, HeadersFollowTheBitmapFileLayout) {
  const PictureCase cases[] = {{RT_POINTER, 3, 'I', 'C', 288, 32, 64, 16, 16},
                               {RT_BITMAP, 110, 'B', 'M', 1616, 99, 99, 0, 0}};
  for (const PictureCase& c : cases) {
    SCOPED_TRACE(c.t0);
    const auto f = Find(c.type, c.id);
    ASSERT_EQ(f.size(), c.size);
    EXPECT_EQ(f[0], c.t0);
    EXPECT_EQ(f[1], c.t1);
    EXPECT_EQ(Long(f, 2), c.size);
    EXPECT_EQ(Word(f, 6), c.hotX);
    EXPECT_EQ(Word(f, 8), c.hotY);
    EXPECT_EQ(Long(f, 10), 32u);  // the rows start behind headers and colours
    // The length of the info header: 14 + 12 puts the colours at 26, and two colours of three
    // bytes end at 32.
    EXPECT_EQ(Long(f, 14), 12u);
    EXPECT_EQ(Word(f, 18), c.cx);
    EXPECT_EQ(Word(f, 20), c.cy);
    EXPECT_EQ(Word(f, 22), 1u);
    EXPECT_EQ(Word(f, 24), 1u);
    // Black is entry 0 and white entry 1, so a set bit in the bitmap means white.
    const BYTE colors[6] = {0, 0, 0, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(std::memcmp(f.data() + 26, colors, 6), 0);
  }
}

// Takes the row as stored, counted from the bottom of the picture. The leftmost pixel is the
// highest bit: x = 10 is in byte 1, shifted right by 5. Nothing is range-checked, so callers
// assert the size first.
bool Bit(std::span<const BYTE> f, unsigned rowBytes, unsigned row, unsigned x) {
  return (f[32 + row * rowBytes + x / 8] >> (7 - x % 8)) & 1;
}

TEST(Pictures, IconMasksMatchThePicture) {
  const auto f = Find(RT_POINTER, 3);
  ASSERT_EQ(f.size(), 288u);
  int opaque = 0;
  for (unsigned y = 0; y < 32; ++y) {
    for (unsigned x = 0; x < 32; ++x) {
      const IconPixel p = IconPicture(x, y);
      const unsigned row = 31 - y;  // bottom-up; the AND mask is rows 0-31
      EXPECT_EQ(Bit(f, 4, row, x), p == IconPixel::kTransparent) << x << "," << y;
      // The second mask follows in rows 32-63. Transparent sets only the first bit, white only the
      // second, and a pixel that is neither leaves both clear.
      EXPECT_EQ(Bit(f, 4, 32 + row, x), p == IconPixel::kWhite) << x << "," << y;
      opaque += p != IconPixel::kTransparent;
    }
  }
  // A picture, neither empty nor a filled square.
  EXPECT_GT(opaque, 300);
  // 1024 is 32 * 32, the count if no pixel were transparent.
  EXPECT_LT(opaque, 1024);
}

TEST(Pictures, BitmapRowsArePaddedTo16Bytes) {
  const auto f = Find(RT_BITMAP, 110);
  ASSERT_EQ(f.size(), 1616u);
  int white = 0;
  for (unsigned y = 0; y < 99; ++y) {
    // Rows are stored bottom-up: the picture's top line, y = 0, is row 98.
    const unsigned row = 98 - y;
    for (unsigned x = 0; x < 99; ++x) {
      EXPECT_EQ(Bit(f, 16, row, x), BitmapPictureWhite(x, y)) << x << "," << y;
      white += BitmapPictureWhite(x, y);
    }
    // 99 pixels need 13 bytes, and rows are padded to a multiple of 4, giving 16. The 29 bits left
    // over must be clear.
    for (unsigned x = 99; x < 128; ++x) EXPECT_FALSE(Bit(f, 16, row, x)) << "padding " << x;
  }
  EXPECT_GT(white, 99 * 99 / 3);
  EXPECT_LT(white, 99 * 99);
}

TEST(DlgInclude, NamesIddef) {
  const auto d = Find(RT_DLGINCLUDE, 1);
  // Five letters and the closing zero that the string constructor below relies on.
  ASSERT_EQ(d.size(), 6u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(d.data())), "IDDEF");
}

// The table reaches the kernel: DosGetResource finds each entry with its size.
TEST(ModuleResources, KernelFindsThemAfterInstalling) {
  // Has to come before the first DosGetResource, which looks in the installed table.
  InstallModuleResources();
  for (const RESOURCEENTRY& e : ModuleResources()) {
    SEL sel = 0;
    ASSERT_EQ(DosGetResource(0, e.idType, e.idName, &sel), NO_ERROR) << e.idType << "/" << e.idName;
    ULONG size = 0;
    ASSERT_EQ(DosSizeSeg(sel, &size), NO_ERROR);
    EXPECT_EQ(size, e.cbData);
    // MAKEP(sel, 0) points at the start of the resource's segment, so this compares the contents
    // and not just the size.
    EXPECT_EQ(std::memcmp(MAKEP(sel, 0), e.pbData, e.cbData), 0);
  }
}

}  // namespace
