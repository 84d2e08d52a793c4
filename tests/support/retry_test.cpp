// The retry rule, by the action the kernel advises for each error.
#include "support/retry.h"

#include <gtest/gtest.h>

#include <string>

#include "pm/dos.h"

namespace {

// The first error code the kernel classes with `action`, or 0.
USHORT CodeWithAction(USHORT action) {
  for (USHORT rc = 1; rc < 2000; ++rc) {
    USHORT cls = 0, act = 0, locus = 0;
    DosErrClass(rc, &cls, &act, &locus);
    if (act == action) return rc;
  }
  return 0;
}

TEST(RetryAfterError, SuccessIsNotRetried) { EXPECT_EQ(RetryAfterError(NO_ERROR), FALSE); }

TEST(RetryAfterError, RetryAndDelayedRetryRepeatIgnoreGoesOn) {
  const struct {
    USHORT action;
    BOOL retry;
  } cases[] = {{ERRACT_RETRY, TRUE}, {ERRACT_DLYRET, TRUE}, {ERRACT_IGNORE, FALSE}};
  for (const auto& c : cases) {
    const USHORT rc = CodeWithAction(c.action);
    ASSERT_NE(rc, 0) << "no code classed with action " << c.action;
    EXPECT_EQ(RetryAfterError(rc), c.retry) << "rc " << rc;
  }
}

TEST(RetryAfterError, DelayedRetryRepeatsForAsLongAsTheErrorLasts) {
  const USHORT busy = CodeWithAction(ERRACT_DLYRET);
  ASSERT_NE(busy, 0);
  const USHORT answers[] = {busy, busy, NO_ERROR};
  int calls = 0;
  USHORT rc;
  do rc = answers[calls++];
  while (RetryAfterError(rc));
  EXPECT_EQ(calls, 3);
}

using RetryAfterErrorDeathTest = testing::TestWithParam<USHORT>;

TEST_P(RetryAfterErrorDeathTest, EndingActionsBecomeTheExitCode) {
  const USHORT action = GetParam();
  const USHORT rc = CodeWithAction(action);
  ASSERT_NE(rc, 0) << "no code classed with action " << action;
  EXPECT_EXIT(RetryAfterError(rc), testing::ExitedWithCode(action), "");
}

INSTANTIATE_TEST_SUITE_P(Actions, RetryAfterErrorDeathTest,
                         testing::Values(ERRACT_USER, ERRACT_ABORT, ERRACT_INTRET),
                         [](const auto& info) { return "Action" + std::to_string(info.param); });

}  // namespace
