#include "print/print_dump.h"

#include "engine/dump_line.h"
#include "engine/file_window.h"
#include "engine/view_state.h"
#include "pm/dos.h"
#include "pm/host.h"
#include "pm/win.h"
#include "print/printer_device.h"
#include "support/shell_handles.h"

namespace {

constexpr USHORT kDeviceMode = OPEN_ACCESS_WRITEONLY | OPEN_SHARE_DENYNONE | OPEN_FLAGS_WRITE_THROUGH;
// The host hears from the program every this many lines.
constexpr uint64_t kKeepAliveLines = 256;
// Lines go to the device a block of this many at a time: the same bytes in
// the same order, each line formatted in place and copied once, with the
// block.
constexpr size_t kBlockLines = 512;

// The lines formatted since the last write, and the first write error.
class LineBlock {
 public:
  LineBlock(HFILE device, USHORT lineBytes) : device_(device), lineBytes_(lineBytes) {}
  char* NextLine() {
    if (used_ + lineBytes_ > sizeof block_) Write();
    char* line = block_ + used_;
    used_ += lineBytes_;
    return line;
  }
  // Writes what the block holds.
  void Write() {
    if (used_ == 0) return;
    USHORT written = 0;
    USHORT rc = DosWrite(device_, block_, static_cast<USHORT>(used_), &written);
    if (rc == NO_ERROR && written != used_) rc = ERROR_WRITE_FAULT;
    if (firstError_ == NO_ERROR) firstError_ = rc;
    used_ = 0;
  }
  USHORT FirstError() const { return firstError_; }

 private:
  HFILE device_;
  size_t lineBytes_;
  size_t used_ = 0;
  USHORT firstError_ = NO_ERROR;
  char block_[kBlockLines * (kMaxLineCells + 2)];
};

void ShowPointer(SHORT which) { WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, which, FALSE)); }

}  // namespace

PrintResult PrintDump() {
  PrintResult result;
  if (!IsFileOpen()) return result;
  HFILE device = 0;
  USHORT action = 0;
  result.openError = DosOpen(printerDevice, &device, &action, 0, FILE_NORMAL, FILE_OPEN, kDeviceMode, 0);
  if (result.openError != NO_ERROR) return result;
  ShowPointer(SPTR_WAIT);

  // The printout uses the screen's layout, so a file of 4 GiB and more
  // prints the wide addresses the window shows.
  const DumpLayout layout = viewState.layout;
  const USHORT lineBytes = static_cast<USHORT>(layout.lineCells + 2);
  LineBlock block(device, lineBytes);
  BYTE bytes[kLineBytes];
  uint64_t line = 0;
  uint64_t offset = SeekLine(line);
  USHORT count = ReadLine(bytes);
  while (count > 0) {
    char* out = block.NextLine();
    FormatDumpLine(bytes, count, out, offset, layout);
    out[layout.lineCells] = 0x0A;
    out[layout.lineCells + 1] = 0x0D;
    ++line;
    if (line % kKeepAliveLines == 0) WinKeepAlive(shell.hab);
    offset = SeekLine(line);
    count = ReadLine(bytes);
  }
  block.Write();
  result.writeError = block.FirstError();
  const USHORT closed = DosClose(device);
  if (result.writeError == NO_ERROR) result.writeError = closed;
  ShowPointer(SPTR_ARROW);
  return result;
}
