/*
 * Holds the one installed display, which the platform reaches through CurrentDisplay, and ends the
 * process when the host display is lost.
 */
#include "platform/display/display.h"

#include <unistd.h>

#include <chrono>
#include <utility>

namespace display {

namespace {
// The installed display: the platform's own table of one entry.
std::unique_ptr<Display>& Installed() {
  static std::unique_ptr<Display> display;
  return display;
}
LostDisplayHook lostDisplayHook = nullptr;
}  // namespace

void SetLostDisplayHook(LostDisplayHook hook) { lostDisplayHook = hook; }

void EndForLostDisplay(const std::string& message) {
  // The hook is taken out before it runs, so a hook that ends up here again is not run twice.
  if (LostDisplayHook hook = std::exchange(lostDisplayHook, nullptr)) hook();
  const std::string line = message + "\n";
  [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
  ::_exit(kExitDisplayLost);
}

uint64_t Display::NowMs() const {
  using namespace std::chrono;
  return static_cast<uint64_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

Display* CurrentDisplay() { return Installed().get(); }

// A display installed before is destroyed here.
void InstallDisplay(std::unique_ptr<Display> display) { Installed() = std::move(display); }

// Moving out leaves null behind, so CurrentDisplay returns null until another is installed.
std::unique_ptr<Display> ReleaseDisplay() { return std::move(Installed()); }

}  // namespace display
