// Process id, exit, sleep, beep and the sound recorder; module resources.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <memory>

#include "platform/kernel/hard_error.h"
#include "platform/kernel/sound/sound.h"
#include "pm/dos.h"

namespace {

using vexlor::kernel::Tone;

// Checks the Dos calls for process ids, exit, sleep, tones, the hard-error switch and resources,
// each against the host or the kernel's own state. Recorder, sound output, error switch and
// resource table outlive a single test, so the tests clear or restore what they change. Calls that
// end the process, or should crash it, run in death-test children.
TEST(ProcessTest, ProcessIds) {
  PIDINFO info{};
  ASSERT_EQ(DosGetPID(&info), NO_ERROR);
  EXPECT_EQ(info.pid, static_cast<PID>(getpid()));
  EXPECT_EQ(info.pidParent, static_cast<PID>(getppid()));
}

TEST(ProcessDeathTest, ExitEndsTheProcessWithTheCode) {
  EXPECT_EXIT(DosExit(EXIT_PROCESS, 3), ::testing::ExitedWithCode(3), "");
  // With one thread in the child, ending that thread ends the process as well.
  EXPECT_EXIT(DosExit(EXIT_THREAD, 0), ::testing::ExitedWithCode(0), "");
}

TEST(SoundTest, RecorderKeepsEveryTone) {
  vexlor::kernel::ClearRecordedTones();
  EXPECT_EQ(DosBeep(261, 100), NO_ERROR);
  EXPECT_EQ(DosBeep(523, 500), NO_ERROR);
  EXPECT_EQ(DosBeep(10, 100), ERROR_INVALID_FREQUENCY);  // below the generator's range
  // The rejected 10 Hz tone must leave no trace in the recorder.
  EXPECT_EQ(vexlor::kernel::RecordedTones(), (std::vector<Tone>{{261, 100}, {523, 500}}));
  vexlor::kernel::ClearRecordedTones();
  EXPECT_TRUE(vexlor::kernel::RecordedTones().empty());
}

TEST(SoundTest, InstalledOutputPlaysInsteadOfTheRecorder) {
  struct Collect : vexlor::kernel::SoundOutput {
    explicit Collect(std::vector<Tone>* sink) : sink(sink) {}
    void PlayTone(USHORT hz, USHORT ms) override { sink->push_back({hz, ms}); }
    std::vector<Tone>* sink;
  };
  std::vector<Tone> played;
  vexlor::kernel::ClearRecordedTones();
  vexlor::kernel::SetSoundOutput(std::make_unique<Collect>(&played));
  DosBeep(440, 20);
  // Passing null brings the recorder back, so 880 Hz lands there and 440 Hz does not. It also
  // drops the Collect object before the vector it points to goes out of scope.
  vexlor::kernel::SetSoundOutput(nullptr);
  DosBeep(880, 30);
  EXPECT_EQ(played, (std::vector<Tone>{{440, 20}}));
  EXPECT_EQ(vexlor::kernel::RecordedTones(), (std::vector<Tone>{{880, 30}}));
}

TEST(SleepTest, ZeroAndShortWaitsReturn) {
  EXPECT_EQ(DosSleep(0), NO_ERROR);
  EXPECT_EQ(DosSleep(1), NO_ERROR);
}

TEST(HardErrorTest, SwitchKeepsItsState) {
  ASSERT_EQ(DosError(HARDERROR_DISABLE), NO_ERROR);
  EXPECT_FALSE(vexlor::kernel::HardErrorsEnabled());
  EXPECT_EQ(DosError(2), ERROR_INVALID_PARAMETER);
  // The rejected value 2 must leave the switch off, as it was.
  EXPECT_FALSE(vexlor::kernel::HardErrorsEnabled());
  ASSERT_EQ(DosError(HARDERROR_ENABLE), NO_ERROR);
  EXPECT_TRUE(vexlor::kernel::HardErrorsEnabled());
}

TEST(ResourceTest, ResourcesCopiedIntoReadOnlySegmentsWithTheirExactSize) {
  static const BYTE kHelp[] = {'H', 'e', 'l', 'p', 0, 0xFF, 7};
  static const BYTE kEmpty[] = {0};
  // The second entry has size 0; its one-byte array exists because C++ has no empty arrays.
  static const RESOURCEENTRY kTable[] = {{400, 1, kHelp, sizeof kHelp}, {400, 2, kEmpty, 0}};
  PlatformSetModuleResources(kTable, 2);

  SEL sel = 0;
  ASSERT_EQ(DosGetResource(0, 400, 1, &sel), NO_ERROR);
  ULONG size = 0;
  ASSERT_EQ(DosSizeSeg(sel, &size), NO_ERROR);
  EXPECT_EQ(size, sizeof kHelp);
  EXPECT_EQ(std::memcmp(MAKEP(sel, 0), kHelp, sizeof kHelp), 0);
  EXPECT_NE(DosSubSet(sel, DOSSUB_INIT, 4), NO_ERROR);
  // Volatile keeps the compiler from dropping a store nobody reads. The write happens in the
  // death-test child, so the parent still owns the segment and frees it below.
  auto* bytes = static_cast<volatile BYTE*>(MAKEP(sel, 0));
  EXPECT_DEATH(bytes[0] = 'X', "");  // the segment is read-only
  EXPECT_EQ(DosFreeSeg(sel), NO_ERROR);

  ASSERT_EQ(DosGetResource(0, 400, 2, &sel), NO_ERROR);
  ASSERT_EQ(DosSizeSeg(sel, &size), NO_ERROR);
  EXPECT_EQ(size, 0u);
  DosFreeSeg(sel);

  EXPECT_EQ(DosGetResource(0, 400, 3, &sel), ERROR_RESOURCE_NOT_FOUND);
  EXPECT_EQ(DosGetResource(0, 401, 1, &sel), ERROR_RESOURCE_NOT_FOUND);
  EXPECT_EQ(DosGetResource(5, 400, 1, &sel), ERROR_INVALID_HANDLE);
  // Unregisters the table so that later tests do not find these resources.
  PlatformSetModuleResources(nullptr, 0);
}

}  // namespace
