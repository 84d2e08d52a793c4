#include "platform/display/sdl/sdl_sound.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <cmath>
#include <numbers>
#include <vector>

namespace display::sdl {

namespace {

constexpr double kVolume = 0.25;
// Tones start and end softly over this many milliseconds, so they do not
// click.
constexpr double kFadeMs = 3.0;

std::vector<int16_t> SineTone(int rate, USHORT hz, USHORT ms) {
  const size_t count = static_cast<size_t>(rate) * ms / 1000;
  std::vector<int16_t> samples(count, 0);
  // PM plays frequencies from 37 Hz up; anything else is a pause.
  if (hz < 37 || hz > rate / 2) return samples;
  const double fade = std::max(1.0, rate * kFadeMs / 1000.0);
  for (size_t i = 0; i < count; ++i) {
    double envelope = std::min({1.0, i / fade, (count - i) / fade});
    double v = std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / rate);
    samples[i] = static_cast<int16_t>(v * envelope * kVolume * 32767.0);
  }
  return samples;
}

}  // namespace

std::unique_ptr<SdlSoundOutput> SdlSoundOutput::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 512;
  SDL_AudioSpec have{};
  SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  SDL_PauseAudioDevice(device, 0);
  return std::unique_ptr<SdlSoundOutput>(new SdlSoundOutput(device, have.freq));
}

SdlSoundOutput::~SdlSoundOutput() {
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSoundOutput::PlayTone(USHORT hz, USHORT ms) {
  if (ms == 0) return;
  std::vector<int16_t> samples = SineTone(rate_, hz, ms);
  const Uint32 start = SDL_GetTicks();
  if (SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size() * 2)) != 0) {
    SDL_Delay(ms);
    return;
  }
  // Wait for the queue to drain, then for the device's own buffer; never
  // much longer than the tone, should the device stall.
  const Uint32 limit = start + ms + 250;
  while (SDL_GetQueuedAudioSize(device_) > 0 && SDL_TICKS_PASSED(limit, SDL_GetTicks()) == 0)
    SDL_Delay(2);
  const Uint32 end = start + ms;
  if (!SDL_TICKS_PASSED(SDL_GetTicks(), end)) SDL_Delay(end - SDL_GetTicks());
  SDL_ClearQueuedAudio(device_);
}

}  // namespace display::sdl

namespace display::sdl {

bool HostHasAudio() {
  // A driver asked for by name is always tried.
  if (const char* driver = std::getenv("SDL_AUDIODRIVER"); driver && *driver) return true;
  if (const char* server = std::getenv("PULSE_SERVER"); server && *server) return true;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
    const std::string dir = runtime;
    for (const char* socket : {"/pulse/native", "/pipewire-0"})
      if (::access((dir + socket).c_str(), F_OK) == 0) return true;
  }
  // A sound card of the kernel's own (ALSA) that SDL can open directly.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", error)) {
    if (entry.path().filename().string().rfind("pcmC", 0) == 0) return true;
  }
  return false;
}

void LazySdlSound::PlayTone(USHORT hz, USHORT ms) {
  if (!tried_) {
    tried_ = true;
    if (HostHasAudio()) device_ = SdlSoundOutput::Open();
  }
  if (device_) device_->PlayTone(hz, ms);
}

}  // namespace display::sdl
