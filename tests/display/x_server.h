// The X server of the SDL backend's tests: the one DISPLAY names, or, when
// it is unset (as in CI), an Xvfb started at the first test that asks (SDL
// then has no Wayland desktop to prefer, and no sound), and stopped when
// the tests are done.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "tests/fixtures/private_xvfb.h"

namespace display {

struct PipeCloser {
  void operator()(FILE* f) const { pclose(f); }
};

// Runs a shell command and returns what it printed, trailing newline
// removed.
inline std::string RunCommand(const std::string& command) {
  std::unique_ptr<FILE, PipeCloser> pipe(popen(command.c_str(), "r"));
  if (!pipe) return {};
  std::string out;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe.get())) out += buffer;
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

class XServer : public ::testing::Environment {
 public:
  // Empty when there is a server; else why there is none.
  std::string Ensure() {
    const char* d = std::getenv("DISPLAY");
    if (d != nullptr && *d != '\0') return {};
    if (!vexlor::testing::OnPath("Xvfb")) return "DISPLAY is not set and Xvfb is not installed";
    xvfb_ = std::make_unique<vexlor::testing::PrivateXvfb>();
    if (xvfb_->name().empty()) return "Xvfb did not start";
    setenv("DISPLAY", xvfb_->name().c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return {};
  }
  void TearDown() override {
    if (!xvfb_) return;
    unsetenv("DISPLAY");
    xvfb_.reset();
  }

 private:
  std::unique_ptr<vexlor::testing::PrivateXvfb> xvfb_;
};

inline XServer* const kXServer = static_cast<XServer*>(::testing::AddGlobalTestEnvironment(new XServer));

}  // namespace display
