/*
 * Hands out the constant bytes of IDDEF, closing NUL included.
 */
#include "resources/dlginclude.h"

namespace {
constexpr BYTE kName[] = {'I', 'D', 'D', 'E', 'F', 0};
}

std::span<const BYTE> DlgIncludeName() { return kName; }
