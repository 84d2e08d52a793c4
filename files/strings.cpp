/*
 * Bounded scans and a forward copy carry the rest: searches and trims rest on MemFindByte and
 * StrLength, while StrTrimLeft and the formatter reuse StrCopy. Nothing here allocates or checks
 * the room at a destination, so callers must supply enough. Writers hand back their end, which
 * StrFormat passes on from one conversion to the next.
 */
#include "files/strings.h"

namespace {

constexpr USHORT kMaxText = 0xFFFF;

bool InSet(char c, const char* set) { return StrFindChar(set, c) != nullptr; }

// Writes value in the given base with lower-case digits; returns the end.
char* WriteUnsigned(char* dst, unsigned value, unsigned base) {
  // Six digits is the longest case here: 65535 in octal is 177777. Digits come out lowest first,
  // so they are stored and then copied in reverse.
  char digits[16];
  int n = 0;
  do {
    digits[n++] = "0123456789abcdef"[value % base];
    value /= base;
  } while (value != 0);
  while (n > 0) *dst++ = digits[--n];
  return dst;
}

// Writes the conversion `conv` of arg; returns the end.
char* WriteConversion(char* dst, char conv, const void* arg) {
  switch (conv) {
    case 's':
    case 'S':
      return StrCopy(dst, static_cast<const char*>(arg));
    case 'd':
    case 'D': {
      const int value = *static_cast<const SHORT*>(arg);
      if (value < 0) *dst++ = '-';
      // The value is already widened to int, so -32768 negates to 32768 without overflow.
      return WriteUnsigned(dst, static_cast<unsigned>(value < 0 ? -value : value), 10);
    }
    case 'o':
    case 'O':
      return WriteUnsigned(dst, *static_cast<const USHORT*>(arg), 8);
    case 'x':
    case 'X':
      return WriteUnsigned(dst, *static_cast<const USHORT*>(arg), 16);
    default:
      *dst++ = conv;
      return dst;
  }
}

}  // namespace

const char* MemFindByte(const char* buf, USHORT n, char c) {
  for (USHORT i = 0; i < n; ++i) {
    if (buf[i] == c) return buf + i;
  }
  return nullptr;
}

char* MemCopy(const void* src, void* dst, USHORT n) {
  const char* from = static_cast<const char*>(src);
  char* to = static_cast<char*>(dst);
  for (USHORT i = 0; i < n; ++i) to[i] = from[i];
  return to + n;
}

USHORT StrLength(const char* s) {
  const char* nul = MemFindByte(s, kMaxText, '\0');
  return nul == nullptr ? kMaxText : static_cast<USHORT>(nul - s);
}

char* StrCopy(char* dst, const char* src) {
  while ((*dst = *src++) != '\0') ++dst;
  return dst;
}

char* StrUpper(char* s) {
  for (; *s != '\0'; ++s) {
    if (*s >= 'a' && *s <= 'z') *s = static_cast<char>(*s - 0x20);
  }
  return s;
}

const char* StrFindChar(const char* s, char c) { return MemFindByte(s, StrLength(s), c); }

const char* StrFindLastChar(const char* s, char c) {
  // Starts at the NUL and steps back before comparing, so an empty text ends at once.
  for (const char* p = s + StrLength(s); p != s;) {
    if (*--p == c) return p;
  }
  return nullptr;
}

const char* StrFindAny(const char* s, const char* set) {
  for (; *s != '\0'; ++s) {
    if (InSet(*s, set)) return s;
  }
  return nullptr;
}

char* StrTrimLeft(char* s, const char* set) {
  const char* kept = s;
  while (*kept != '\0' && InSet(*kept, set)) ++kept;
  return StrCopy(s, kept);
}

char* StrTrimRight(char* s, const char* set) {
  char* end = s + StrLength(s);
  while (end != s && InSet(end[-1], set)) *--end = '\0';
  return end;
}

char* StrFormat(char* dst, const char* fmt, const void* arg) {
  for (; *fmt != '\0'; ++fmt) {
    if (*fmt != '%') {
      *dst++ = *fmt;
      continue;
    }
    // Leaving here keeps the loop's ++fmt from stepping past the NUL.
    if (*++fmt == '\0') break;
    // Numbers are written without a NUL, and the one StrCopy leaves is overwritten by what
    // follows; the write after the loop ends the text.
    dst = WriteConversion(dst, *fmt, arg);
  }
  *dst = '\0';
  return dst;
}
