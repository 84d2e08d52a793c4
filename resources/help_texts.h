// The help texts of the program (user resource type 400), one per help id.
#pragma once

#include <span>
#include <string_view>

#include "pm/types.h"

struct HelpText {
  USHORT id;
  std::string_view bytes;  // the whole text; its size is the resource's size
};

std::span<const HelpText> HelpTexts();
