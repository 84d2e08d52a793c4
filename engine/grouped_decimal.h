// A count or a bound written for people: decimal digits grouped by three
// with commas ("1,204", "18,446,744,073,709,551,615").
#pragma once

#include <cstdint>
#include <string>

std::string GroupedDecimal(uint64_t value);
