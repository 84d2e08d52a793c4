// The text of an entry field and its editing rules, apart from any window.
//
// The text is a byte string (UTF-8 where it is valid, other bytes taken one
// by one, as drawing decodes them); the cursor and the selection anchor are
// byte offsets that always fall on character boundaries.  The selection runs
// between the anchor and the cursor.  The limit counts bytes, so a text of
// `limit` bytes fits a buffer of limit + 1.  An edit that would make the
// text longer than the limit takes nothing and reports it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "pm/types.h"

namespace controls {

// What an edit did.
enum class EditResult { Unchanged, Changed, Refused };

class EntryText {
 public:
  static constexpr size_t kDefaultLimit = 32;
  static constexpr size_t kMaxLimit = 0x7FFF;

  const std::string& Text() const { return text_; }
  size_t Cursor() const { return cursor_; }
  size_t Anchor() const { return anchor_; }
  size_t Limit() const { return limit_; }
  size_t SelectionBegin() const { return cursor_ < anchor_ ? cursor_ : anchor_; }
  size_t SelectionEnd() const { return cursor_ < anchor_ ? anchor_ : cursor_; }
  bool HasSelection() const { return cursor_ != anchor_; }
  std::string SelectedText() const { return text_.substr(SelectionBegin(), SelectionEnd() - SelectionBegin()); }
  // The byte offset of every character boundary, 0 and the text's size
  // included, in order.
  const std::vector<size_t>& Boundaries() const { return boundaries_; }

  // A new text (cut to the limit at a character boundary); the cursor and
  // the anchor go to its start.  True when it had to be cut.
  bool SetText(const std::string& text);
  // A new limit; a longer text is cut to it.  True when the text changed.
  bool SetLimit(size_t limit);

  // Cursor movement; with `extend` the anchor stays where it is (the
  // selection grows or shrinks), otherwise it follows the cursor.  Moving
  // left or right without `extend` over a selection goes to its edge.
  void MoveTo(size_t offset, bool extend);
  void Left(bool extend);
  void Right(bool extend);
  void Home(bool extend) { MoveTo(0, extend); }
  void End(bool extend) { MoveTo(text_.size(), extend); }
  void SelectAll();
  // Selects the word (run of characters other than spaces) at an offset.
  void SelectWordAt(size_t offset);
  // Selects from anchor to cursor, both clamped to the text and moved back
  // to a character boundary.
  void Select(size_t anchor, size_t cursor);

  // Replaces the selection (or inserts at the cursor) with `bytes`.
  EditResult Insert(const std::string& bytes);
  // Inserts as much of `bytes` as fits, whole characters only; `cut` tells
  // whether some of it was left out.
  EditResult InsertFitting(const std::string& bytes, bool& cut);
  EditResult Backspace();
  EditResult Delete();
  EditResult DeleteSelection();

  // The character index of a byte offset (its place in Boundaries()).
  size_t IndexOf(size_t offset) const;

 private:
  size_t Snap(size_t offset) const;  // back to a boundary, clamped
  void Reindex();

  std::string text_;
  size_t cursor_ = 0;
  size_t anchor_ = 0;
  size_t limit_ = kDefaultLimit;
  std::vector<size_t> boundaries_{0};
};

// The bytes a typed character (a WM_CHAR character code: ASCII, a code page
// 850 byte, or a UCS-2 value beyond 0xFF) stands for in a text: UTF-8.
std::string TypedCharBytes(USHORT character);

}  // namespace controls
