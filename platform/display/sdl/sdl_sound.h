// The kernel's sound service over an SDL audio device: each tone is a sine
// wave of the frequency, played to its end before PlayTone returns.
//
// Nothing of audio is opened at start: LazySdlSound opens the device when
// the first tone is played, and only when the host shows signs of audio (a
// sound server's socket, a sound card, or an audio driver named in
// SDL_AUDIODRIVER), so a machine without audio neither waits for a device
// scan nor gets the audio libraries' complaints on its terminal.
#pragma once

#include <SDL2/SDL.h>

#include <memory>

#include "platform/kernel/sound/sound.h"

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

class LazySdlSound : public vexlor::kernel::SoundOutput {
 public:
  // Plays through the device opened at the first tone; without one the
  // tone passes in silence at once.
  void PlayTone(USHORT hz, USHORT ms) override;

 private:
  bool tried_ = false;
  std::unique_ptr<SdlSoundOutput> device_;
};

// Whether the host shows signs of audio that SDL could open.
bool HostHasAudio();

}  // namespace display::sdl
