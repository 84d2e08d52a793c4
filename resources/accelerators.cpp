/*
 * Builds the main window's accelerator table at compile time and hands it out as a read-only span.
 */
#include "resources/accelerators.h"

#include "pm/templates.h"
#include "pm/win.h"
#include "resources/accel_table.h"
#include "resources/iddef.h"

namespace {

// Four keys give 4 + 4 * 6 = 28 bytes.
constexpr ACCEL kAccels[] = {
    {AF_VIRTUALKEY, VK_F3, IDM_EXITTARNIX},
    {AF_CHAR | AF_CONTROL, 'o', IDM_OPEN},
    {AF_CHAR | AF_CONTROL, 'c', IDM_PREFERRED},
    {AF_CHAR | AF_CONTROL, 'p', IDM_PRINTDUMP},
};

constexpr const auto& kAccelTable = BuiltBytes<AccelTableBytes<kAccels>>;

}  // namespace

std::span<const BYTE> AcceleratorTable() { return kAccelTable; }
