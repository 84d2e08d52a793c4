// The light fixture: a window system on a fresh headless display.
#include "platform/testing/driver.h"
#include "platform/win/message_loop.h"
#include "platform/win/window_system.h"

namespace driver {

// Installs the headless display before WinInitialize, since that call opens an SDL display when
// none is current. The display that was there is kept in previous_ for the destructor to put back.
Session::Session(const ScreenOptions& screen) {
  previous_ = display::ReleaseDisplay();
  auto headless = std::make_unique<display::HeadlessDisplay>(
      display::ScreenInfo{screen.width, screen.height, screen.dpiX, screen.dpiY});
  headless->SetFrameExtents(screen.decorations);
  SetDisplay(headless.get());
  display::InstallDisplay(std::move(headless));
  vexlor::kernel::ClearRecordedTones();
  hab_ = WinInitialize(0);
  hmq_ = WinCreateMsgQueue(hab_, 0);
}

Session::~Session() {
  // The queue goes first: WinTerminate clears the system's queue handle, after which
  // WinDestroyMsgQueue would refuse this one.
  if (hmq_) WinDestroyMsgQueue(hmq_);
  if (hab_) WinTerminate(hab_);
  display::ReleaseDisplay();
  display::InstallDisplay(std::move(previous_));
}

// False only when WM_QUIT is taken; true when the queue runs empty or maxMessages have been
// dispatched.
bool Session::PumpUntilIdle(size_t maxMessages) {
  QMSG msg;
  for (size_t n = 0; n < maxMessages; ++n) {
    if (!WinPeekMsg(hab_, &msg, NULLHANDLE, 0, 0, PM_REMOVE)) return true;
    if (msg.msg == WM_QUIT) {
      quitSeen_ = true;
      return false;
    }
    WinDispatchMsg(hab_, &msg);
  }
  return true;
}

}  // namespace driver
