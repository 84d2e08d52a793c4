// PNG files of surfaces, through libpng.
#pragma once

#include <string>

#include "platform/display/surface.h"

namespace driver {
bool WritePng(const display::Surface& surface, const std::string& path);
}
