/*
 * Keeps the text of a field with its cursor and selection anchor as byte offsets, and moves both
 * by whole characters. boundaries_ holds the offset of each character and the end of the text;
 * Reindex must follow a change of text_ before Snap or IndexOf is used. Typing, pasting and
 * deleting all end in Insert, which checks the limit; Backspace and Delete first select the
 * character to remove.
 */
#include "platform/win/controls/entry_text.h"

#include <algorithm>

#include "platform/common/code_page.h"

namespace controls {

namespace {

std::vector<size_t> BoundariesOf(const std::string& text) {
  std::vector<size_t> out;
  out.reserve(text.size() + 1);
  for (const common::DecodedChar& c : common::DecodeText(text.data(), static_cast<LONG>(text.size())))
    out.push_back(static_cast<size_t>(c.offset));
  out.push_back(text.size());
  return out;
}

// The longest prefix of `bytes` that ends on a character boundary and has
// at most `room` bytes.
size_t FittingPrefix(const std::string& bytes, size_t room) {
  if (bytes.size() <= room) return bytes.size();
  const std::vector<size_t> bounds = BoundariesOf(bytes);
  // Finds the first boundary beyond room and steps back: boundaries 0, 1 and 3 with room 2 give 1,
  // so no character is split.
  auto it = std::upper_bound(bounds.begin(), bounds.end(), room);
  return *(it - 1);
}

}  // namespace

std::string TypedCharBytes(USHORT character) {
  std::string out;
  // Codes below 0x100 are code page 850 bytes: 0x82 is é and becomes two bytes of UTF-8. Higher
  // codes are taken as Unicode already.
  common::AppendUtf8(out, character < 0x100 ? common::Cp850ToUnicode(static_cast<unsigned char>(character))
                                            : char32_t{character});
  return out;
}

void EntryText::Reindex() { boundaries_ = BoundariesOf(text_); }

size_t EntryText::Snap(size_t offset) const {
  auto it = std::upper_bound(boundaries_.begin(), boundaries_.end(), offset);
  return *(it - 1);
}

size_t EntryText::IndexOf(size_t offset) const {
  auto it = std::lower_bound(boundaries_.begin(), boundaries_.end(), offset);
  return static_cast<size_t>(it - boundaries_.begin());
}

bool EntryText::SetText(const std::string& text) {
  const size_t keep = FittingPrefix(text, limit_);
  text_ = text.substr(0, keep);
  Reindex();
  cursor_ = anchor_ = 0;
  return keep < text.size();
}

bool EntryText::SetLimit(size_t limit) {
  limit_ = std::min(limit, kMaxLimit);
  if (text_.size() <= limit_) return false;
  text_.resize(FittingPrefix(text_, limit_));
  Reindex();
  // Ends beyond the cut move to the new end; the others stay boundaries, as the kept part is
  // unchanged.
  cursor_ = std::min(cursor_, text_.size());
  anchor_ = std::min(anchor_, text_.size());
  return true;
}

void EntryText::MoveTo(size_t offset, bool extend) {
  cursor_ = Snap(std::min(offset, text_.size()));
  if (!extend) anchor_ = cursor_;
}

void EntryText::Left(bool extend) {
  if (!extend && HasSelection()) return MoveTo(SelectionBegin(), false);
  const size_t index = IndexOf(cursor_);
  MoveTo(index > 0 ? boundaries_[index - 1] : 0, extend);
}

void EntryText::Right(bool extend) {
  if (!extend && HasSelection()) return MoveTo(SelectionEnd(), false);
  const size_t index = IndexOf(cursor_);
  MoveTo(index + 1 < boundaries_.size() ? boundaries_[index + 1] : text_.size(), extend);
}

void EntryText::SelectAll() { Select(0, text_.size()); }

void EntryText::SelectWordAt(size_t offset) {
  // Scans out to the nearest spaces: in "one two" offset 5 selects "two", and offset 3, just
  // before the space, selects "one".
  size_t begin = Snap(std::min(offset, text_.size()));
  size_t end = begin;
  while (begin > 0 && text_[begin - 1] != ' ') --begin;
  while (end < text_.size() && text_[end] != ' ') ++end;
  Select(Snap(begin), end);
}

void EntryText::Select(size_t anchor, size_t cursor) {
  anchor_ = Snap(std::min(anchor, text_.size()));
  cursor_ = Snap(std::min(cursor, text_.size()));
}

EditResult EntryText::Insert(const std::string& bytes) {
  const size_t selected = SelectionEnd() - SelectionBegin();
  // The selection counts as free: a full 32-byte text with 4 selected takes 4 new bytes. A refusal
  // leaves text and selection as they were.
  if (text_.size() - selected + bytes.size() > limit_) return EditResult::Refused;
  if (bytes.empty() && selected == 0) return EditResult::Unchanged;
  const size_t at = SelectionBegin();
  text_.replace(at, selected, bytes);
  Reindex();
  cursor_ = anchor_ = Snap(at + bytes.size());
  return EditResult::Changed;
}

EditResult EntryText::InsertFitting(const std::string& bytes, bool& cut) {
  const size_t selected = SelectionEnd() - SelectionBegin();
  // Cannot wrap below zero, since SetText, SetLimit and Insert keep the text within the limit.
  const size_t room = limit_ - (text_.size() - selected);
  const size_t fits = FittingPrefix(bytes, room);
  cut = fits < bytes.size();
  return Insert(bytes.substr(0, fits));
}

EditResult EntryText::DeleteSelection() {
  if (!HasSelection()) return EditResult::Unchanged;
  return Insert(std::string());
}

EditResult EntryText::Backspace() {
  if (HasSelection()) return DeleteSelection();
  if (cursor_ == 0) return EditResult::Unchanged;
  // With no selection the anchor is at the cursor, so this selects the one character before it.
  Left(true);
  return DeleteSelection();
}

EditResult EntryText::Delete() {
  if (HasSelection()) return DeleteSelection();
  if (cursor_ == text_.size()) return EditResult::Unchanged;
  Right(true);
  return DeleteSelection();
}

}  // namespace controls
