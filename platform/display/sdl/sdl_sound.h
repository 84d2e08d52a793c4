// The kernel's sound service over an SDL audio device: each tone is a sine
// wave of the frequency, played to its end before PlayTone returns.
#pragma once

#include <SDL2/SDL.h>

#include <memory>

#include "platform/kernel/sound.h"

namespace display::sdl {

class SdlSoundOutput : public vexlor::kernel::SoundOutput {
 public:
  // Null when the host has no audio device that SDL can open.
  static std::unique_ptr<SdlSoundOutput> Open();
  ~SdlSoundOutput() override;
  void PlayTone(USHORT hz, USHORT ms) override;

 private:
  SdlSoundOutput(SDL_AudioDeviceID device, int rate) : device_(device), rate_(rate) {}
  SDL_AudioDeviceID device_;
  int rate_;
};

}  // namespace display::sdl
