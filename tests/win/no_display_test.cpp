// Without a display, WinInitialize fails and prints nothing: the program
// says what happened.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/display/display.h"
#include "pm/win.h"

namespace {

class SavedEnv {
 public:
  explicit SavedEnv(const char* name) : name_(name) {
    const char* v = std::getenv(name);
    had_ = v != nullptr;
    if (had_) value_ = v;
  }
  ~SavedEnv() {
    if (had_) ::setenv(name_, value_.c_str(), 1);
    else ::unsetenv(name_);
  }

 private:
  const char* name_;
  bool had_ = false;
  std::string value_;
};

TEST(NoDisplay, InitializeFailsQuietly) {
  SavedEnv display("DISPLAY"), wayland("WAYLAND_DISPLAY"), driver("SDL_VIDEODRIVER");
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
  std::unique_ptr<display::Display> previous = display::ReleaseDisplay();
  // The platform fails quietly (the program gives the message), with the
  // driver named or without; no client library complains either.
  for (const char* driver : {"x11", ""}) {
    SCOPED_TRACE(driver);
    if (driver[0] != '\0') {
      ::setenv("SDL_VIDEODRIVER", driver, 1);
    } else {
      ::unsetenv("SDL_VIDEODRIVER");
    }
    testing::internal::CaptureStderr();
    HAB hab = WinInitialize(0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(hab, NULLHANDLE);
    EXPECT_EQ(err, "");
    EXPECT_EQ(WinCreateMsgQueue(hab, 0), NULLHANDLE);
    if (hab) WinTerminate(hab);
  }
  display::InstallDisplay(std::move(previous));
}

}  // namespace
