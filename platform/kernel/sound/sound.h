// The sound service behind DosBeep.  The kernel plays every tone through one
// installed SoundOutput.  Until a display installs real audio, and in
// headless runs, the installed output is the recorder: it keeps each tone
// (frequency and duration) without playing it and without waiting.
#pragma once

#include <memory>
#include <vector>

#include "pm/types.h"

namespace vexlor::kernel {

class SoundOutput {
 public:
  virtual ~SoundOutput();
  // Plays the tone and returns when it has ended.
  virtual void PlayTone(USHORT hz, USHORT ms) = 0;
};

struct Tone {
  USHORT frequency = 0;  // Hz
  USHORT duration = 0;   // milliseconds
  bool operator==(const Tone&) const = default;
};

// Installs the output for all later tones.  nullptr puts the recorder back.
void SetSoundOutput(std::unique_ptr<SoundOutput> output);

// Plays one tone through the installed output.
void PlayTone(USHORT hz, USHORT ms);

// The tones the recorder has kept, oldest first, while it was installed.
std::vector<Tone> RecordedTones();
void ClearRecordedTones();

}  // namespace vexlor::kernel
