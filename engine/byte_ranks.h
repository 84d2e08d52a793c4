// How common each byte value is in the files people look at: programs,
// libraries and text alike.  A search filters its candidates by the
// pattern's rarest bytes, so that on most files few starts pass.
#pragma once

#include <cstdint>

// 0 for the rarest byte value, 255 for the most common (0x00).
uint8_t ByteRank(uint8_t byte);
