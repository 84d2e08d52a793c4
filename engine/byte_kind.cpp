/*
 * Gives the label for a byte class; a value outside the enumerators drops past the switch to the
 * last return.
 */
#include "engine/byte_kind.h"

const char* ByteClassName(ByteClass c) {
  switch (c) {
    case ByteClass::Nul: return "NUL bytes";
    case ByteClass::Whitespace: return "ASCII whitespace";
    case ByteClass::Printable: return "Printable ASCII";
    case ByteClass::Control: return "Other ASCII controls";
    case ByteClass::NonAscii: return "Bytes past ASCII";
  }
  return "";
}
