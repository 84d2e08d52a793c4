// Kernel services: files and devices, drives and directories, directory
// search, segments and suballocation, error classes, sleep, beep, process id
// and the resources of the program's own module.
//
// Every call returns a 16-bit error code, NO_ERROR (0) for success.  Offsets
// and sizes are 64-bit inside the kernel; the 32-bit calls report the low 32
// bits, and the L-suffixed calls give the program the whole value.
#pragma once

#include "pm/types.h"

// ---- Error codes ---------------------------------------------------------
inline constexpr USHORT NO_ERROR = 0;
inline constexpr USHORT ERROR_INVALID_FUNCTION = 1;
inline constexpr USHORT ERROR_FILE_NOT_FOUND = 2;
inline constexpr USHORT ERROR_PATH_NOT_FOUND = 3;
inline constexpr USHORT ERROR_TOO_MANY_OPEN_FILES = 4;
inline constexpr USHORT ERROR_ACCESS_DENIED = 5;
inline constexpr USHORT ERROR_INVALID_HANDLE = 6;
inline constexpr USHORT ERROR_NOT_ENOUGH_MEMORY = 8;
inline constexpr USHORT ERROR_INVALID_ACCESS = 12;
inline constexpr USHORT ERROR_INVALID_DRIVE = 15;
inline constexpr USHORT ERROR_NO_MORE_FILES = 18;
inline constexpr USHORT ERROR_WRITE_PROTECT = 19;
inline constexpr USHORT ERROR_NOT_READY = 21;
inline constexpr USHORT ERROR_SEEK = 25;
inline constexpr USHORT ERROR_WRITE_FAULT = 29;
inline constexpr USHORT ERROR_READ_FAULT = 30;
inline constexpr USHORT ERROR_GEN_FAILURE = 31;
inline constexpr USHORT ERROR_SHARING_VIOLATION = 32;
inline constexpr USHORT ERROR_LOCK_VIOLATION = 33;
inline constexpr USHORT ERROR_HANDLE_EOF = 38;
inline constexpr USHORT ERROR_NOT_SUPPORTED = 50;
inline constexpr USHORT ERROR_FILE_EXISTS = 80;
inline constexpr USHORT ERROR_CANNOT_MAKE = 82;
inline constexpr USHORT ERROR_INVALID_PARAMETER = 87;
inline constexpr USHORT ERROR_INTERRUPT = 95;
inline constexpr USHORT ERROR_DEVICE_IN_USE = 99;
inline constexpr USHORT ERROR_DRIVE_LOCKED = 108;
inline constexpr USHORT ERROR_BROKEN_PIPE = 109;
inline constexpr USHORT ERROR_OPEN_FAILED = 110;
inline constexpr USHORT ERROR_BUFFER_OVERFLOW = 111;
inline constexpr USHORT ERROR_DISK_FULL = 112;
inline constexpr USHORT ERROR_NO_MORE_SEARCH_HANDLES = 113;
inline constexpr USHORT ERROR_SEM_TIMEOUT = 121;
inline constexpr USHORT ERROR_INVALID_NAME = 123;
inline constexpr USHORT ERROR_INVALID_LEVEL = 124;
inline constexpr USHORT ERROR_NO_VOLUME_LABEL = 125;
inline constexpr USHORT ERROR_NEGATIVE_SEEK = 131;
inline constexpr USHORT ERROR_SEEK_ON_DEVICE = 132;
inline constexpr USHORT ERROR_DIRECTORY = 267;
inline constexpr USHORT ERROR_BUSY = 170;
inline constexpr USHORT ERROR_FILENAME_EXCED_RANGE = 206;
inline constexpr USHORT ERROR_DOSSUB_NOMEM = 311;
inline constexpr USHORT ERROR_DOSSUB_OVERLAP = 312;
inline constexpr USHORT ERROR_DOSSUB_BADSIZE = 313;
inline constexpr USHORT ERROR_DOSSUB_BADFLAG = 314;
inline constexpr USHORT ERROR_DOSSUB_BADSELECTOR = 315;
inline constexpr USHORT ERROR_INVALID_FREQUENCY = 395;
inline constexpr USHORT ERROR_RESOURCE_NOT_FOUND = 1617;

// ---- Files ---------------------------------------------------------------
// DosOpen open flags (what to do when the file exists / does not).
inline constexpr USHORT FILE_OPEN = 0x0001;
inline constexpr USHORT FILE_TRUNCATE = 0x0002;
inline constexpr USHORT FILE_CREATE = 0x0010;
// DosOpen open mode.
inline constexpr USHORT OPEN_ACCESS_READONLY = 0x0000;
inline constexpr USHORT OPEN_ACCESS_WRITEONLY = 0x0001;
inline constexpr USHORT OPEN_ACCESS_READWRITE = 0x0002;
inline constexpr USHORT OPEN_SHARE_DENYREADWRITE = 0x0010;
inline constexpr USHORT OPEN_SHARE_DENYWRITE = 0x0020;
inline constexpr USHORT OPEN_SHARE_DENYREAD = 0x0030;
inline constexpr USHORT OPEN_SHARE_DENYNONE = 0x0040;
inline constexpr USHORT OPEN_FLAGS_NOINHERIT = 0x0080;
inline constexpr USHORT OPEN_FLAGS_FAIL_ON_ERROR = 0x2000;
inline constexpr USHORT OPEN_FLAGS_WRITE_THROUGH = 0x4000;
inline constexpr USHORT OPEN_FLAGS_DASD = 0x8000;
// Action word written by DosOpen.
inline constexpr USHORT FILE_EXISTED = 0x0001;
inline constexpr USHORT FILE_CREATED = 0x0002;
inline constexpr USHORT FILE_TRUNCATED = 0x0003;
// File attributes.
inline constexpr USHORT FILE_NORMAL = 0x0000;
inline constexpr USHORT FILE_READONLY = 0x0001;
inline constexpr USHORT FILE_HIDDEN = 0x0002;
inline constexpr USHORT FILE_SYSTEM = 0x0004;
inline constexpr USHORT FILE_DIRECTORY = 0x0010;
inline constexpr USHORT FILE_ARCHIVED = 0x0020;
// DosChgFilePtr methods.
inline constexpr USHORT FILE_BEGIN = 0;
inline constexpr USHORT FILE_CURRENT = 1;
inline constexpr USHORT FILE_END = 2;
// DosQFileInfo levels.
inline constexpr USHORT FIL_STANDARD = 1;
inline constexpr USHORT FIL_STANDARDL = 11;  // 64-bit sizes, for the program's own use
// DosError.
inline constexpr USHORT HARDERROR_DISABLE = 0;
inline constexpr USHORT HARDERROR_ENABLE = 1;

struct FDATE {
  USHORT value;  // day 0-4, month 5-8, years since 1980 9-15
};
struct FTIME {
  USHORT value;  // two-seconds 0-4, minutes 5-10, hours 11-15
};

#pragma pack(push, 2)
struct FILESTATUS {
  FDATE fdateCreation;
  FTIME ftimeCreation;
  FDATE fdateLastAccess;
  FTIME ftimeLastAccess;
  FDATE fdateLastWrite;
  FTIME ftimeLastWrite;
  ULONG cbFile;
  ULONG cbFileAlloc;
  USHORT attrFile;
};
static_assert(sizeof(FILESTATUS) == 22);
static_assert(offsetof(FILESTATUS, cbFile) == 12);

struct FILESTATUSL {
  FDATE fdateCreation;
  FTIME ftimeCreation;
  FDATE fdateLastAccess;
  FTIME ftimeLastAccess;
  FDATE fdateLastWrite;
  FTIME ftimeLastWrite;
  ULONGLONG cbFile;
  ULONGLONG cbFileAlloc;
  USHORT attrFile;
};

// One directory entry.  Host names are up to 255 bytes.
struct FILEFINDBUF {
  FDATE fdateCreation;
  FTIME ftimeCreation;
  FDATE fdateLastAccess;
  FTIME ftimeLastAccess;
  FDATE fdateLastWrite;
  FTIME ftimeLastWrite;
  ULONG cbFile;
  ULONG cbFileAlloc;
  USHORT attrFile;
  UCHAR cchName;
  CHAR achName[256];
};
static_assert(offsetof(FILEFINDBUF, attrFile) == 20);
static_assert(offsetof(FILEFINDBUF, cchName) == 22);
static_assert(offsetof(FILEFINDBUF, achName) == 23);
#pragma pack(pop)
using PFILESTATUS = FILESTATUS*;
using PFILEFINDBUF = FILEFINDBUF*;

USHORT DosOpen(PCSZ pszFileName, PHFILE phf, PUSHORT pusAction, ULONG ulFileSize, USHORT usAttribute,
               USHORT fsOpenFlags, USHORT fsOpenMode, ULONG ulReserved);
USHORT DosRead(HFILE hf, PVOID pBuffer, USHORT cbRead, PUSHORT pcbActual);
USHORT DosWrite(HFILE hf, const void* pBuffer, USHORT cbWrite, PUSHORT pcbActual);
USHORT DosChgFilePtr(HFILE hf, LONG lDistance, USHORT fsMethod, PULONG pulNewPtr);
USHORT DosQFileInfo(HFILE hf, USHORT usInfoLevel, PVOID pInfoBuf, USHORT cbInfoBuf);
USHORT DosClose(HFILE hf);
USHORT DosError(USHORT fEnable);

// ---- Drives and directories ---------------------------------------------
inline constexpr USHORT FSIL_ALLOC = 1;
inline constexpr USHORT FSIL_VOLSER = 2;
inline constexpr HDIR HDIR_SYSTEM = 1;
inline constexpr HDIR HDIR_CREATE = 0xFFFF;

// Level FSIL_ALLOC of DosQFSInfo.
#pragma pack(push, 2)
struct FSALLOCATE {
  ULONG idFileSystem;
  ULONG cSectorUnit;
  ULONG cUnit;
  ULONG cUnitAvail;
  USHORT cbSector;
};
#pragma pack(pop)
static_assert(sizeof(FSALLOCATE) == 18);

USHORT DosQCurDisk(PUSHORT pusDriveNumber, PULONG pulLogicalDrives);
USHORT DosSelectDisk(USHORT usDriveNumber);
USHORT DosQCurDir(USHORT usDriveNumber, PBYTE pszPathBuf, PUSHORT pcbPathBuf);
USHORT DosChDir(PCSZ pszDirPath, ULONG ulReserved);
// Level FSIL_VOLSER: bytes 0-3 serial, byte 4 label length, label from byte 5, NUL-terminated.
USHORT DosQFSInfo(USHORT usDriveNumber, USHORT usInfoLevel, PBYTE pbInfo, USHORT cbInfo);
USHORT DosQFileMode(PCSZ pszFileName, PUSHORT pusAttribute, ULONG ulReserved);
USHORT DosFindFirst(PCSZ pszFileSpec, PHDIR phdir, USHORT usAttribute, PFILEFINDBUF pfindbuf,
                    USHORT cbBuf, PUSHORT pcSearch, ULONG ulReserved);
USHORT DosFindNext(HDIR hdir, PFILEFINDBUF pfindbuf, USHORT cbBuf, PUSHORT pcSearch);
USHORT DosFindClose(HDIR hdir);

// ---- Segments and suballocation -----------------------------------------
inline constexpr USHORT SEG_NONSHARED = 0x0000;
inline constexpr USHORT DOSSUB_INIT = 0x0001;

USHORT DosAllocSeg(USHORT usSize, PSEL psel, USHORT fsAlloc);
USHORT DosFreeSeg(SEL sel);
USHORT DosSizeSeg(SEL sel, PULONG pulSize);
USHORT DosSubSet(SEL sel, USHORT fFlags, USHORT usSize);
USHORT DosSubAlloc(SEL sel, PUSHORT pusOffset, USHORT usSize);
USHORT DosSubFree(SEL sel, USHORT offBlock, USHORT cbBlock);
// Far pointers of the emulated segments: a selector and an offset to an address and back.
PVOID MAKEP(SEL sel, USHORT off);
SEL SELECTOROF(const void* p);
USHORT OFFSETOF(const void* p);

// ---- Errors, processes, timing, sound -----------------------------------
inline constexpr USHORT ERRCLASS_OUTRES = 1;
inline constexpr USHORT ERRCLASS_TEMPSIT = 2;
inline constexpr USHORT ERRCLASS_AUTH = 3;
inline constexpr USHORT ERRCLASS_INTRN = 4;
inline constexpr USHORT ERRCLASS_HRDFAIL = 5;
inline constexpr USHORT ERRCLASS_SYSFAIL = 6;
inline constexpr USHORT ERRCLASS_APPERR = 7;
inline constexpr USHORT ERRCLASS_NOTFND = 8;
inline constexpr USHORT ERRCLASS_BADFMT = 9;
inline constexpr USHORT ERRCLASS_LOCKED = 10;
inline constexpr USHORT ERRCLASS_MEDIA = 11;
inline constexpr USHORT ERRCLASS_ALREADY = 12;
inline constexpr USHORT ERRCLASS_UNK = 13;
inline constexpr USHORT ERRCLASS_CANT = 14;
inline constexpr USHORT ERRCLASS_TIME = 15;

inline constexpr USHORT ERRACT_RETRY = 1;
inline constexpr USHORT ERRACT_DLYRET = 2;
inline constexpr USHORT ERRACT_USER = 3;
inline constexpr USHORT ERRACT_ABORT = 4;
inline constexpr USHORT ERRACT_PANIC = 5;
inline constexpr USHORT ERRACT_IGNORE = 6;
inline constexpr USHORT ERRACT_INTRET = 7;

inline constexpr USHORT ERRLOC_UNK = 1;
inline constexpr USHORT ERRLOC_DISK = 2;
inline constexpr USHORT ERRLOC_NET = 3;
inline constexpr USHORT ERRLOC_SERDEV = 4;
inline constexpr USHORT ERRLOC_MEM = 5;

USHORT DosErrClass(USHORT usErrorCode, PUSHORT pusClass, PUSHORT pfsAction, PUSHORT pusLocus);

struct PIDINFO {
  PID pid;
  TID tid;
  PID pidParent;
};
using PPIDINFO = PIDINFO*;
USHORT DosGetPID(PPIDINFO ppidinfo);

USHORT DosSleep(ULONG ulTime);
USHORT DosBeep(USHORT usFrequency, USHORT usDuration);

inline constexpr USHORT EXIT_THREAD = 0;
inline constexpr USHORT EXIT_PROCESS = 1;
[[noreturn]] void DosExit(USHORT fTerminate, USHORT usExitCode);

// ---- Resources of the program's own module (module handle 0) -------------
// DosGetResource gives a selector to a read-only segment that holds the
// resource's bytes; DosSizeSeg tells their exact count.
USHORT DosGetResource(HMODULE hmod, USHORT idType, USHORT idName, PSEL psel);

// The loader's part of module resources: the program hands the kernel the
// table of its own module's resources once, before the first lookup.  The
// table must live for the whole run.
struct RESOURCEENTRY {
  USHORT idType;
  USHORT idName;
  const BYTE* pbData;
  ULONG cbData;
};
void PlatformSetModuleResources(const RESOURCEENTRY* pEntries, ULONG cEntries);
