#include "print/print_dump.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/byte_source.h"
#include "engine/charset_choice.h"
#include "engine/charset_lines.h"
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
// The host hears from the program every this many lines.  The lines
// between two such moments are read with one read and formatted as one run.
constexpr USHORT kKeepAliveLines = 768;
// Lines go to the device a block of this many at a time: the same bytes in
// the same order, formatted in place, with one DosWrite a block (at most
// 65535 bytes, 799 lines of the wide layout).
constexpr size_t kBlockLines = kKeepAliveLines;
static_assert(kBlockLines * (kMaxLineCells + 2) <= 0xFFFF);

// The text formatted since the last write, and the first write error.
class TextBlock {
 public:
  explicit TextBlock(HFILE device) : device_(device) {}
  // Room for `bytes` more characters, behind what the block holds; what it
  // holds is written first when they would not fit.
  char* Room(size_t bytes) {
    if (used_ + bytes > sizeof block_) Write();
    return block_ + used_;
  }
  // The characters just formatted into Room() count.
  void Took(size_t bytes) { used_ += bytes; }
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
  size_t used_ = 0;
  USHORT firstError_ = NO_ERROR;
  char block_[kBlockLines * (kMaxLineCells + 2)];
};

void ShowPointer(SHORT which) { WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, which, FALSE)); }

// The open file's size now: the printout covers the file as it is when it
// starts, whatever is added meanwhile (a stream, or a printer that is the
// file itself, would otherwise never end).
uint64_t SizeAtStart() {
  FILESTATUSL status{};
  if (DosQFileInfo(viewState.fileHandle, FIL_STANDARDL, &status, sizeof status) != NO_ERROR) {
    return viewState.fileSize;
  }
  return status.cbFile;
}

// The lines of `expected` bytes at `offset` in the chosen character set,
// read with the few bytes beside them that a character of several bytes
// may need: the bytes printed, and the read's error where one stopped it
// (the whole lines before it are printed).
SourceRead AppendLinesInCharset(TextBlock& block, uint64_t offset, size_t expected, USHORT run,
                                const DumpLayout& layout) {
  const size_t before = static_cast<size_t>(std::min<uint64_t>(offset, 3));
  std::vector<BYTE> bytes(before + expected + 3);
  SourceRead read = shownBytes.Read(offset - before, bytes.data(), bytes.size());
  const size_t got = read.got > before ? std::min(read.got - before, expected) : 0;
  // A read that stopped short of the end of this run failed inside it.
  const bool failed = read.Failed() && got < expected;
  const size_t count = failed ? got / kLineBytes * kLineBytes : got;
  bytes.resize(std::max(read.got, before));
  if (count > 0) {
    std::string text;
    AppendPrinterLinesIn(charsetChoice.set, bytes, before, count, offset, layout, text);
    char* out = block.Room(run * (PrinterLineSize(layout) + kMaxCharsetLineGrowth));
    if (block.FirstError() == NO_ERROR) {
      std::copy(text.begin(), text.end(), out);
      block.Took(text.size());
    }
  }
  return SourceRead{failed ? got : count, failed ? read.error : static_cast<USHORT>(NO_ERROR)};
}

}  // namespace

PrintResult PrintDump() {
  PrintResult result;
  if (!IsFileOpen()) return result;
  HFILE device = 0;
  USHORT action = 0;
  result.openError = DosOpen(printerDevice, &device, &action, 0, FILE_NORMAL, FILE_OPEN, kDeviceMode, 0);
  if (result.openError != NO_ERROR) return result;
  ShowPointer(SPTR_WAIT);

  // The printout uses the screen's layout for the file's size, so a file
  // of 4 GiB and more prints the wide addresses the window shows.
  const uint64_t size = SizeAtStart();
  const uint64_t lines = (size + 15) >> 4;
  const DumpLayout layout = LayoutForFileSize(size);
  TextBlock block(device);
  BYTE bytes[kKeepAliveLines * kLineBytes];
  // Ends at the size it started with, at a file that has become shorter,
  // at the first write the device failed (nothing more would reach it) and
  // when the user stops it.
  bool stopped = false;
  for (uint64_t line = 0; line < lines && !stopped; line += kKeepAliveLines) {
    const USHORT run = static_cast<USHORT>(std::min<uint64_t>(kKeepAliveLines, lines - line));
    const uint64_t offset = line * kLineBytes;
    const size_t expected = std::min<uint64_t>(run * kLineBytes, size - offset);
    size_t count = 0;
    SourceRead read;
    if (charsetChoice.set == Charset::Dump) {
      read = shownBytes.Read(offset, bytes, expected);
      // Before a place that could not be read, the whole lines that could.
      count = read.Failed() ? read.got / kLineBytes * kLineBytes : read.got;
      if (count > 0) {
        char* out = block.Room(run * PrinterLineSize(layout));
        if (block.FirstError() != NO_ERROR) break;
        block.Took(FormatPrinterLines(bytes, count, offset, layout, out));
      }
    } else {
      read = AppendLinesInCharset(block, offset, expected, run, layout);
      count = read.got;
      if (block.FirstError() != NO_ERROR) break;
    }
    if (read.Failed()) {
      result.readError = read.error;
      result.readOffset = offset + read.got;
      break;
    }
    // Fewer bytes than the size at the start leaves: the file's end as it
    // is now.
    if (count < expected) break;
    // Esc stops the printout; what was written stays written.
    if (run == kKeepAliveLines) stopped = WinKeepAlive(shell.hab) != FALSE;
  }
  block.Write();
  result.writeError = block.FirstError();
  if (result.writeError == NO_ERROR && stopped) result.writeError = ERROR_INTERRUPT;
  const USHORT closed = DosClose(device);
  if (result.writeError == NO_ERROR) result.writeError = closed;
  ShowPointer(SPTR_ARROW);
  return result;
}
