// RT_ACCELTABLE 2160: the bookmarks' keys, which the program adds to the
// main window's table after the Edit pull-down's: Ctrl+B sets or takes
// away a bookmark, F2 and Shift+F2 go to the next and the previous one.
#include "pm/win.h"
#include "resources/accel_table.h"
#include "resources/edit_resources.h"
#include "resources/find_ids.h"

namespace {

constexpr ACCEL kAccels[] = {
    {AF_CHAR | AF_CONTROL, 'b', IDM_BOOKMARK},
    {AF_VIRTUALKEY, VK_F2, IDM_NEXTBOOKMARK},
    {AF_VIRTUALKEY | AF_SHIFT, VK_F2, IDM_PREVBOOKMARK},
};

constexpr const auto& kAccelTable = BuiltBytes<AccelTableBytes<kAccels>>;

}  // namespace

std::span<const BYTE> BookmarkAcceleratorTable() { return kAccelTable; }
