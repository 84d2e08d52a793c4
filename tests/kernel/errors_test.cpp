// Error classes and the host error mapping.
#include <gtest/gtest.h>

#include <cerrno>

#include "platform/kernel/host_errors.h"
#include "pm/dos.h"

namespace {

// Asks DosErrClass about one code and hands back only the action; the class and locus are dropped.
// The check is an EXPECT because gtest's ASSERT macros can't be used in a function that returns a
// value, so after a failed call the caller still gets whatever action holds, 0 if it was never
// set.
USHORT ActionOf(USHORT code) {
  USHORT errorClass = 0, action = 0, locus = 0;
  EXPECT_EQ(DosErrClass(code, &errorClass, &action, &locus), NO_ERROR);
  return action;
}

// Codes with no name must classify too: 0xBEEF still has to return NO_ERROR, checked inside
// ActionOf, and advise ERRACT_ABORT.
TEST(ErrorClassTest, RecommendedActions) {
  struct Case {
    USHORT code;
    USHORT action;
  };
  const Case cases[] = {
      {ERROR_INTERRUPT, ERRACT_RETRY},
      {ERROR_BUSY, ERRACT_DLYRET},
      {ERROR_SHARING_VIOLATION, ERRACT_DLYRET},
      {ERROR_LOCK_VIOLATION, ERRACT_DLYRET},
      {ERROR_DRIVE_LOCKED, ERRACT_DLYRET},
      {ERROR_NOT_ENOUGH_MEMORY, ERRACT_ABORT},
      {ERROR_DOSSUB_NOMEM, ERRACT_ABORT},
      {ERROR_INVALID_HANDLE, ERRACT_ABORT},
      {ERROR_FILE_NOT_FOUND, ERRACT_USER},
      {ERROR_PATH_NOT_FOUND, ERRACT_USER},
      {ERROR_INVALID_NAME, ERRACT_USER},
      {ERROR_ACCESS_DENIED, ERRACT_USER},
      {ERROR_NOT_READY, ERRACT_INTRET},
      {ERROR_NO_MORE_FILES, ERRACT_IGNORE},
      {ERROR_NO_VOLUME_LABEL, ERRACT_IGNORE},
      {0xBEEF, ERRACT_ABORT},
  };
  for (const Case& c : cases) {
    // Names the code in failures raised inside ActionOf, whose own line is the same for every row.
    SCOPED_TRACE(c.code);
    EXPECT_EQ(ActionOf(c.code), c.action);
  }
}

TEST(ErrorClassTest, ClassAndLocus) {
  USHORT errorClass = 0, action = 0, locus = 0;
  DosErrClass(ERROR_NOT_ENOUGH_MEMORY, &errorClass, &action, &locus);
  EXPECT_EQ(errorClass, ERRCLASS_OUTRES);
  EXPECT_EQ(locus, ERRLOC_MEM);
  // The same variables are reused, so this call must overwrite the memory error's class and locus
  // for the checks below to pass.
  DosErrClass(ERROR_FILE_NOT_FOUND, &errorClass, &action, &locus);
  EXPECT_EQ(errorClass, ERRCLASS_NOTFND);
  EXPECT_EQ(locus, ERRLOC_DISK);
}

// Follows a host errno through both steps, first to a code and then to the advice for it.
TEST(HostErrorTest, HostErrorsMapToCodesAndAdvice) {
  using vexlor::kernel::HostErrorToCode;
  using vexlor::kernel::HostOp;
  struct Case {
    int error;
    // The operation can decide the code: EIO gives ERROR_READ_FAULT for kRead but
    // ERROR_WRITE_FAULT for kWrite.
    HostOp op;
    USHORT code;
    USHORT action;
  };
  const Case cases[] = {
      {EINTR, HostOp::kRead, ERROR_INTERRUPT, ERRACT_RETRY},
      {EAGAIN, HostOp::kOpen, ERROR_BUSY, ERRACT_DLYRET},
      {EBUSY, HostOp::kOther, ERROR_BUSY, ERRACT_DLYRET},
      {ETXTBSY, HostOp::kOpen, ERROR_SHARING_VIOLATION, ERRACT_DLYRET},
      {ENOENT, HostOp::kOpen, ERROR_FILE_NOT_FOUND, ERRACT_USER},
      {ENOTDIR, HostOp::kOpen, ERROR_PATH_NOT_FOUND, ERRACT_USER},
      {EACCES, HostOp::kOpen, ERROR_ACCESS_DENIED, ERRACT_USER},
      {EPERM, HostOp::kOpen, ERROR_ACCESS_DENIED, ERRACT_USER},
      {ENAMETOOLONG, HostOp::kOpen, ERROR_FILENAME_EXCED_RANGE, ERRACT_USER},
      {ENOMEM, HostOp::kOther, ERROR_NOT_ENOUGH_MEMORY, ERRACT_ABORT},
      {EMFILE, HostOp::kOpen, ERROR_TOO_MANY_OPEN_FILES, ERRACT_ABORT},
      {ENOSPC, HostOp::kWrite, ERROR_DISK_FULL, ERRACT_ABORT},
      {EIO, HostOp::kRead, ERROR_READ_FAULT, ERRACT_ABORT},
      {EIO, HostOp::kWrite, ERROR_WRITE_FAULT, ERRACT_ABORT},
      {ENOMEDIUM, HostOp::kOpen, ERROR_NOT_READY, ERRACT_INTRET},
      {EROFS, HostOp::kWrite, ERROR_WRITE_PROTECT, ERRACT_INTRET},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    const USHORT code = HostErrorToCode(c.error, c.op);
    EXPECT_EQ(code, c.code);
    // Uses the code actually returned, not the expected one, so a wrong mapping can fail here as
    // well.
    EXPECT_EQ(ActionOf(code), c.action);
  }
}

}  // namespace
