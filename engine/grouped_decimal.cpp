/*
 * Copies the decimal digits left to right, placing commas by how many are still to come.
 */
#include "engine/grouped_decimal.h"

std::string GroupedDecimal(uint64_t value) {
  const std::string digits = std::to_string(value);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}
