// The retry rule, by the action the kernel advises for each error.
#include "support/retry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// Injected advice: every code gets `advice`, every pause is recorded.
USHORT advice = 0;
std::vector<ULONG> pauses;
bool classAsked = false;
USHORT FakeErrClass(USHORT, PUSHORT cls, PUSHORT action, PUSHORT locus) {
  classAsked = true;
  *cls = ERRCLASS_TEMPSIT;
  *action = advice;
  *locus = ERRLOC_UNK;
  return NO_ERROR;
}
USHORT FakeSleep(ULONG ms) {
  pauses.push_back(ms);
  return NO_ERROR;
}
constexpr RetryServices kFake{FakeErrClass, FakeSleep};

TEST(RetryAfterError, OnlyADelayedRetryPausesAndItPauses250Ms) {
  const struct {
    USHORT action;
    BOOL retry;
    std::vector<ULONG> pauses;
  } cases[] = {
      {ERRACT_RETRY, TRUE, {}},
      {ERRACT_DLYRET, TRUE, {250}},
      {ERRACT_IGNORE, FALSE, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    advice = c.action;
    pauses.clear();
    EXPECT_EQ(RetryAfterError(ERROR_SHARING_VIOLATION, kFake), c.retry);
    EXPECT_EQ(pauses, c.pauses);
  }
  classAsked = false;
  EXPECT_EQ(RetryAfterError(NO_ERROR, kFake), FALSE);
  EXPECT_FALSE(classAsked);  // 0 is never looked up
}

// Every other advice ends the program with it as the exit code; the host
// keeps 8 bits, and an advice whose low byte is 0 would read as a normal
// end, so it ends with 4 (abort) instead.
TEST(RetryAfterErrorDeathTest, InjectedAdviceBecomesTheExitCode) {
  const struct {
    USHORT action;
    int exitCode;
  } cases[] = {{ERRACT_USER, 3}, {ERRACT_ABORT, 4}, {ERRACT_PANIC, 5}, {ERRACT_INTRET, 7}, {9, 9},
               {0, 4},           {0x100, 4},        {0x0305, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    advice = c.action;
    EXPECT_EXIT(RetryAfterError(ERROR_SHARING_VIOLATION, kFake), testing::ExitedWithCode(c.exitCode), "");
  }
}

}  // namespace
