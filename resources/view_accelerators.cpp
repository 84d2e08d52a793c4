// RT_ACCELTABLE 2000: the keys of the View pull-down, which the program adds
// to the main window's table.  F8 and F6 are no keys of table 3.
#include "pm/win.h"
#include "resources/accel_table.h"
#include "resources/compare_ids.h"
#include "resources/view_ids.h"
#include "resources/view_resources.h"

namespace {

constexpr ACCEL kAccels[] = {
    {AF_VIRTUALKEY, VK_F8, IDM_INSPECTOR},
    {AF_VIRTUALKEY, VK_F6, IDM_NEXTDIFF},
    {AF_VIRTUALKEY | AF_SHIFT, VK_F6, IDM_PREVDIFF},
};

constexpr const auto& kAccelTable = BuiltBytes<AccelTableBytes<kAccels>>;

}  // namespace

std::span<const BYTE> ViewAcceleratorTable() { return kAccelTable; }
