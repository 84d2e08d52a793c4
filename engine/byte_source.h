// The bytes of a file, read by offset and length: the one way the program
// reads the file it shows.  Painting (through the file window's line
// reads), the status line, the search, the copy and the printout all read
// through the shown file's source, `shownBytes`.
//
// A read of up to kHeldBytes goes through the kernel's read-ahead block:
// the file pointer is moved to the offset and the bytes are read there.  A
// longer read goes past the block, which the block keeps: a positioned
// read for each stretch of data, and zeros written for each hole, which is
// not read (a sparse disk image's holes cost no read and leave nothing in
// the page cache).
//
// The line reads (MoveTo, then ReadOn as often as lines are wanted) call
// the kernel directly: a repaint reads every line it draws.
//
// A read by offset that ends short before the file's end, as the kernel
// knows the file now, is tried again for the rest: a read the host cut
// short (a network or user-space file system, a disk that fails in the
// middle of a block) is completed, and a rest that cannot be read makes
// the read an error at the offset where its bytes stop.  Short at the
// file's end is the end, not an error.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/file_extent.h"
#include "engine/view_state.h"
#include "pm/dos.h"
#include "pm/host.h"
#include "pm/types.h"

// What a read delivered: `got` bytes from the offset asked for and, when
// the file could not be read there, the error at offset + got.
struct SourceRead {
  size_t got = 0;
  USHORT error = NO_ERROR;
  bool Failed() const { return error != NO_ERROR; }
};

// The kernel calls the reads by offset go through; a test hands a source
// its own (a file whose reads of some range fail).
struct FileReads {
  USHORT (*move)(HFILE, LONGLONG, USHORT, PLONGLONG);
  USHORT (*read)(HFILE, PVOID, USHORT, PUSHORT);
  USHORT (*readAt)(HFILE, LONGLONG, PVOID, ULONG, PULONG);
  USHORT (*query)(HFILE, USHORT, PVOID, USHORT);
  USHORT (*data)(HFILE, LONGLONG, PLONGLONG, PLONGLONG);
};
inline constexpr FileReads kKernelReads{&DosChgFilePtrL, &DosRead, &DosReadAt, &DosQFileInfo, &DosQueryFileData};

// What a source remembers between its reads.
struct SourceState {
  // The kernel calls the source reads through (nullptr: the kernel's own).
  const FileReads* reads = nullptr;
  // The stretch of data the last long read was told of, for the file it
  // read: a pass through the file in blocks asks the file system once per
  // stretch.  What happens to the file later cannot make a read of it
  // wrong (a hole punched into it reads as its zeros, bytes cut off end
  // the read short); only a hole's zeros could be written without a read.
  HFILE dataFile = 0;
  uint64_t dataFirst = 0;
  uint64_t dataEnd = 0;
};

// A source names the holder of its file's handle and its state; both live
// as long as the program.
class ByteSource {
 public:
  // The longest read served through the read-ahead block (one DosRead).
  static constexpr size_t kHeldBytes = 0xFFFF;

  // A source of the file whose handle `file` holds (the handle is read at
  // each call, so the source follows the file the holder opens).
  constexpr ByteSource(const HFILE& file, SourceState& state) : file_(&file), state_(&state) {}

  HFILE File() const { return *file_; }

  // Up to `count` bytes at `offset` into `out`: all of them inside the
  // file, fewer where it ends, and an error where it could not be read.
  // Where the file pointer is afterwards is not said: a run of line reads
  // starts with MoveTo.
  SourceRead Read(uint64_t offset, BYTE* out, size_t count) const;

  // The stretch of the file from `offset` on that is all data or all hole,
  // as the file system knows it now: a hole reaches to the next data, data
  // to the next hole or the file's end.  A file system that does not tell,
  // a device and a file that cannot be asked are data to the end.  A
  // search asks it to pass over the zeros of a hole without reading them.
  SourceExtent ExtentAt(uint64_t offset) const;

  // ---- Reading on from the file pointer (the file window's line reads) ----
  // Moves the file pointer to `offset`; the position the kernel reports,
  // or `offset` itself when the kernel refuses the move.
  uint64_t MoveTo(uint64_t offset) const;
  // Up to `count` bytes at the file pointer, which moves past them: the
  // count delivered, 0 at the end of the file and 0 when the read fails.
  // A line is read this way on every repaint: the kernel's read and
  // nothing else.
  USHORT ReadOn(BYTE* out, USHORT count) const {
    USHORT got = 0;
    if (DosRead(*file_, out, count, &got) != NO_ERROR) return 0;
    return got > count ? count : got;
  }

  // The kernel calls the reads by offset go through from now on (nullptr:
  // the kernel's own); the previous ones are returned.
  const FileReads* UseReads(const FileReads* reads) const;

 private:
  const FileReads& Reads() const { return state_->reads != nullptr ? *state_->reads : kKernelReads; }
  // One read of the kernel's at offset (at most kHeldBytes through the
  // block, more past it): the bytes that arrived, or an error and none.
  USHORT ReadOnce(uint64_t offset, BYTE* out, size_t count, size_t& got) const;
  // The long read's piece at offset: the data up to the next hole, or the
  // zeros of the hole up to the next data.  The stretch of data it was told
  // of last is read on without asking again.
  USHORT ReadPastBlock(uint64_t offset, BYTE* out, size_t count, size_t& got) const;
  // The file's size as the kernel knows it now (one status query, answered
  // once per message); 0 when it cannot say.
  uint64_t KnownEnd() const;

  const HFILE* file_;
  SourceState* state_;
};

// The source of the file the view shows (viewState.fileHandle).  Known
// where it is used, so a line read costs what a read of the handle does.
extern SourceState shownBytesState;
inline constexpr ByteSource shownBytes(viewState.fileHandle, shownBytesState);
