// Where the status line's fields stand and how a field too wide for its
// room is cut, with a font whose every character is 10 pixels wide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/status_paint.h"

namespace {

LONG TenEach(const std::string& s) { return static_cast<LONG>(s.size()) * 10; }

TEST(StatusPaint, ANoteIsWholeWhereItFitsAndCutWithAnEllipsisWhereNot) {
  const struct {
    std::string text;
    LONG room;
    std::string shown;
  } cases[] = {
      {"(the search wrapped)", 200, "(the search wrapped)"},
      {"(the search wrapped)", 199, "(the search wrap..."},
      {"(the search wrapped)", 80, "(the..."},  // the blank before the cut goes
      {"(the search wrapped)", 30, "..."},
      {"(the search wrapped)", 29, ""},
      {"", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.room);
    EXPECT_EQ(FitWithEllipsis(c.text, c.room, TenEach), c.shown);
  }
}

TEST(StatusPaint, FieldsBeginAfterTheirTemplatesWhateverTheirOwnWidth) {
  const std::vector<std::string> templates{"Offset XXXXXXXX = NN", "of 40 bytes"};
  for (const std::string offset : {"Offset 00000000 = 0", "Offset 00000027 = 39"}) {
    SCOPED_TRACE(offset);
    const std::vector<LONG> starts =
        FieldStarts({offset, "of 40 bytes", "Byte 41 = 65 = +65 'A'"}, templates, 4, 40, TenEach);
    EXPECT_EQ(starts, (std::vector<LONG>{4, 4 + 200 + 40, 4 + 200 + 40 + 110 + 40}));
  }
  // A field wider than its template pushes the next one on, never under it.
  EXPECT_EQ(FieldStarts({"LE 0123", "BE"}, {"LE ##"}, 0, 10, TenEach), (std::vector<LONG>{0, 80}));
  // Without templates each field follows the one before it.
  EXPECT_EQ(FieldStarts({"ab", "cde", "f"}, {}, 0, 5, TenEach), (std::vector<LONG>{0, 25, 60}));
}

}  // namespace
