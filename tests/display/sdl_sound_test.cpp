// The SDL sound service opens nothing of audio before the first tone, and
// only tries where the host shows signs of audio.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/display/sdl/sdl_sound.h"
#include "tests/fixtures/scratch_dir.h"

namespace display::sdl {
namespace {

namespace fs = std::filesystem;

// Sets or unsets an environment variable for the test's time.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

bool HostHasSoundCard() {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/dev/snd", error))
    if (entry.path().filename().string().rfind("pcmC", 0) == 0) return true;
  return false;
}

class HostAudio : public testing::Test {
 protected:
  vexlor::testing::ScratchDir scratch_{"vexlor-audio"};
  const fs::path runtime_ = scratch_.path();
};

TEST_F(HostAudio, SignsOfAudioAreAServerSocketACardOrANamedDriver) {
  ScopedEnv runtime("XDG_RUNTIME_DIR", runtime_.c_str());
  ScopedEnv server("PULSE_SERVER", nullptr);
  ScopedEnv driver("SDL_AUDIODRIVER", nullptr);
  EXPECT_EQ(HostHasAudio(), HostHasSoundCard()) << "no server, no driver named";

  fs::create_directories(runtime_ / "pulse");
  std::ofstream(runtime_ / "pulse" / "native") << "";
  EXPECT_TRUE(HostHasAudio()) << "a PulseAudio socket";
  fs::remove_all(runtime_ / "pulse");
  std::ofstream(runtime_ / "pipewire-0") << "";
  EXPECT_TRUE(HostHasAudio()) << "a PipeWire socket";
  fs::remove(runtime_ / "pipewire-0");

  {
    ScopedEnv named("SDL_AUDIODRIVER", "dummy");
    EXPECT_TRUE(HostHasAudio());
  }
  {
    ScopedEnv remote("PULSE_SERVER", "tcp:127.0.0.1:1");
    EXPECT_TRUE(HostHasAudio());
  }
}

// Without signs of audio the first tone opens nothing and passes in
// silence: SDL's audio is never started.
TEST_F(HostAudio, ToneWithoutAudioOpensNothing) {
  if (HostHasSoundCard()) GTEST_SKIP() << "this host has a sound card";
  ScopedEnv runtime("XDG_RUNTIME_DIR", runtime_.c_str());
  ScopedEnv server("PULSE_SERVER", nullptr);
  ScopedEnv driver("SDL_AUDIODRIVER", nullptr);
  LazySdlSound sound;
  sound.PlayTone(440, 50);
  sound.PlayTone(880, 50);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

}  // namespace
}  // namespace display::sdl
