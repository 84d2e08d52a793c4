// The bytes of an accelerator table (RT_ACCELTABLE), laid out as
// ACCELTABLE: the count, the code page, then each key's flags, key and
// command.  For a constant array of ACCEL `accels`:
//
//   constexpr const auto& kTable = BuiltBytes<AccelTableBytes<kAccels>>;
#pragma once

#include <iterator>
#include <vector>

#include "pm/templates.h"
#include "resources/template_writer.h"

template <const auto& accels>
constexpr std::vector<BYTE> AccelTableBytes() {
  TemplateWriter w;
  w.Word(std::size(accels));
  w.Word(TEMPLATE_CODEPAGE);
  for (const ACCEL& a : accels) {
    w.Word(a.fs);
    w.Word(a.key);
    w.Word(a.cmd);
  }
  return w.Bytes();
}
