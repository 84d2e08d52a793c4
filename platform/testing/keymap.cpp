/*
 * Translates characters and virtual keys into the scan code, character and Shift state that a key
 * event carries. Two constant tables hold the US layout, one searched by character and one by VK_
 * value. Both lookups are linear, take the first match and always return a KeyInfo, with scan code
 * 0 for a key they do not know.
 */
#include "platform/testing/keymap.h"

#include <cstring>

#include "pm/win.h"

namespace driver {

namespace {

// Set-1 scan codes of a US keyboard, by the unshifted character.
struct CharKey {
  char base;
  char shifted;
  uint8_t scan;
};
// Space has the same character in both columns, so the order of the tests in KeyForChar decides
// that it needs no Shift.
constexpr CharKey kCharKeys[] = {
    {'1', '!', 0x02}, {'2', '@', 0x03}, {'3', '#', 0x04}, {'4', '$', 0x05}, {'5', '%', 0x06},
    {'6', '^', 0x07}, {'7', '&', 0x08}, {'8', '*', 0x09}, {'9', '(', 0x0A}, {'0', ')', 0x0B},
    {'-', '_', 0x0C}, {'=', '+', 0x0D}, {'q', 'Q', 0x10}, {'w', 'W', 0x11}, {'e', 'E', 0x12},
    {'r', 'R', 0x13}, {'t', 'T', 0x14}, {'y', 'Y', 0x15}, {'u', 'U', 0x16}, {'i', 'I', 0x17},
    {'o', 'O', 0x18}, {'p', 'P', 0x19}, {'[', '{', 0x1A}, {']', '}', 0x1B}, {'a', 'A', 0x1E},
    {'s', 'S', 0x1F}, {'d', 'D', 0x20}, {'f', 'F', 0x21}, {'g', 'G', 0x22}, {'h', 'H', 0x23},
    {'j', 'J', 0x24}, {'k', 'K', 0x25}, {'l', 'L', 0x26}, {';', ':', 0x27}, {'\'', '"', 0x28},
    {'`', '~', 0x29}, {'\\', '|', 0x2B}, {'z', 'Z', 0x2C}, {'x', 'X', 0x2D}, {'c', 'C', 0x2E},
    {'v', 'V', 0x2F}, {'b', 'B', 0x30}, {'n', 'N', 0x31}, {'m', 'M', 0x32}, {',', '<', 0x33},
    {'.', '>', 0x34}, {'/', '?', 0x35}, {' ', ' ', 0x39},
};

struct VirtualKey {
  USHORT vk;
  uint8_t scan;
  uint8_t character;
};
// Scan codes may repeat, as for Tab and Backtab, because the search goes by vk. A character of 0
// marks a key that gives none.
constexpr VirtualKey kVirtualKeys[] = {
    {VK_ESC, 0x01, 0x1B},     {VK_BACKSPACE, 0x0E, 0x08}, {VK_TAB, 0x0F, 0x09},   {VK_BACKTAB, 0x0F, 0},
    {VK_NEWLINE, 0x1C, 0x0D}, {VK_ENTER, 0x1C, 0x0D},     {VK_CTRL, 0x1D, 0},     {VK_SHIFT, 0x2A, 0},
    {VK_ALT, 0x38, 0},        {VK_SPACE, 0x39, ' '},      {VK_CAPSLOCK, 0x3A, 0}, {VK_F1, 0x3B, 0},
    {VK_F2, 0x3C, 0},         {VK_F3, 0x3D, 0},           {VK_F4, 0x3E, 0},       {VK_F5, 0x3F, 0},
    {VK_F6, 0x40, 0},         {VK_F7, 0x41, 0},           {VK_F8, 0x42, 0},       {VK_F9, 0x43, 0},
    {VK_F10, 0x44, 0},        {VK_NUMLOCK, 0x45, 0},      {VK_SCRLLOCK, 0x46, 0}, {VK_HOME, 0x47, 0},
    {VK_UP, 0x48, 0},         {VK_PAGEUP, 0x49, 0},       {VK_LEFT, 0x4B, 0},     {VK_RIGHT, 0x4D, 0},
    {VK_END, 0x4F, 0},        {VK_DOWN, 0x50, 0},         {VK_PAGEDOWN, 0x51, 0}, {VK_INSERT, 0x52, 0},
    {VK_DELETE, 0x53, 0},     {VK_F11, 0x57, 0},          {VK_F12, 0x58, 0},      {VK_PRINTSCRN, 0x37, 0},
    {VK_PAUSE, 0x45, 0},
};

}  // namespace

KeyInfo KeyForVirtualKey(USHORT vk) {
  for (const VirtualKey& k : kVirtualKeys)
    if (k.vk == vk) return {k.scan, k.character, vk, false};
  return {0, 0, vk, false};
}

// For 'A' the shifted column matches: the result is scan code 0x1E, character 'a' and shifted
// true. For 'a' the base column gives the same key with shifted false.
KeyInfo KeyForChar(char c) {
  for (const CharKey& k : kCharKeys) {
    if (k.base == c) return {k.scan, static_cast<uint8_t>(k.base), c == ' ' ? VK_SPACE : USHORT{0}, false};
    if (k.shifted == c) return {k.scan, static_cast<uint8_t>(k.base), 0, true};
  }
  // A character outside the table keeps its own code as the character.
  return {0, static_cast<uint8_t>(c), 0, false};
}

}  // namespace driver
