// The panes' layout among the frame controls: each pane takes a strip
// along the outside of what is laid out so far, and the client gives up
// the room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/frame_panes.h"

namespace {

// Tags for the windows; FitPanes only compares them.
constexpr HWND kMenu = 11, kVert = 12, kHorz = 13, kClient = 14, kFirst = 21, kSecond = 22, kThird = 23;

// Position and size in frame coordinates, whose origin is the lower left corner with y growing
// upwards. The defaulted equality lets EXPECT_EQ compare all four numbers at once.
struct Box {
  LONG x, y, cx, cy;
  bool operator==(const Box&) const = default;
};

// SWP holds its members in the reverse order, cy, cx, y, x, so the box is passed back to front;
// the casts are needed because braces refuse to narrow LONG to SHORT.
SWP At(HWND hwnd, const Box& b) {
  return SWP{SWP_MOVE | SWP_SIZE, static_cast<SHORT>(b.cy), static_cast<SHORT>(b.cx), static_cast<SHORT>(b.y),
             static_cast<SHORT>(b.x), NULLHANDLE, hwnd};
}

// The inverse of At for the geometry alone: the flags and the window to insert behind are dropped,
// so no case checks them.
Box BoxOf(const SWP& s) { return {s.x, s.y, s.cx, s.cy}; }

// A 400 x 300 frame as the frame formats it: an action bar 20 high, bars 16
// wide and high, the client in the rest.
std::vector<SWP> Standard() {
  // The action bar's y of 280 plus its height of 20 reaches the frame's top at 300. The 16 x 16
  // corner at x 384, y 0 belongs to no window.
  return {At(kMenu, {0, 280, 400, 20}), At(kVert, {384, 16, 16, 264}), At(kHorz, {0, 0, 384, 16}),
          At(kClient, {0, 16, 384, 264})};
}

// Least client width for a pane beside it. A right pane of 100 leaves 384 - 100 = 284: below 300,
// so the pane moves underneath, but enough for Needs200.
LONG Needs300() { return 300; }
LONG Needs200() { return 200; }
// Height a pane asks for when laid below, fixed whatever the arguments. The request is capped: of
// 500, a client 264 high grants 176 and keeps 88.
LONG Below60(HWND, LONG) { return 60; }
LONG Below500(HWND, LONG) { return 500; }

// Panes are laid out in vector order, which changes the result. A window left out of the expected
// list goes unchecked.
struct PaneCase {
  const char* name;
  std::vector<FramePane> panes;
  // Where each window ends up: the four frame controls, then the panes.
  std::vector<std::pair<HWND, Box>> expected;
};

TEST(FramePanes, EachPaneTakesAStripOutsideTheEarlierOnes) {
  // Order shows in the corner: a right pane of 100 added after a bottom one cuts that to 300 wide
  // and stands 280 high; added first, it is lifted to y 30 and keeps 250.
  const PaneCase cases[] = {
      {"one bottom pane",
       {{kFirst, PaneSide::Bottom, 30}},
       {{kMenu, {0, 280, 400, 20}}, {kVert, {384, 46, 16, 234}}, {kHorz, {0, 30, 384, 16}},
        {kClient, {0, 46, 384, 234}}, {kFirst, {0, 0, 400, 30}}}},
      {"two bottom panes, the later one lowest",
       {{kFirst, PaneSide::Bottom, 30}, {kSecond, PaneSide::Bottom, 10}},
       {{kHorz, {0, 40, 384, 16}}, {kClient, {0, 56, 384, 224}}, {kFirst, {0, 10, 400, 30}},
        {kSecond, {0, 0, 400, 10}}}},
      {"a right pane beside everything below the action bar",
       {{kFirst, PaneSide::Right, 100}},
       {{kMenu, {0, 280, 400, 20}}, {kVert, {284, 16, 16, 264}}, {kHorz, {0, 0, 284, 16}},
        {kClient, {0, 16, 284, 264}}, {kFirst, {300, 0, 100, 280}}}},
      {"a bottom pane, then a right one beside it",
       {{kFirst, PaneSide::Bottom, 30}, {kSecond, PaneSide::Right, 100}},
       {{kVert, {284, 46, 16, 234}}, {kClient, {0, 46, 284, 234}}, {kFirst, {0, 0, 300, 30}},
        {kSecond, {300, 0, 100, 280}}}},
      {"a right pane, then a bottom one below it",
       {{kFirst, PaneSide::Right, 100}, {kSecond, PaneSide::Bottom, 30}},
       {{kHorz, {0, 30, 284, 16}}, {kClient, {0, 46, 284, 234}}, {kFirst, {300, 30, 100, 250}},
        {kSecond, {0, 0, 400, 30}}}},
      {"a right pane that would leave too narrow a client lies below, as high as it asks",
       {{kFirst, PaneSide::Right, 100, Needs300, Below60}},
       {{kVert, {384, 76, 16, 204}}, {kHorz, {0, 60, 384, 16}}, {kClient, {0, 76, 384, 204}},
        {kFirst, {0, 0, 400, 60}}}},
      {"a right pane that leaves the client enough stays beside it",
       {{kFirst, PaneSide::Right, 100, Needs200, Below60}},
       {{kClient, {0, 16, 284, 264}}, {kFirst, {300, 0, 100, 280}}}},
      {"a right pane laid below leaves the client a third of its height",
       {{kFirst, PaneSide::Right, 100, Needs300, Below500}},
       {{kClient, {0, 192, 384, 88}}, {kFirst, {0, 0, 400, 176}}}},
      {"a right pane laid below after one beside lies under the client alone; the one beside keeps its height",
       {{kFirst, PaneSide::Right, 100}, {kSecond, PaneSide::Right, 100, Needs200, Below60}},
       {{kMenu, {0, 280, 400, 20}}, {kVert, {284, 76, 16, 204}}, {kHorz, {0, 60, 284, 16}},
        {kClient, {0, 76, 284, 204}}, {kFirst, {300, 0, 100, 280}}, {kSecond, {0, 0, 300, 60}}}},
      {"two right panes beside, then one laid below under the client alone",
       {{kFirst, PaneSide::Right, 50}, {kSecond, PaneSide::Right, 50}, {kThird, PaneSide::Right, 100, Needs300, Below60}},
       {{kVert, {284, 76, 16, 204}}, {kClient, {0, 76, 284, 204}}, {kFirst, {300, 0, 50, 280}},
        {kSecond, {350, 0, 50, 280}}, {kThird, {0, 0, 300, 60}}}},
      {"a right pane beside, one laid below, then a bottom pane across the whole frame",
       {{kFirst, PaneSide::Right, 100}, {kSecond, PaneSide::Right, 100, Needs200, Below60}, {kThird, PaneSide::Bottom, 30}},
       {{kHorz, {0, 90, 284, 16}}, {kClient, {0, 106, 284, 174}}, {kFirst, {300, 30, 100, 250}},
        {kSecond, {0, 30, 300, 60}}, {kThird, {0, 0, 400, 30}}}},
      {"a pane higher than the client leaves it empty, never negative",
       {{kFirst, PaneSide::Bottom, 500}},
       {{kMenu, {0, 280, 400, 20}}, {kClient, {0, 280, 384, 0}}}},
  };
  for (const PaneCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<SWP> swps = Standard();
    // FitPanes gets a bare pointer and appends one entry per pane, so the room must exist before
    // the call. The new entries start zeroed and match no window tag.
    swps.resize(swps.size() + c.panes.size());
    RECTL client{};
    // The 4 is the number of entries already filled; the returned count includes the panes added
    // behind them.
    const USHORT count = FitPanes(c.panes, RECTL{0, 0, 400, 300}, kClient, swps.data(), 4, client);
    ASSERT_EQ(count, 4 + c.panes.size());
    for (const auto& [hwnd, box] : c.expected) {
      // Found by handle, so the order of the entries does not matter. The init-capture gives the
      // lambda an ordinary variable, since not every compiler lets it capture a structured
      // binding.
      const auto it = std::find_if(swps.begin(), swps.end(), [&, wanted = hwnd](const SWP& s) { return s.hwnd == wanted; });
      ASSERT_NE(it, swps.end()) << hwnd;
      const Box got = BoxOf(*it);
      EXPECT_EQ(got, box) << hwnd << ": " << got.x << "," << got.y << " " << got.cx << "x" << got.cy;
      // The client rectangle handed back separately must agree with the client's entry, as edges
      // instead of sizes. For the pane of 500 both yBottom and yTop are 280.
      if (hwnd == kClient) {
        EXPECT_EQ(client.xLeft, box.x);
        EXPECT_EQ(client.yBottom, box.y);
        EXPECT_EQ(client.xRight, box.x + box.cx);
        EXPECT_EQ(client.yTop, box.y + box.cy);
      }
    }
  }
}

}  // namespace
