// Writes dialog templates (RT_DIALOG) in the layout of pm/templates.h at
// compile time: Begin with the frame, one Control per control in template
// order, then Bytes.  The frame's count of children and the template's size
// are filled in by Bytes.  A template of a frame and an array of controls
// is DialogBytes<kFrame, kControls>.
#pragma once

#include <cstddef>
#include <vector>

#include "pm/templates.h"
#include "resources/template_writer.h"

// One dialog item: the class is a WC_ class's low word (idClass), or a
// class name (className, with idClass DLGT_CLASSNAME).
struct DialogItem {
  USHORT idClass;
  const char* text;
  USHORT id;
  SHORT x;
  SHORT y;
  SHORT cx;
  SHORT cy;
  ULONG style;
  ULONG createFlags = 0;
  const char* className = nullptr;
};

class DialogWriter {
 public:
  constexpr explicit DialogWriter(const DialogItem& frame) {
    size_ = w_.Placeholder();
    w_.Word(DIALOG_TEMPLATE_VERSION);
    w_.Word(TEMPLATE_CODEPAGE);
    count_ = w_.Placeholder();
    children_ = Item(frame);
  }
  constexpr void Control(const DialogItem& control) {
    Item(control);
    ++controls_;
  }
  constexpr std::vector<BYTE> Bytes() {
    w_.PatchWord(count_, controls_ + 1);
    w_.PatchWord(children_, controls_);
    w_.PatchWord(size_, static_cast<unsigned>(w_.Size()));
    return w_.Bytes();
  }

 private:
  // Writes one item; returns the position of its cChildren word.
  constexpr size_t Item(const DialogItem& item) {
    const size_t children = w_.Placeholder();
    w_.Word(item.idClass);
    if (item.idClass == DLGT_CLASSNAME) w_.Text(item.className != nullptr ? item.className : "");
    w_.Long(item.style);
    w_.Long(item.createFlags);
    w_.Word(static_cast<USHORT>(item.x));
    w_.Word(static_cast<USHORT>(item.y));
    w_.Word(static_cast<USHORT>(item.cx));
    w_.Word(static_cast<USHORT>(item.cy));
    w_.Word(item.id);
    w_.Text(item.text != nullptr ? item.text : "");
    return children;
  }

  TemplateWriter w_;
  size_t size_ = 0;
  size_t count_ = 0;
  size_t children_ = 0;
  unsigned controls_ = 0;
};

// The bytes of the template of frame and controls, in the order given.
template <const DialogItem& Frame, const auto& Controls>
constexpr std::vector<BYTE> WriteDialog() {
  DialogWriter w(Frame);
  for (const DialogItem& c : Controls) w.Control(c);
  return w.Bytes();
}

// Those bytes as a constant array of exactly their size.
template <const DialogItem& Frame, const auto& Controls>
inline constexpr const auto& DialogBytes = BuiltBytes<WriteDialog<Frame, Controls>>;

// The low word of a WC_ class constant, as a template's idClass stores it.
inline constexpr USHORT DLGT_FRAME = 0x0001;
inline constexpr USHORT DLGT_BUTTON = 0x0003;
inline constexpr USHORT DLGT_STATIC = 0x0005;
inline constexpr USHORT DLGT_ENTRYFIELD = 0x0006;
inline constexpr USHORT DLGT_LISTBOX = 0x0007;
