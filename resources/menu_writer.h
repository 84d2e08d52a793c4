// Writes menu templates (RT_MENU) in the layout of pm/templates.h at
// compile time: Begin a menu of a number of items, one Item each (a
// pull-down's Begin and End right after its MIS_SUBMENU item), End it.
#pragma once

#include <cstddef>
#include <vector>

#include "pm/templates.h"
#include "resources/template_writer.h"

class MenuWriter {
 public:
  // Starts a menu template of count items; returns the position of its size word.
  constexpr size_t Begin(unsigned count) {
    const size_t start = w_.Placeholder();
    w_.Word(MENU_TEMPLATE_VERSION);
    w_.Word(TEMPLATE_CODEPAGE);
    w_.Word(count);
    return start;
  }
  constexpr void End(size_t start) { w_.PatchWord(start, static_cast<unsigned>(w_.Size() - start)); }
  constexpr void Item(unsigned style, unsigned attribute, unsigned id, const char* text) {
    w_.Word(style);
    w_.Word(attribute);
    w_.Word(id);
    if (text != nullptr) w_.Text(text);
  }
  constexpr std::vector<BYTE> Bytes() const { return w_.Bytes(); }

 private:
  TemplateWriter w_;
};
