/*
 * Checks that a newly shown red window is painted right into two opposite corners.
 */
#include "tests/win/win_fixture.h"

namespace wintest {
namespace {

TEST_F(WinTest, ShownWindowIsPaintedInItsColour) {
  HWND top = TopLevel(100, 100, 10, 10, CLR_RED);
  Pump();
  EXPECT_EQ(Pixel(top, 0, 0), kRed);
  EXPECT_EQ(Pixel(top, 9, 9), kRed);
}

}  // namespace
}  // namespace wintest
