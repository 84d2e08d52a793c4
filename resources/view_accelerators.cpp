// RT_ACCELTABLE 2000: the keys of the View pull-down, which the program adds
// to the main window's table.  F8 is no key of table 3.
#include "pm/win.h"
#include "resources/accel_table.h"
#include "resources/view_ids.h"
#include "resources/view_resources.h"

namespace {

constexpr ACCEL kAccels[] = {
    {AF_VIRTUALKEY, VK_F8, IDM_INSPECTOR},
};

constexpr const auto& kAccelTable = BuiltBytes<AccelTableBytes<kAccels>>;

}  // namespace

std::span<const BYTE> ViewAcceleratorTable() { return kAccelTable; }
