// The program's text routines.  Texts are NUL-terminated byte strings of at
// most 65535 bytes, NUL included; counts are 16-bit.  A search returns a
// pointer into the searched text or nullptr; a write returns a pointer to the
// NUL it wrote, so writes chain.
#pragma once

#include "pm/types.h"

// The first of the first n bytes of buf equal to c; nullptr when none or n is 0.
const char* MemFindByte(const char* buf, USHORT n, char c);
// Copies n bytes one at a time from the lowest address up; returns dst + n.
// Note the order: source first.
char* MemCopy(const void* src, void* dst, USHORT n);

// Bytes before the first NUL; 65535 when none of the first 65535 bytes is NUL.
USHORT StrLength(const char* s);
// Copies src with its NUL from the first byte forward, so a text may move
// towards the start of its own buffer.  Returns the NUL written in dst.
char* StrCopy(char* dst, const char* src);
// a-z become A-Z in place; every other byte stays.  Returns the NUL of s.
char* StrUpper(char* s);

// The first c in s; the NUL never matches.
const char* StrFindChar(const char* s, char c);
// The last c in s; the NUL never matches.
const char* StrFindLastChar(const char* s, char c);
// The first character of s that occurs in set.
const char* StrFindAny(const char* s, const char* set);

// Removes the leading characters of s that occur in set; returns the new NUL.
char* StrTrimLeft(char* s, const char* set);
// From the end backwards, replaces each character that occurs in set with
// NUL until one does not.  Returns the terminator after the last kept
// character: s itself when none is kept.
char* StrTrimRight(char* s, const char* set);

// One-argument formatter: "%s" (or "%S") the text arg points to; "%d" the
// 16-bit value arg points to in signed decimal, "%o" in unsigned octal, "%x"
// in unsigned lower-case hex (upper-case conversion letters alike); "%"
// before any other character writes that character; a "%" that ends fmt
// writes nothing.  Every conversion uses the same arg.  Returns the NUL.
char* StrFormat(char* dst, const char* fmt, const void* arg);

// Searches on writable texts give writable pointers.
inline char* MemFindByte(char* buf, USHORT n, char c) {
  return const_cast<char*>(MemFindByte(static_cast<const char*>(buf), n, c));
}
inline char* StrFindChar(char* s, char c) { return const_cast<char*>(StrFindChar(static_cast<const char*>(s), c)); }
inline char* StrFindLastChar(char* s, char c) {
  return const_cast<char*>(StrFindLastChar(static_cast<const char*>(s), c));
}
inline char* StrFindAny(char* s, const char* set) {
  return const_cast<char*>(StrFindAny(static_cast<const char*>(s), set));
}
