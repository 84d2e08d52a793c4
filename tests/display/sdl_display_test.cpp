// The SDL backend on a real X server: the one DISPLAY names, or, when it is
// unset (as in CI), an Xvfb the tests start for themselves.  They skip only
// when there is neither; tests/e2e/sdl_window.sh runs them on its own Xvfb
// as well.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <set>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "pm/win.h"
#include "platform/display/sdl/x11/x11_errors.h"
#include "tests/display/x11_stale_window.h"
#include "tests/display/x_server.h"
#include "tests/fixtures/scratch_dir.h"

extern char** environ;

namespace display {
namespace {

class SdlDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const std::string why = kXServer->Ensure(); !why.empty()) GTEST_SKIP() << why;
    std::string error;
    display_ = OpenSdlDisplay(error);
    ASSERT_TRUE(display_) << error;
  }
  // Handles host events until `done` says so or about five seconds pass.
  template <typename Done>
  void Pump(std::vector<Event>& seen, Done done) {
    for (int i = 0; i < 100 && !done(); ++i) {
      Event e;
      while (display_->WaitEvent(e, 50)) seen.push_back(e);
    }
  }
  std::unique_ptr<Display> display_;
};

TEST_F(SdlDisplay, ReportsTheScreen) {
  ScreenInfo screen = display_->Screen();
  EXPECT_GT(screen.width, 0);
  EXPECT_GT(screen.height, 0);
  EXPECT_GE(screen.dpiX, 48);
  EXPECT_GE(screen.dpiY, 48);
  EXPECT_FALSE(display_->IsHeadless());
}

TEST_F(SdlDisplay, WindowTitleAndTypedKeysThroughXdotool) {
  const std::string title = "Vexlor:  /tmp/sdl-test.bin";
  WindowSpec spec;
  spec.title = "untitled";
  spec.width = 240;
  spec.height = 120;
  spec.resizable = true;
  spec.visible = true;
  spec.placeAnywhere = true;
  auto window = display_->CreateWindow(spec);
  ASSERT_TRUE(window);
  window->SetTitle(title);
  Surface& pixels = window->Pixels();
  ASSERT_EQ(pixels.Width(), 240);
  ASSERT_EQ(pixels.Height(), 120);
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 240; ++x) pixels.Set(x, y, Rgb(0, 0, 170));
  window->Present(pixels.Bounds());
  window->Raise();

  std::vector<Event> seen;
  std::string id;
  Pump(seen, [&] {
    id = RunCommand("xdotool search --name '^Vexlor:  /tmp/sdl-test.bin$' 2>/dev/null | head -n1");
    return !id.empty();
  });
  ASSERT_FALSE(id.empty()) << "xdotool did not find the window";
  EXPECT_EQ(RunCommand("xdotool getwindowname " + id), title);

  RunCommand("xdotool windowfocus --sync " + id + " 2>/dev/null");
  RunCommand("xdotool key --window " + id + " a Up F1 Return KP_Enter Escape Home shift+Tab");

  struct Expected {
    uint16_t virtualKey;
    uint8_t character;
    uint8_t scanCode;
  };
  const Expected expected[] = {
      {0, 'a', 0x1E},          {VK_UP, 0, 0x61},        {VK_F1, 0, 0x3B},
      {VK_NEWLINE, '\r', 0x1C}, {VK_ENTER, '\r', 0x5A}, {VK_ESC, 0x1B, 0x01},
      {VK_HOME, 0, 0x60},      {VK_SHIFT, 0, 0x2A},     {VK_BACKTAB, '\t', 0x0F},
  };
  std::vector<Event> downs;
  bool typedA = false;
  seen.clear();
  Pump(seen, [&] {
    downs.clear();
    for (const Event& e : seen) {
      if (e.type == Event::Type::Key && !e.keyUp) downs.push_back(e);
      if (e.type == Event::Type::Text && e.text == "a") typedA = true;
    }
    return downs.size() >= std::size(expected);
  });
  ASSERT_EQ(downs.size(), std::size(expected));
  for (size_t i = 0; i < downs.size(); ++i) {
    EXPECT_EQ(downs[i].virtualKey, expected[i].virtualKey) << "key " << i;
    EXPECT_EQ(downs[i].character, expected[i].character) << "key " << i;
    EXPECT_EQ(downs[i].scanCode, expected[i].scanCode) << "key " << i;
    EXPECT_EQ(downs[i].window, window->Id()) << "key " << i;
  }
  EXPECT_EQ(downs.back().modifiers, kModShift);
  EXPECT_TRUE(typedA) << "no text input for the letter";
  bool sawKeyUp = false;
  for (const Event& e : seen) sawKeyUp |= e.type == Event::Type::Key && e.keyUp;
  EXPECT_TRUE(sawKeyUp);
}

TEST_F(SdlDisplay, SetSizeResizesThePixelsKeepingWhatStays) {
  WindowSpec spec;
  spec.width = 50;
  spec.height = 40;
  auto window = display_->CreateWindow(spec);
  ASSERT_TRUE(window);
  window->Pixels().Set(3, 4, Rgb(1, 2, 3));
  window->SetSize(80, 30);
  EXPECT_EQ(window->Pixels().Width(), 80);
  EXPECT_EQ(window->Pixels().Height(), 30);
  EXPECT_EQ(window->Pixels().At(3, 4), Rgb(1, 2, 3));
}

// A hidden frame that is shown appears on the screen at the next Flush,
// with what was drawn and sized meanwhile; a pop-up appears at once.
TEST_F(SdlDisplay, ShownFrameAppearsAtTheNextFlushAndAPopupAtOnce) {
  auto mapState = [](const std::string& title) {
    const std::string id = RunCommand("xdotool search --name '^" + title + "$' 2>/dev/null | head -n1");
    return RunCommand("xwininfo -id " + id + " 2>/dev/null | sed -n 's/.*Map State: *//p'");
  };
  WindowSpec frameSpec;
  frameSpec.title = "Vexlor shown frame";
  frameSpec.width = 120;
  frameSpec.height = 80;
  auto frame = display_->CreateWindow(frameSpec);
  ASSERT_TRUE(frame);
  frame->Show(true);
  frame->SetSize(140, 90);
  frame->Pixels().Set(5, 5, Rgb(200, 0, 0));
  frame->Present(frame->Pixels().Bounds());
  std::vector<Event> seen;
  int rounds = 0;
  Pump(seen, [&] { return ++rounds > 5; });  // host events come and go: still not on the screen
  EXPECT_EQ(mapState(frameSpec.title), "IsUnMapped");
  frame->Flush();
  Pump(seen, [&] { return mapState(frameSpec.title) == "IsViewable"; });
  EXPECT_EQ(mapState(frameSpec.title), "IsViewable");
  EXPECT_NE(RunCommand("xwininfo -name '" + frameSpec.title + "' | grep -c 'Width: 140'"), "0");

  WindowSpec popupSpec;
  popupSpec.kind = WindowKind::Popup;
  popupSpec.title = "Vexlor shown popup";
  popupSpec.width = 40;
  popupSpec.height = 30;
  auto popup = display_->CreateWindow(popupSpec);
  ASSERT_TRUE(popup);
  popup->Show(true);
  Pump(seen, [&] { return mapState(popupSpec.title) == "IsViewable"; });
  EXPECT_EQ(mapState(popupSpec.title), "IsViewable");
}

// A pop-up's host window is made only as it is first shown (most pull-downs
// never are), where and as large as it was last placed and sized.
TEST_F(SdlDisplay, APopupsHostWindowIsMadeAtItsFirstShowWhereItIsThen) {
  const std::string title = "Vexlor popup made late";
  auto hostWindows = [&] { return RunCommand("xdotool search --name '^" + title + "$' 2>/dev/null | wc -l"); };
  WindowSpec spec;
  spec.kind = WindowKind::Popup;
  spec.title = title;
  spec.width = 40;
  spec.height = 30;
  auto popup = display_->CreateWindow(spec);
  ASSERT_TRUE(popup);
  popup->SetPosition(70, 60);
  popup->SetSize(50, 35);
  popup->Pixels().Set(3, 3, Rgb(0, 0, 200));
  popup->Present(popup->Pixels().Bounds());
  popup->Flush();
  EXPECT_EQ(hostWindows(), "0");
  popup->Show(true);
  std::vector<Event> seen;
  Pump(seen, [&] { return hostWindows() != "0"; });
  ASSERT_EQ(hostWindows(), "1");
  const std::string info = RunCommand("xwininfo -name '" + title + "'");
  for (const char* line : {"Absolute upper-left X:  70", "Absolute upper-left Y:  60", "Width: 50", "Height: 35"})
    EXPECT_NE(info.find(line), std::string::npos) << line << " in\n" << info;
}

// A dialog is typed as one (no minimise or maximise from the window
// manager) and is transient for its owner's window.
TEST_F(SdlDisplay, DialogIsTransientForItsOwner) {
  WindowSpec frameSpec;
  frameSpec.title = "Vexlor owner frame";
  frameSpec.width = 300;
  frameSpec.height = 200;
  frameSpec.visible = true;
  auto frame = display_->CreateWindow(frameSpec);
  ASSERT_TRUE(frame);
  WindowSpec dialogSpec;
  dialogSpec.kind = WindowKind::Dialog;
  dialogSpec.title = "Vexlor test dialog";
  dialogSpec.width = 120;
  dialogSpec.height = 80;
  auto dialog = display_->CreateWindow(dialogSpec);
  ASSERT_TRUE(dialog);
  dialog->SetTransientFor(frame.get());
  dialog->Show(true);
  dialog->Flush();  // the idle moment at which a shown window appears

  std::vector<Event> seen;
  std::string frameId, dialogId;
  Pump(seen, [&] {
    frameId = RunCommand("xdotool search --name '^Vexlor owner frame$' 2>/dev/null | head -n1");
    dialogId = RunCommand("xdotool search --name '^Vexlor test dialog$' 2>/dev/null | head -n1");
    return !frameId.empty() && !dialogId.empty();
  });
  ASSERT_FALSE(dialogId.empty()) << "xdotool did not find the dialog";
  const std::string transient = RunCommand("xprop -id " + dialogId + " WM_TRANSIENT_FOR");
  char expected[32];
  std::snprintf(expected, sizeof expected, "0x%lx", std::stoul(frameId));
  EXPECT_NE(transient.find(expected), std::string::npos) << transient << " for frame " << expected;
  EXPECT_NE(RunCommand("xprop -id " + dialogId + " _NET_WM_WINDOW_TYPE").find("_NET_WM_WINDOW_TYPE_DIALOG"),
            std::string::npos);
  // The frame stays an ordinary window.
  EXPECT_EQ(RunCommand("xprop -id " + frameId + " _NET_WM_WINDOW_TYPE").find("_NET_WM_WINDOW_TYPE_DIALOG"),
            std::string::npos);
}

// A request that names a window gone since (a dialog just closed) draws an
// X error, and so does one that another program's odd request leads to;
// with the handler the display installs, the program outlives both.
// Xlib's own handler would end the process with code 1, so each request
// runs in a child that starts from Xlib's own handler.
struct RefusedRequest {
  const char* name;
  bool (*make)();
};

class SdlDisplayX11Errors : public ::testing::TestWithParam<RefusedRequest> {};

TEST_P(SdlDisplayX11Errors, EndNothing) {
  if (const std::string why = kXServer->Ensure(); !why.empty()) GTEST_SKIP() << why;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ResetXErrorHandler();
    sdl::OutliveStaleWindowErrors();
    _exit(GetParam().make() ? 0 : 3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

INSTANTIATE_TEST_SUITE_P(Requests, SdlDisplayX11Errors,
                         ::testing::Values(RefusedRequest{"ToAWindowGoneSince", SendToAWindowGoneSince},
                                           RefusedRequest{"ForAnAtomThatIsNot", AskForAnAtomThatIsNot}),
                         [](const ::testing::TestParamInfo<RefusedRequest>& info) { return info.param.name; });

// Runs `check` in a child process and gives its exit code (-1 when it did
// not end normally): what SDL keeps for the life of a process stays there.
int InAChild(const std::function<int()>& check) {
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) _exit(check());
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// SDL puts back, as it quits, the X error handler it found as it started,
// and only then closes its connections and reads what the server still had
// for them (a wake-up another thread sent to a window just destroyed): once
// the display is closed, a stale window's error still ends nothing.
TEST(SdlDisplayClosed, AStaleWindowsErrorEndsNothing) {
  if (const std::string why = kXServer->Ensure(); !why.empty()) GTEST_SKIP() << why;
  EXPECT_EQ(InAChild([] {
              ResetXErrorHandler();
              std::string error;
              auto display = OpenSdlDisplay(error);
              if (!display) return 2;
              display.reset();
              return SendToAWindowGoneSince() ? 0 : 3;
            }),
            0);
}

std::set<std::string> Environment() {
  std::set<std::string> all;
  for (char** e = environ; *e != nullptr; ++e) all.insert(*e);
  return all;
}

// Opening the display changes no environment variable (the font thread may
// read the environment by then); the compose cache is offered before, by
// PrepareSdlEnvironment.  As a user with a home and no cache of their own,
// for whom a cache is offered: root is offered none.
TEST(SdlDisplayEnvironment, OpeningItChangesNothingPreparingItOffersTheCache) {
  if (const std::string why = kXServer->Ensure(); !why.empty()) GTEST_SKIP() << why;
  vexlor::testing::ScratchDir home("sdl-env");
  ASSERT_EQ(chmod(home.path().c_str(), 0777), 0);
  EXPECT_EQ(InAChild([&home] {
              constexpr uid_t kNobody = 65534;
              if (geteuid() == 0 && (setresgid(kNobody, kNobody, kNobody) != 0 ||
                                     setresuid(kNobody, kNobody, kNobody) != 0))
                return 2;
              setenv("HOME", home.path().c_str(), 1);
              unsetenv("XDG_CACHE_HOME");
              unsetenv("XCOMPOSECACHE");
              const std::set<std::string> before = Environment();
              std::string error;
              auto display = OpenSdlDisplay(error);
              if (!display) return 3;
              if (Environment() != before) return 4;
              display.reset();
              PrepareSdlEnvironment();
              const char* cache = std::getenv("XCOMPOSECACHE");
              return cache != nullptr && std::string(cache) == home.path().string() + "/.cache/vexlor/compose" ? 0 : 5;
            }),
            0);
}

// Every watch wakes the display's wait, however many files have been
// watched: the watches share the one SDL event type the display took as it
// opened, so a pool that others have spent takes nothing from them.
TEST(SdlDisplayWatches, EveryWatchWakesWithSdlsEventTypesSpent) {
  if (const std::string why = kXServer->Ensure(); !why.empty()) GTEST_SKIP() << why;
  EXPECT_EQ(InAChild([] {
              std::string error;
              auto display = OpenSdlDisplay(error);
              if (!display) return 2;
              while (SDL_RegisterEvents(1) != static_cast<Uint32>(-1)) {
              }
              for (int watch = 0; watch < 3; ++watch) {
                int ends[2];
                if (pipe2(ends, O_CLOEXEC) != 0) return 3;
                display->WatchDescriptor(ends[0]);
                if (write(ends[1], "x", 1) != 1) return 3;
                bool woke = false;
                Event e;
                for (int i = 0; i < 100 && !woke; ++i)
                  while (!woke && display->WaitEvent(e, 20)) woke = e.type == Event::Type::Wake;
                display->WatchDescriptor(-1);
                close(ends[0]);
                close(ends[1]);
                if (!woke) return 10 + watch;
              }
              return 0;
            }),
            0);
}

// A descriptor readable before the first window is made (the accessibility
// bridge's, as the program starts) still wakes the wait after it: making
// the first window installs the X11 back end's event filter, which discards
// SDL's queue and the wake-up the waker had pushed into it.
TEST(SdlDisplayWatches, AWakeBeforeTheFirstWindowIsNotLost) {
  if (const std::string why = kXServer->Ensure(); !why.empty()) GTEST_SKIP() << why;
  EXPECT_EQ(InAChild([] {
              std::string error;
              auto display = OpenSdlDisplay(error);
              if (!display) return 2;
              int ends[2];
              if (pipe2(ends, O_CLOEXEC) != 0) return 3;
              if (write(ends[1], "x", 1) != 1) return 3;
              display->WatchDescriptor(ends[0]);
              // The waker has pushed its wake-up by now.
              usleep(100 * 1000);
              WindowSpec spec;
              spec.width = 100;
              spec.height = 80;
              auto window = display->CreateWindow(spec);
              if (!window) return 4;
              bool woke = false;
              Event e;
              for (int i = 0; i < 50 && !woke; ++i)
                while (!woke && display->WaitEvent(e, 20)) woke = e.type == Event::Type::Wake;
              // The waker ends before the window goes: a wake-up it pushed
              // would be sent to a window no more.
              display->WatchDescriptor(-1);
              window.reset();
              close(ends[0]);
              close(ends[1]);
              return woke ? 0 : 5;
            }),
            0);
}

// Without Xft.dpi, and with no size from RandR (Xvfb gives its outputs
// none), the X screen's own size in millimetres gives the resolution: a
// screen of 192 dpi is drawn for at 192, one of 96 at 96.
TEST(SdlDisplayResolution, WithoutXftDpiTheScreensOwnSizeCounts) {
  if (!vexlor::testing::OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
  for (const int dpi : {192, 96}) {
    SCOPED_TRACE(dpi);
    vexlor::testing::PrivateXvfb server("1280x900x24", dpi);
    ASSERT_FALSE(server.name().empty()) << "Xvfb did not start";
    EXPECT_EQ(InAChild([&server] {
                setenv("DISPLAY", server.name().c_str(), 1);
                unsetenv("WAYLAND_DISPLAY");
                std::string error;
                auto display = OpenSdlDisplay(error);
                if (!display) return 255;
                const ScreenInfo screen = display->Screen();
                return screen.dpiX == screen.dpiY ? screen.dpiX : 254;
              }),
              dpi);
  }
}

// Without any display server SDL cannot start; the error says so.
TEST(SdlDisplayWithoutServer, FailsWithAClearMessage) {
  std::string saved = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
  std::string savedWayland = std::getenv("WAYLAND_DISPLAY") ? std::getenv("WAYLAND_DISPLAY") : "";
  setenv("DISPLAY", ":65000", 1);
  unsetenv("WAYLAND_DISPLAY");
  std::string error;
  auto display = OpenSdlDisplay(error);
  if (saved.empty()) unsetenv("DISPLAY"); else setenv("DISPLAY", saved.c_str(), 1);
  if (!savedWayland.empty()) setenv("WAYLAND_DISPLAY", savedWayland.c_str(), 1);
  EXPECT_EQ(display, nullptr);
  EXPECT_NE(error.find("no X11 or Wayland desktop could be opened"), std::string::npos) << error;
}

}  // namespace
}  // namespace display
