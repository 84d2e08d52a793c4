/*
 * Serves reads by offset in a loop of single kernel reads, each choosing its way anew by how many
 * bytes are still missing. Up to kHeldBytes the pointer is moved and the bytes read there; above
 * that a positioned read takes one stretch of data, or zeros stand in for a hole. So the tail of a
 * long read can still go through the block and move the file pointer. The methods are const, yet
 * they change the shared SourceState through a pointer.
 */
#include "engine/byte_source.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/view_state.h"

SourceState shownBytesState;

SourceRead ByteSource::Read(uint64_t offset, BYTE* out, size_t count) const {
  SourceRead result;
  while (result.got < count) {
    size_t more = 0;
    // An error on a later round leaves the bytes of the earlier rounds counted in result.got.
    result.error = ReadOnce(offset + result.got, out + result.got, count - result.got, more);
    if (result.error != NO_ERROR) break;
    result.got += more;
    // Short: the end of the file as it is now, or a read the host cut
    // short before it, whose rest is asked for again.
    if (result.got < count && (more == 0 || offset + result.got >= KnownEnd())) break;
  }
  return result;
}

SourceExtent ByteSource::ExtentAt(uint64_t offset) const {
  LONGLONG start = 0;
  LONGLONG end = 0;
  if (Reads().data(*file_, static_cast<LONGLONG>(offset), &start, &end) != NO_ERROR ||
      static_cast<uint64_t>(start) < offset || end < start) {
    // A failed query, or an answer that lies before the offset or runs backward, counts as data,
    // so the bytes are read and never taken for zeros.
    return {offset, UINT64_MAX, false};
  }
  if (static_cast<uint64_t>(start) > offset) return {offset, static_cast<uint64_t>(start), true};
  return {offset, static_cast<uint64_t>(end), false};
}

USHORT ByteSource::ReadPastBlock(uint64_t offset, BYTE* out, size_t count, size_t& got) const {
  SourceState& known = *state_;
  SourceExtent extent{offset, known.dataEnd, false};
  if (known.dataFile != *file_ || offset < known.dataFirst || offset >= known.dataEnd) {
    extent = ExtentAt(offset);
    // Only data is remembered. A hole is asked about on each call, so zeros are written on a fresh
    // answer alone.
    if (!extent.hole && extent.end > offset) known = {known.reads, *file_, offset, extent.end};
  }
  const size_t piece = static_cast<size_t>(std::min<uint64_t>(count, extent.end - offset));
  if (extent.hole) {
    std::memset(out, 0, piece);
    got = piece;
    return NO_ERROR;
  }
  ULONG arrived = 0;
  const ULONG asked = static_cast<ULONG>(std::min<size_t>(piece, std::numeric_limits<ULONG>::max()));
  const USHORT rc = Reads().readAt(*file_, static_cast<LONGLONG>(offset), out, asked, &arrived);
  if (rc == NO_ERROR) got = std::min<size_t>(arrived, asked);
  return rc;
}

uint64_t ByteSource::KnownEnd() const {
  FILESTATUSL status{};
  const FileReads& reads = Reads();
  // With 0 for an unknown size, the loop in Read takes any short read as the end.
  if (reads.query(*file_, FIL_STANDARDL, &status, sizeof status) != NO_ERROR) return 0;
  return status.cbFile;
}

// Out of line: inlined into a caller's line loop it costs the loop a
// register, and a run of lines is read after one move.
[[gnu::noinline]] uint64_t ByteSource::MoveTo(uint64_t offset) const {
  LONGLONG position = 0;
  if (DosChgFilePtrL(*file_, static_cast<LONGLONG>(offset), FILE_BEGIN, &position) != NO_ERROR) return offset;
  return static_cast<uint64_t>(position);
}

const FileReads* ByteSource::UseReads(const FileReads* reads) const {
  // The remembered stretch is dropped too, since the other calls may report other data.
  const FileReads* previous = state_->reads;
  *state_ = {reads, 0, 0, 0};
  return previous;
}

USHORT ByteSource::ReadOnce(uint64_t offset, BYTE* out, size_t count, size_t& got) const {
  got = 0;
  const HFILE file = *file_;
  const FileReads& reads = Reads();
  // Past this line count fits the USHORT that DosRead takes.
  if (count > kHeldBytes) return ReadPastBlock(offset, out, count, got);
  LONGLONG at = 0;
  if (const USHORT rc = reads.move(file, static_cast<LONGLONG>(offset), FILE_BEGIN, &at); rc != NO_ERROR) return rc;
  USHORT arrived = 0;
  const USHORT rc = reads.read(file, out, static_cast<USHORT>(count), &arrived);
  if (rc == NO_ERROR) got = std::min<size_t>(arrived, count);
  return rc;
}
