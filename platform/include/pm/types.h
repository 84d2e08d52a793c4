// Base types, handles and message-parameter helpers of the platform API.
//
// Widths follow the 16-bit platform the program was written for: SHORT and
// USHORT are 16 bits, LONG and ULONG 32 bits.  Handles are opaque 32-bit
// values; the window manager puts a generation count into them so that a
// stale handle is refused instead of reaching a destroyed object.  Message
// parameters and results are pointer-sized, since they carry pointers.
#pragma once

#include <cstddef>
#include <cstdint>

using CHAR = char;
using UCHAR = unsigned char;
using BYTE = unsigned char;
using SHORT = int16_t;
using USHORT = uint16_t;
using LONG = int32_t;
using ULONG = uint32_t;
using LONGLONG = int64_t;
using ULONGLONG = uint64_t;
using BOOL = USHORT;
using VOID = void;

using PCHAR = CHAR*;
using PSZ = CHAR*;
using PCSZ = const CHAR*;
using PBYTE = BYTE*;
using PUCHAR = UCHAR*;
using PSHORT = SHORT*;
using PUSHORT = USHORT*;
using PLONG = LONG*;
using PULONG = ULONG*;
using PLONGLONG = LONGLONG*;
using PVOID = void*;
using PBOOL = BOOL*;

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

using LHANDLE = ULONG;
inline constexpr LHANDLE NULLHANDLE = 0;

using HAB = LHANDLE;
using HMQ = LHANDLE;
using HWND = LHANDLE;
using HPS = LHANDLE;
using HDC = LHANDLE;
using HPOINTER = LHANDLE;
using HSWITCH = LHANDLE;
using HACCEL = LHANDLE;
using HMODULE = USHORT;
using HFILE = USHORT;
using HDIR = USHORT;
using SEL = USHORT;
using PID = ULONG;  // host process ids do not fit 16 bits
using TID = ULONG;
using PHFILE = HFILE*;
using PHDIR = HDIR*;
using PSEL = SEL*;
using PHWND = HWND*;

using COLOR = LONG;

struct POINTL {
  LONG x;
  LONG y;
};
using PPOINTL = POINTL*;

struct RECTL {
  LONG xLeft;
  LONG yBottom;
  LONG xRight;
  LONG yTop;
};
using PRECTL = RECTL*;

struct SIZEL {
  LONG cx;
  LONG cy;
};
using PSIZEL = SIZEL*;

using MPARAM = void*;
using MRESULT = void*;

// Message-parameter packing.  Values travel in the low 32 bits of the
// pointer-sized parameter, exactly as on the original 32-bit parameters.
inline MPARAM MPFROMLONG(ULONG l) { return reinterpret_cast<MPARAM>(static_cast<uintptr_t>(l)); }
inline MPARAM MPFROMP(const void* p) { return const_cast<void*>(p); }
inline MPARAM MPFROMHWND(HWND h) { return MPFROMLONG(h); }
inline MPARAM MPFROMSHORT(USHORT s) { return MPFROMLONG(s); }
inline MPARAM MPFROM2SHORT(USHORT s1, USHORT s2) {
  return MPFROMLONG(static_cast<ULONG>(s1) | (static_cast<ULONG>(s2) << 16));
}
inline MPARAM MPFROMSH2CH(USHORT s, UCHAR c1, UCHAR c2) {
  return MPFROMLONG(static_cast<ULONG>(s) | (static_cast<ULONG>(c1) << 16) |
                    (static_cast<ULONG>(c2) << 24));
}
inline ULONG LONGFROMMP(MPARAM mp) { return static_cast<ULONG>(reinterpret_cast<uintptr_t>(mp)); }
inline void* PVOIDFROMMP(MPARAM mp) { return mp; }
inline HWND HWNDFROMMP(MPARAM mp) { return LONGFROMMP(mp); }
inline USHORT SHORT1FROMMP(MPARAM mp) { return static_cast<USHORT>(LONGFROMMP(mp) & 0xFFFF); }
inline USHORT SHORT2FROMMP(MPARAM mp) { return static_cast<USHORT>(LONGFROMMP(mp) >> 16); }
inline UCHAR CHAR1FROMMP(MPARAM mp) { return static_cast<UCHAR>(LONGFROMMP(mp) & 0xFF); }
inline UCHAR CHAR2FROMMP(MPARAM mp) { return static_cast<UCHAR>((LONGFROMMP(mp) >> 8) & 0xFF); }
inline UCHAR CHAR3FROMMP(MPARAM mp) { return static_cast<UCHAR>((LONGFROMMP(mp) >> 16) & 0xFF); }
inline UCHAR CHAR4FROMMP(MPARAM mp) { return static_cast<UCHAR>(LONGFROMMP(mp) >> 24); }

inline MRESULT MRFROMLONG(ULONG l) { return reinterpret_cast<MRESULT>(static_cast<uintptr_t>(l)); }
inline MRESULT MRFROMSHORT(USHORT s) { return MRFROMLONG(s); }
inline MRESULT MRFROM2SHORT(USHORT s1, USHORT s2) {
  return MRFROMLONG(static_cast<ULONG>(s1) | (static_cast<ULONG>(s2) << 16));
}
inline MRESULT MRFROMP(const void* p) { return const_cast<void*>(p); }
inline ULONG LONGFROMMR(MRESULT mr) { return static_cast<ULONG>(reinterpret_cast<uintptr_t>(mr)); }
inline USHORT SHORT1FROMMR(MRESULT mr) { return static_cast<USHORT>(LONGFROMMR(mr) & 0xFFFF); }
inline USHORT SHORT2FROMMR(MRESULT mr) { return static_cast<USHORT>(LONGFROMMR(mr) >> 16); }
inline void* PVOIDFROMMR(MRESULT mr) { return mr; }

inline USHORT LOUSHORT(ULONG l) { return static_cast<USHORT>(l & 0xFFFF); }
inline USHORT HIUSHORT(ULONG l) { return static_cast<USHORT>(l >> 16); }
inline ULONG MAKEULONG(USHORT lo, USHORT hi) {
  return static_cast<ULONG>(lo) | (static_cast<ULONG>(hi) << 16);
}
