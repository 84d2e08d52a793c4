// The view stays on the file after any sequence of window sizes and keys:
// the top of the view on a line boundary, never past the last line, and the
// cursor shown once the window is large enough again.
#include <vector>

#include "program_fixture.h"

namespace {

struct SizeStep {
  LONG cx = 0, cy = 0;  // resize the frame to this, when cx > 0
  USHORT key = 0;       // then press this key, when not 0
};

void CheckViewOnTheFile(const char* where) {
  SCOPED_TRACE(where);
  const ViewState& v = viewState;
  EXPECT_EQ(v.viewRect.yTop, -v.topLine * v.lineHeight);
  EXPECT_EQ(v.viewRect.yTop - v.viewRect.yBottom, v.areaHeight);
  EXPECT_GE(v.topLine, 0);
  EXPECT_LE(v.topLine, std::max<int64_t>(static_cast<int64_t>(v.lineCount) - 1, 0));
  EXPECT_GE(v.cursorLine, 0);
  EXPECT_LT(v.cursorLine, static_cast<int64_t>(v.lineCount));
}

TEST_F(ProgramTest, ViewStaysOnTheFileAfterAnySequenceOfSizes) {
  const std::string file = MakeFile("sizes.bin", CountingBytes(16 * 200));
  const std::vector<std::vector<SizeStep>> sequences = {
      {{200, 40, VK_END}, {600, 400, 0}},
      {{200, 40, VK_END}, {200, 30, VK_UP}, {600, 400, 0}},
      {{600, 400, VK_END}, {200, 40, VK_PAGEUP}, {600, 400, 0}},
      {{200, 40, VK_PAGEDOWN}, {200, 40, VK_PAGEDOWN}, {600, 400, 0}},
      {{600, 400, VK_END}, {600, 1000, 0}, {600, 400, 0}},
  };
  for (size_t s = 0; s < sequences.size(); ++s) {
    SCOPED_TRACE("sequence " + std::to_string(s));
    std::vector<driver::Step> steps;
    for (const SizeStep& step : sequences[s]) {
      steps.push_back([step](driver::Probe& p) {
        p.ResizeHost(shell.hwndFrame, step.cx, step.cy);
        Nudge(p);
      });
      steps.push_back([step](driver::Probe& p) {
        CheckViewOnTheFile("after the resize");
        if (step.key != 0) {
          p.Key(step.key);
        } else {
          Nudge(p);
        }
      });
      steps.push_back([](driver::Probe& p) {
        CheckViewOnTheFile("after the key");
        Nudge(p);
      });
    }
    steps.push_back([](driver::Probe& p) {
      // The final window is large: the cursor is in view and its line
      // shows the file (not only the background).
      const ViewState& v = viewState;
      ASSERT_GT(v.areaHeight, 10 * v.lineHeight);
      EXPECT_GE(v.cursorRect.yBottom, v.viewRect.yBottom);
      EXPECT_LE(v.cursorRect.yTop, v.viewRect.yTop);
      const LONG top = v.areaHeight - static_cast<LONG>(v.cursorLine - v.topLine) * v.lineHeight;
      const RECTL row{0, top - v.lineHeight, v.clientWidth, top};
      EXPECT_LT(CountColor(p, shell.hwndClient, row, Rgb(CLR_WHITE)), Area(row) * 9 / 10);
      Nudge(p);
    });
    Run({file}, std::move(steps));
  }
}

}  // namespace
