/*
 * Walks two files in blocks to find one run of differing bytes or to count them all. A find is a
 * chain of seeks: StepSeek looks through a range for a differing or an agreeing byte, and Advance
 * turns the outcome into the next phase's range until the run's start and end are known. Counting
 * goes through StepCount instead. The phase, the seek's range and the counters carry the position
 * from one Step to the next.
 */
#include "engine/pair_scan.h"

#include <algorithm>

#include "engine/hole_lookup.h"

PairScan::PairScan(PairSizes sizes, Goal goal, uint64_t offset, size_t blockBytes)
    : sizes_(sizes), shorter_(sizes.Shorter()), goal_(goal), offset_(offset), blockBytes_(std::max<size_t>(blockBytes, 1)) {
  const uint64_t longer = sizes.Longer();
  // Two empty files have no run to find; a count still goes through StepCount and ends with zeros.
  if (longer == 0 && goal != Goal::kCount) {
    state_ = State::kNotFound;
    return;
  }
  if (longer > 0) offset_ = std::min(offset_, longer - 1);
  a_ = std::make_unique_for_overwrite<uint8_t[]>(blockBytes_);
  b_ = std::make_unique_for_overwrite<uint8_t[]>(blockBytes_);
  switch (goal) {
    case Goal::kNext:
      total_ = longer;
      // Looks for an agreeing byte first, so that the rest of a run holding the offset is not
      // taken for a new run.
      Begin(Phase::kLeaveRun, Seek{false, true, offset_, longer});
      break;
    case Goal::kPrevious:
      total_ = longer;
      Begin(Phase::kNextStart, Seek{true, false, 0, offset_});
      break;
    case Goal::kCount:
      total_ = shorter_;
      phase_ = Phase::kCount;
      break;
  }
}

void PairScan::Begin(Phase phase, Seek seek) {
  phase_ = phase;
  seek_ = seek;
}

void PairScan::Finish(State s) {
  state_ = s;
  a_.reset();
  b_.reset();
}

uint64_t PairScan::BothHoleEnd(const Sources& files, uint64_t offset) const {
  const uint64_t a = HoleEndAt(files.firstExtents, offset);
  return a == offset ? offset : std::min(a, HoleEndAt(files.secondExtents, offset));
}

uint64_t PairScan::BothHoleStart(const Sources& files, uint64_t top, uint64_t floor) const {
  const uint64_t a = HoleStartBelow(files.firstExtents, top, floor, blockBytes_);
  return a > top ? a : std::max(a, HoleStartBelow(files.secondExtents, top, floor, blockBytes_));
}

uint64_t PairScan::BlockUp(const Sources& files, uint64_t offset, uint64_t end) const {
  // The hole size that is worth ending a block for: 64 KiB with the default 4 MiB. Smaller holes
  // stay inside the block, which keeps reads from breaking into scraps.
  const uint64_t worth = std::max<uint64_t>(blockBytes_ / 64, 1);
  end = std::min(end, offset + blockBytes_);
  end = NextHoleStart(files.firstExtents, offset, end, worth);
  return NextHoleStart(files.secondExtents, offset, end, worth) - offset;
}

uint64_t PairScan::BlockDown(const Sources& files, uint64_t offset, uint64_t end) const {
  const uint64_t worth = std::max<uint64_t>(blockBytes_ / 64, 1);
  // The inner min keeps the subtraction from going below 0 when end is less than a block.
  offset = std::max(offset, end - std::min<uint64_t>(end, blockBytes_));
  offset = LastHoleEnd(files.firstExtents, offset, end, worth);
  return end - LastHoleEnd(files.secondExtents, offset, end, worth);
}

bool PairScan::ReadBoth(const Sources& files, uint64_t offset, size_t count, size_t& got) {
  size_t gotA = 0;
  size_t gotB = 0;
  const bool readA = files.first(offset, a_.get(), count, gotA);
  const bool readB = readA && files.second(offset, b_.get(), count, gotB);
  if (!readA || !readB) {
    // The second file is read only after the first succeeded, so readA being true here means the
    // second failed.
    errorInSecond_ = readA;
    errorAt_ = offset + (readA ? gotB : gotA);
    Finish(State::kReadError);
    return false;
  }
  got = std::min(gotA, gotB);
  // A later phase may read the same bytes and count them again, so done_ can pass total_.
  done_ += got;
  // A file that ended early has shrunk: the bytes it lacks now differ.
  if (got < count) shorter_ = offset + got;
  return true;
}

PairScan::SeekResult PairScan::StepSeek(const Sources& files, uint64_t& at) {
  Seek& s = seek_;
  if (s.forward) {
    if (s.from >= s.to) return SeekResult::kNone;
    if (s.from >= shorter_) {
      // Past the shorter file every byte differs.
      at = s.from;
      // A seek for an agreeing byte has nothing left to find here, so the run lasts to the end of
      // the range.
      return s.difference ? SeekResult::kFound : SeekResult::kNone;
    }
    const uint64_t end = std::min(s.to, shorter_);
    // The cap at end matters because a hole's end may lie past the shorter file, where bytes
    // differ.
    if (const uint64_t holes = std::min(BothHoleEnd(files, s.from), end); holes > s.from) {
      // Zeros in both: they agree.
      if (!s.difference) {
        at = s.from;
        return SeekResult::kFound;
      }
      done_ += holes - s.from;
      s.from = holes;
      return SeekResult::kRunning;
    }
    const size_t count = static_cast<size_t>(BlockUp(files, s.from, end));
    size_t got = 0;
    if (!ReadBoth(files, s.from, count, got)) return SeekResult::kError;
    const size_t i = s.difference ? FirstDifference(a_.get(), b_.get(), got) : FirstAgreement(a_.get(), b_.get(), got);
    if (i < got) {
      at = s.from + i;
      return SeekResult::kFound;
    }
    s.from += got;
    return SeekResult::kRunning;
  }
  if (s.from >= s.to) return SeekResult::kNone;
  if (s.to > shorter_) {
    if (s.difference) {
      at = s.to - 1;
      return SeekResult::kFound;
    }
    // No agreeing byte lies past the shorter file: with shorter_ 100, [0, 150) becomes [0, 100).
    // The max leaves an empty range, not an inverted one, when from is beyond shorter_.
    s.to = std::max(s.from, shorter_);
    return SeekResult::kRunning;
  }
  if (const uint64_t holes = BothHoleStart(files, s.to - 1, s.from); holes < s.to) {
    if (!s.difference) {
      at = s.to - 1;
      return SeekResult::kFound;
    }
    done_ += s.to - holes;
    s.to = holes;
    return SeekResult::kRunning;
  }
  const size_t count = static_cast<size_t>(BlockDown(files, s.from, s.to));
  const uint64_t start = s.to - count;
  size_t got = 0;
  if (!ReadBoth(files, start, count, got)) return SeekResult::kError;
  // s.to stays as it is: ReadBoth has lowered shorter_ below it, so the next pass takes the s.to >
  // shorter_ branch.
  if (got < count) return SeekResult::kRunning;  // shrunk: its lost bytes are looked at as differing
  const size_t end = s.difference ? LastDifferenceEnd(a_.get(), b_.get(), got) : LastAgreementEnd(a_.get(), b_.get(), got);
  if (end > 0) {
    at = start + end - 1;
    return SeekResult::kFound;
  }
  s.to = start;
  return SeekResult::kRunning;
}

void PairScan::Advance(bool found, uint64_t at) {
  const uint64_t longer = sizes_.Longer();
  switch (phase_) {
    case Phase::kLeaveRun:  // next: out of the offset's run, then to the next start
      // With no agreeing byte found the range is empty, so kNextStart fails at once and the search
      // wraps.
      Begin(Phase::kNextStart, Seek{true, true, found ? at : longer, longer});
      break;
    case Phase::kNextStart:
      if (found) {
        if (goal_ == Goal::kNext) {
          runStart_ = at;
          Begin(Phase::kRunEnd, Seek{false, true, at + 1, longer});
        } else {  // previous: the last differing byte before the offset; its run's start
          runStart_ = at;
          Begin(Phase::kRunStart, Seek{false, false, 0, at});
        }
        break;
      }
      wrapped_ = true;
      if (goal_ == Goal::kNext) {
        // The + 1 keeps the offset itself in the range, since a run may start exactly there.
        Begin(Phase::kWrapStart, Seek{true, true, 0, std::min(offset_ + 1, longer)});
      } else {
        Begin(Phase::kWrapStart, Seek{true, false, offset_, longer});
      }
      break;
    case Phase::kWrapStart:
      if (!found) {
        Finish(State::kNotFound);
        break;
      }
      runStart_ = at;
      if (goal_ == Goal::kNext) {
        Begin(Phase::kRunEnd, Seek{false, true, at + 1, longer});
      } else {
        Begin(Phase::kRunStart, Seek{false, false, 0, at});
      }
      break;
    // Say bytes 10 to 19 differ and the offset is 15. kNextStart stops at 14, the seek down finds
    // agreement at 9, so the run starts at 10; the seek up from 15 stops at 20, for a length of
    // 10.
    case Phase::kRunStart: {
      const uint64_t last = runStart_;  // a differing byte of the run
      runStart_ = found ? at + 1 : 0;
      Begin(Phase::kRunEnd, Seek{false, true, last + 1, longer});
      break;
    }
    case Phase::kRunEnd:
      run_ = DifferenceRun{runStart_, (found ? at : longer) - runStart_};
      Finish(State::kFound);
      break;
    case Phase::kCount:
      break;
  }
}

void PairScan::StepCount(const Sources& files) {
  if (countAt_ < shorter_) {
    if (const uint64_t holes = std::min(BothHoleEnd(files, countAt_), shorter_); holes > countAt_) {
      // Zeros in both: no difference, and the end of a run that was open.
      inRun_ = false;
      done_ += holes - countAt_;
      countAt_ = holes;
      return;
    }
    const size_t count = static_cast<size_t>(BlockUp(files, countAt_, shorter_));
    size_t got = 0;
    if (!ReadBoth(files, countAt_, count, got)) return;
    // inRun_ carries an open run into the next block, so a run across the boundary counts once.
    const DifferenceCounts c = CountDifferences(a_.get(), b_.get(), got, inRun_);
    counts_.runs += c.runs;
    counts_.bytes += c.bytes;
    countAt_ += got;
    if (countAt_ < shorter_) return;
  }
  // The bytes one file has past the other's end: one run, or the end of
  // the run they continue.
  const uint64_t longer = sizes_.Longer();
  // With sizes 100 and 130 and byte 99 differing, the bytes grow by 30 and the runs stay as they
  // are.
  if (longer > shorter_) {
    counts_.bytes += longer - shorter_;
    if (!inRun_) ++counts_.runs;
  }
  Finish(State::kCounted);
}

PairScan::State PairScan::Step(const BlockReader& first, const BlockReader& second, const ExtentFinder& firstExtents,
                               const ExtentFinder& secondExtents) {
  // Finish has released the buffers, so a finished scan must not read again.
  if (state_ != State::kRunning) return state_;
  const Sources files{first, second, firstExtents, secondExtents};
  if (phase_ == Phase::kCount) {
    StepCount(files);
    return state_;
  }
  uint64_t at = 0;
  // Steps that read nothing (past the shorter file, an empty range) go on
  // at once; one block is read a step.
  for (;;) {
    const uint64_t before = done_;
    const SeekResult r = StepSeek(files, at);
    if (r == SeekResult::kError) return state_;
    if (r != SeekResult::kRunning) {
      Advance(r == SeekResult::kFound, at);
      if (state_ != State::kRunning) return state_;
    }
    // A read or a skipped hole moves done_ and ends the step, even when Advance has just begun a
    // new phase.
    if (done_ != before) return state_;
  }
}
