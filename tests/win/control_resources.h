// Resource bytes for the control tests, in the layouts of pm/templates.h:
// menu templates, accelerator tables, string bundles and icons, and a small
// module table handed to the kernel with PlatformSetModuleResources.
#pragma once

#include <string>
#include <vector>

#include "pm/os2.h"
#include "pm/templates.h"

namespace testres {

using Bytes = std::vector<BYTE>;

// Low byte first, whatever the byte order of the host: 0x4001 becomes 01 40.
inline void PutWord(Bytes& out, USHORT w) {
  out.push_back(static_cast<BYTE>(w & 0xFF));
  out.push_back(static_cast<BYTE>(w >> 8));
}

inline void PutLong(Bytes& out, ULONG l) {
  PutWord(out, static_cast<USHORT>(l & 0xFFFF));
  PutWord(out, static_cast<USHORT>(l >> 16));
}

struct Item {
  USHORT style = MIS_TEXT;
  USHORT attribute = 0;
  USHORT id = 0;
  std::string text;
  std::vector<Item> submenu;
};

// Builds the body first because the header needs its length, and calls itself for submenus. A
// nested template has its own header and sits directly after its parent item's text, before the
// next sibling.
inline Bytes MenuBytes(const std::vector<Item>& items) {
  Bytes body;
  for (const Item& item : items) {
    const USHORT style = static_cast<USHORT>(item.style | (item.submenu.empty() ? 0 : MIS_SUBMENU));
    PutWord(body, style);
    PutWord(body, item.attribute);
    PutWord(body, item.id);
    // An item without MIS_TEXT still gets its text when no other kind is set, as ~Help does; a
    // separator gets not even the terminating zero.
    if ((style & MIS_TEXT) || (style & (MIS_SEPARATOR | MIS_BITMAP | MIS_OWNERDRAW)) == 0) {
      body.insert(body.end(), item.text.begin(), item.text.end());
      body.push_back(0);
    }
    if (!item.submenu.empty()) {
      const Bytes sub = MenuBytes(item.submenu);
      body.insert(body.end(), sub.begin(), sub.end());
    }
  }
  Bytes out;
  // The length includes the four header words, so a menu without items says 8, and it must fit 16
  // bits. The item count below covers this level only.
  PutWord(out, static_cast<USHORT>(8 + body.size()));
  PutWord(out, MENU_TEMPLATE_VERSION);
  PutWord(out, TEMPLATE_CODEPAGE);
  PutWord(out, static_cast<USHORT>(items.size()));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

// Two header words, then three words an entry: the four test accelerators take 4 + 4 * 6 = 28
// bytes.
inline Bytes AccelBytes(const std::vector<ACCEL>& entries) {
  Bytes out;
  PutWord(out, static_cast<USHORT>(entries.size()));
  PutWord(out, TEMPLATE_CODEPAGE);
  for (const ACCEL& a : entries) {
    PutWord(out, a.fs);
    PutWord(out, a.key);
    PutWord(out, a.cmd);
  }
  return out;
}

inline Bytes StringBundle(const std::vector<std::string>& texts) {
  Bytes out;
  PutWord(out, TEMPLATE_CODEPAGE);
  // Writes 16 strings whatever is passed: missing ones are empty and those past the sixteenth are
  // left out.
  for (size_t i = 0; i < 16; ++i) {
    const std::string text = i < texts.size() ? texts[i] : std::string();
    // The length counts the terminating zero, so an empty string is 1, 0. Being one byte, it
    // allows texts of up to 254 characters.
    out.push_back(static_cast<BYTE>(text.size() + 1));
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
  }
  return out;
}

// A size x size two-colour icon: `opaque(x, y)` (y from the top) tells the
// pixels that show, in white on a transparent ground.
template <class Opaque>
Bytes IconBytes(int size, Opaque opaque) {
  // Rows are padded to whole 32-bit units: 32 pixels take 4 bytes, 33 take 8.
  const int stride = (size + 31) / 32 * 4;
  Bytes out;
  out.push_back('I');
  out.push_back('C');
  const ULONG offBits = 14 + 12 + 6;
  PutLong(out, offBits + static_cast<ULONG>(stride * size * 2));
  PutWord(out, static_cast<USHORT>(size / 2));
  PutWord(out, static_cast<USHORT>(size / 2));
  PutLong(out, offBits);
  PutLong(out, 12);
  PutWord(out, static_cast<USHORT>(size));
  // Twice the height, as both masks are stacked in one bitmap.
  PutWord(out, static_cast<USHORT>(size * 2));
  PutWord(out, 1);
  PutWord(out, 1);
  const BYTE palette[6] = {0, 0, 0, 0xFF, 0xFF, 0xFF};
  out.insert(out.end(), palette, palette + 6);
  for (int mask = 0; mask < 2; ++mask) {  // the AND mask, then the XOR mask
    for (int row = 0; row < size; ++row) {
      // Rows are stored from the bottom up, so the first one written is the lowest.
      const int y = size - 1 - row;
      Bytes line(static_cast<size_t>(stride), 0);
      for (int x = 0; x < size; ++x) {
        const bool shows = opaque(x, y);
        // AND 1 with XOR 0 keeps the ground; AND 0 with XOR 1 gives white.
        const bool bit = mask == 0 ? !shows : shows;
        // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
        if (bit) line[static_cast<size_t>(x / 8)] |= static_cast<BYTE>(0x80 >> (x % 8));
      }
      out.insert(out.end(), line.begin(), line.end());
    }
  }
  return out;
}

// Resource bytes by type and id, installed as the module's resources for
// as long as the table lives.
class ModuleTable {
 public:
  void Add(USHORT type, USHORT id, Bytes bytes) { data_.push_back({type, id, std::move(bytes)}); }
  void Install() {
    entries_.clear();
    for (const Data& d : data_) {
      // Points into the bytes owned by data_, which is why the loop takes a reference. Resources
      // added later are not listed until Install runs again.
      entries_.push_back({d.type, d.id, d.bytes.data(), static_cast<ULONG>(d.bytes.size())});
    }
    PlatformSetModuleResources(entries_.data(), static_cast<ULONG>(entries_.size()));
  }
  // Runs before the members are destroyed, so the table is withdrawn while its bytes still exist.
  ~ModuleTable() { PlatformSetModuleResources(nullptr, 0); }

 private:
  struct Data {
    USHORT type;
    USHORT id;
    Bytes bytes;
  };
  std::vector<Data> data_;
  std::vector<RESOURCEENTRY> entries_;
};

// The action bar of the tests: the program's own shape.
inline std::vector<Item> TestActionBar() {
  // The ids 11, 31, 41 and 18 are also the commands in TestAccelerators; change them together.
  return {
      {MIS_TEXT, 0, 10, "~File",
       {{MIS_TEXT, 0, 11, "~Open...\tCtrl+O", {}},
        {0x4001, 0, 31, "~Print File...\tCtrl+P", {}},
        {MIS_TEXT, 0, 41, "~Set Preferences...\tCtrl+C", {}},
        {MIS_SEPARATOR, MIA_DISABLED, 0xFFFF, "", {}},
        {MIS_TEXT, 0, 12, "A~bout...", {}}}},
      {MIS_TEXT, 0, 17, "E~xit", {{MIS_TEXT, 0, 18, "E~xit\tF3", {}}, {MIS_TEXT, 0, 20, "~Resume", {}}}},
      {MIS_HELP | MIS_BUTTONSEPARATOR, 0, 42, "~Help", {}},
  };
}

inline std::vector<ACCEL> TestAccelerators() {
  return {{AF_VIRTUALKEY, VK_F3, 18},
          {AF_CHAR | AF_CONTROL, 'o', 11},
          {AF_CHAR | AF_CONTROL, 'c', 41},
          {AF_CHAR | AF_CONTROL, 'p', 31}};
}

}  // namespace testres
