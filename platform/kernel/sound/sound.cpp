#include "platform/kernel/sound/sound.h"

#include <mutex>
#include <utility>

namespace vexlor::kernel {

namespace {

class ToneRecorder final : public SoundOutput {
 public:
  void PlayTone(USHORT hz, USHORT ms) override {
    std::lock_guard lock(mutex_);
    tones_.push_back({hz, ms});
  }
  std::vector<Tone> Tones() const {
    std::lock_guard lock(mutex_);
    return tones_;
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    tones_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Tone> tones_;
};

// The sound service's own table: the recorder and the installed output.
struct SoundService {
  ToneRecorder recorder;
  std::unique_ptr<SoundOutput> installed;
  std::mutex mutex;

  SoundOutput& Output() { return installed ? *installed : recorder; }
};

// Never destroyed: a display torn down by the process's exit handlers,
// whichever order they run in, still finds it to take its output back.
SoundService& Service() {
  static SoundService* service = new SoundService;
  return *service;
}

}  // namespace

SoundOutput::~SoundOutput() = default;

void SetSoundOutput(std::unique_ptr<SoundOutput> output) {
  SoundService& service = Service();
  std::lock_guard lock(service.mutex);
  service.installed = std::move(output);
}

void PlayTone(USHORT hz, USHORT ms) {
  SoundService& service = Service();
  std::lock_guard lock(service.mutex);
  service.Output().PlayTone(hz, ms);
}

std::vector<Tone> RecordedTones() { return Service().recorder.Tones(); }

void ClearRecordedTones() { Service().recorder.Clear(); }

}  // namespace vexlor::kernel
