// RT_ACCELTABLE 1800: the keys of the Edit pull-down, which the program adds
// to the main window's table.  The desktop's copy and find keys and GHex's
// jump key; none is a key of table 3.
#include "pm/win.h"
#include "resources/accel_table.h"
#include "resources/edit_ids.h"
#include "resources/edit_resources.h"

namespace {

constexpr ACCEL kAccels[] = {
    {AF_VIRTUALKEY | AF_CONTROL, VK_INSERT, IDM_COPYHEX},
    {AF_CHAR | AF_CONTROL, 'f', IDM_FIND},
    {AF_CHAR | AF_CONTROL, 'g', IDM_FINDNEXT},
    {AF_CHAR | AF_CONTROL | AF_SHIFT, 'g', IDM_FINDPREV},
    {AF_CHAR | AF_CONTROL, 'j', IDM_GOTO},
};

constexpr const auto& kAccelTable = BuiltBytes<AccelTableBytes<kAccels>>;

}  // namespace

std::span<const BYTE> EditAcceleratorTable() { return kAccelTable; }
