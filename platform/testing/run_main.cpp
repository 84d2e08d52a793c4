// Running a program's main routine on the headless display with a script.
#include <exception>
#include <stdexcept>

#include "platform/testing/driver.h"
#include "platform/win/window_system.h"

namespace driver {

namespace {

// Thrown from the display's wait to unwind a program that goes on waiting
// after the script has ended and WM_QUIT has been posted.
struct ScriptEnded {};

// Idle calls after WM_QUIT before the driver gives up on the program.
constexpr int kIdleCallsAfterQuit = 20;

class Script {
 public:
  Script(std::vector<Step> steps, Probe& probe, RunResult& result)
      : steps_(std::move(steps)), probe_(probe), result_(result) {}

  // False when a step is running (a nested loop inside a step waits like
  // a program without a script).
  bool OnIdle() {
    if (inStep_) return false;
    if (next_ < steps_.size() && result_.failure.empty()) {
      inStep_ = true;
      try {
        steps_[next_++](probe_);
        ++result_.stepsRun;
      } catch (const std::exception& e) {
        result_.failure = e.what();
      }
      inStep_ = false;
      return true;
    }
    if (!quitPosted_) {
      if (result_.failure.empty()) result_.scriptRanOut = true;
      quitPosted_ = true;
      display::Event quit;
      quit.type = display::Event::Type::Quit;
      probe_.Display().PushEvent(quit);
      return true;
    }
    if (++idleAfterQuit_ > kIdleCallsAfterQuit) throw ScriptEnded{};
    display::Event quit;
    quit.type = display::Event::Type::Quit;
    probe_.Display().PushEvent(quit);
    return true;
  }

 private:
  std::vector<Step> steps_;
  Probe& probe_;
  RunResult& result_;
  size_t next_ = 0;
  bool inStep_ = false;
  bool quitPosted_ = false;
  int idleAfterQuit_ = 0;
};

}  // namespace

RunResult RunMain(const MainRoutine& main, const std::vector<std::string>& args, std::vector<Step> steps,
                  const ScreenOptions& screen) {
  RunResult result;
  std::unique_ptr<display::Display> previous = display::ReleaseDisplay();
  auto owned = std::make_unique<display::HeadlessDisplay>(
      display::ScreenInfo{screen.width, screen.height, screen.dpiX, screen.dpiY});
  owned->SetFrameExtents(screen.decorations);
  display::HeadlessDisplay* headless = owned.get();
  display::InstallDisplay(std::move(owned));
  vexlor::kernel::ClearRecordedTones();

  Probe probe(headless);
  Script script(std::move(steps), probe, result);
  headless->SetIdleHandler([&script] { return script.OnIdle(); });

  std::vector<std::string> argvText{"vexlor"};
  argvText.insert(argvText.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& s : argvText) argv.push_back(s.data());
  argv.push_back(nullptr);
  try {
    result.exitCode = main(static_cast<int>(argvText.size()), argv.data());
    result.returned = true;
  } catch (const ScriptEnded&) {
    result.unwound = true;
  }
  headless->SetIdleHandler(nullptr);
  // Whatever the program left behind goes with the display.
  if (win::Initialized()) WinTerminate(win::System().hab);
  display::ReleaseDisplay();
  display::InstallDisplay(std::move(previous));
  return result;
}

}  // namespace driver
