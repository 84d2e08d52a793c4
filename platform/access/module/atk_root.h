// The application's ATK object, the root of the layer's tree: tests read
// the tree through ATK from it, without the bridge.
#pragma once

#include <atk/atk.h>

namespace a11y {
// Null while the layer is not running.
AtkObject* RootObject();
}  // namespace a11y
