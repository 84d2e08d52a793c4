// The flow of help texts into lines: the soft breaks, the paragraph breaks
// and the line buffer with a fitting step of its own, then real texts fitted
// by WinDrawText at two widths.
#include "help/help_flow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "platform/testing/driver.h"
#include "pm/os2.h"
#include "resources/help_texts.h"
#include "resources/iddef.h"

namespace {

// What each line took from the buffer: the next line's buffer starts with
// what this one left (and more of the text after it).
std::vector<std::string> Flow(const std::string& text, const HelpLineFitter& fit) {
  std::vector<std::string> buffers;
  const LONG count = FlowHelpText(reinterpret_cast<const BYTE*>(text.data()), static_cast<ULONG>(text.size()),
                                  [&](const char* buffer, SHORT length) {
                                    buffers.emplace_back(buffer, static_cast<size_t>(length));
                                    return fit(buffer, length);
                                  });
  EXPECT_EQ(count, static_cast<LONG>(buffers.size()));
  std::vector<std::string> lines;
  for (size_t i = 0; i < buffers.size(); ++i) {
    const std::string& now = buffers[i];
    size_t taken = now.size();
    if (i + 1 < buffers.size()) {
      for (size_t k = 1; k < now.size(); ++k) {
        if (buffers[i + 1].compare(0, now.size() - k, now, k, now.size() - k) == 0) {
          taken = k;
          break;
        }
      }
    }
    lines.push_back(now.substr(0, taken));
  }
  return lines;
}

// A fitting step that takes the whole buffer up to a CR (as WinDrawText does
// with a wide box), the CR alone when it comes first.
SHORT UpToBreak(const char* buffer, SHORT length) {
  const auto* cr = std::find(buffer, buffer + length, '\r');
  return cr == buffer ? 1 : static_cast<SHORT>(cr - buffer);
}

struct FlowCase {
  const char* what;
  std::string text;
  std::vector<std::string> lines;  // what each line takes from the buffer
};

TEST(HelpFlow, SoftBreaksJoinAndEmptyLinesBreak) {
  const FlowCase cases[] = {
      {"a single CR LF is one space", "one\r\ntwo", {"one two"}},
      {"a bare LF is nothing", "one \ntwo", {"one two"}},
      {"an empty line is a break and an empty line", "one\r\n\r\ntwo", {"one", "\r", "two"}},
      {"a final CR LF adds nothing", "one\r\n", {"one"}},
      {"a final empty line is one empty line", "one\r\n\r\n", {"one", "\r"}},
      {"two empty lines in a row", "a\r\n\r\n\r\n\r\nb", {"a", "\r", "\r", "b"}},
      {"leading blanks of a paragraph stay", "a\r\n\r\n   b", {"a", "\r", "   b"}},
      {"a TAB is kept for the fitting", "Home\t - x", {"Home\t - x"}},
      {"an empty text has no line", "", {}},
      {"a text of breaks alone", "\r\n", {}},
  };
  for (const FlowCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Flow(c.text, UpToBreak), c.lines);
  }
}

TEST(HelpFlow, ALineNeverReachesPastABreak) {
  // A fitting that counts the whole buffer, breaks included.
  auto everything = [](const char*, SHORT length) { return length; };
  EXPECT_EQ(Flow("ab\r\n\r\ncd", everything), (std::vector<std::string>{"ab", "\r", "cd"}));
}

TEST(HelpFlow, EveryLineTakesAtLeastOneCharacter) {
  auto nothing = [](const char*, SHORT) { return SHORT{0}; };
  const std::string text = "abc";
  const LONG lines = FlowHelpText(reinterpret_cast<const BYTE*>(text.data()), 3, nothing);
  EXPECT_EQ(lines, 3);
  auto tooMuch = [](const char*, SHORT length) { return static_cast<SHORT>(length + 5); };
  EXPECT_EQ(Flow("abc\r\n\r\nd", tooMuch), (std::vector<std::string>{"abc", "\r", "d"}));
}

TEST(HelpFlow, TheBufferHoldsLongLinesWhole) {
  const std::string word(kHelpFlowCapacity + 100, 'w');
  std::vector<SHORT> lengths;
  auto everything = [&](const char*, SHORT length) {
    lengths.push_back(length);
    return length;
  };
  EXPECT_EQ(FlowHelpText(reinterpret_cast<const BYTE*>(word.data()), static_cast<ULONG>(word.size()), everything), 2);
  EXPECT_EQ(lengths, (std::vector<SHORT>{static_cast<SHORT>(kHelpFlowCapacity - 1), 101}));
  // A paragraph of 300 characters is one line in a wide enough box.
  std::string paragraph;
  while (paragraph.size() < 300) paragraph += "word ";
  EXPECT_EQ(Flow(paragraph, everything).size(), 1u);
}

// ---- Fitted by WinDrawText -------------------------------------------------

MRESULT PlainProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) { return WinDefWindowProc(hwnd, msg, mp1, mp2); }

class HelpFlowDrawn : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(WinRegisterClass(session_.hab(), "FlowTest", PlainProc, 0, 0));
    hwnd_ = WinCreateWindow(HWND_DESKTOP, "FlowTest", "", WS_VISIBLE, 0, 0, 800, 400, NULLHANDLE, HWND_TOP, 1, nullptr,
                            nullptr);
    ASSERT_NE(hwnd_, NULLHANDLE);
    hps_ = WinGetPS(hwnd_);
  }
  void TearDown() override {
    WinReleasePS(hps_);
    WinDestroyWindow(hwnd_);
  }

  static std::string Text(USHORT id) {
    for (const HelpText& t : HelpTexts())
      if (t.id == id) return std::string(t.bytes);
    return {};
  }

  // The lines of the text in a box `width` pixels wide, as drawn: what each
  // line takes, without the blanks that end it.
  std::vector<std::string> Lines(const std::string& text, LONG width) {
    auto fit = [&](const char* buffer, SHORT length) {
      RECTL box{0, 0, width, 20};
      return WinDrawText(hps_, length, buffer, &box, CLR_BLACK, CLR_WHITE,
                         DT_LEFT | DT_TOP | DT_WORDBREAK | DT_QUERYEXTENT);
    };
    std::vector<std::string> lines = Flow(text, fit);
    for (std::string& line : lines) {
      while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    }
    return lines;
  }

  LONG Width(const std::string& s) {
    RECTL box{0, 0, 30000, 20};
    WinDrawText(hps_, static_cast<SHORT>(s.size()), s.c_str(), &box, CLR_BLACK, CLR_WHITE,
                DT_LEFT | DT_TOP | DT_QUERYEXTENT);
    return box.xRight - box.xLeft;
  }

  static std::vector<std::string> Words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
  }

  driver::Session session_;
  HWND hwnd_ = NULLHANDLE;
  HPS hps_ = NULLHANDLE;
};

TEST_F(HelpFlowDrawn, GeneralHelpAtTwoWidths) {
  const std::string paragraph =
      "To get help, make a selection and press the F1 key. If you are using a mouse, press F1 before releasing the "
      "mouse button. To get help on a specific dialog, call up the dialog and press F1.";
  std::vector<size_t> counts;
  for (LONG width : {200, 420}) {
    SCOPED_TRACE(width);
    const auto lines = Lines(Text(ID_HELP_GENERAL), width);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Help");
    EXPECT_EQ(lines[1], "");
    std::string joined;
    for (size_t i = 2; i < lines.size(); ++i) {
      EXPECT_LE(Width(lines[i]), width) << lines[i];
      EXPECT_FALSE(lines[i].empty());
      // Whole words only: the next line's first word did not fit here.
      if (i + 1 < lines.size()) {
        EXPECT_GT(Width(lines[i] + " " + Words(lines[i + 1])[0]), width) << lines[i];
      }
      joined += (joined.empty() ? "" : " ") + lines[i];
    }
    EXPECT_EQ(joined, paragraph);
    counts.push_back(lines.size());
  }
  EXPECT_GT(counts[0], counts[1]);
}

TEST_F(HelpFlowDrawn, KeyboardHelpShowsAnEmptyLineBetweenParagraphs) {
  const auto lines = Lines(Text(ID_HELP_KEYS), 2000);
  ASSERT_EQ(lines.size(), 27u * 2 - 1);
  for (size_t i = 1; i < lines.size(); i += 2) EXPECT_EQ(lines[i], "") << i;
  EXPECT_EQ(lines[6], "     F1       - Default help");
  EXPECT_EQ(lines[38], "Home\t - Moves the cursor to the first character of the file");
}

// A TAB (text 6 has two) takes the room of a blank and is a place to break.
TEST_F(HelpFlowDrawn, ATabIsDrawnAsABlank) {
  EXPECT_EQ(Width("End\t - Moves"), Width("End  - Moves"));
  EXPECT_EQ(Lines("End\tMoves", Width("Moves") + 2), (std::vector<std::string>{"End\t", "Moves"}));
}

TEST_F(HelpFlowDrawn, AWordWiderThanTheBoxIsCutAndEveryTextEnds) {
  for (LONG width : {0, 1, 5}) {
    const auto lines = Lines(Text(ID_HELP_SCROLL), width);
    EXPECT_GT(lines.size(), 100u);
  }
}

// Any bytes at any width, narrower than a character included: the flow
// ends, with no more lines than bytes, and asks only about buffers that
// hold characters.
TEST_F(HelpFlowDrawn, AnyBytesAtAnyWidthEnd) {
  uint32_t seed = 12345;
  auto next = [&] {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7FFF;
  };
  const char alphabet[] = {'a', 'b', ' ', ' ', '\r', '\n', '\t', '\x01', '\xC3', '\xA9', '\xFF', 'W', '~'};
  for (int round = 0; round < 200; ++round) {
    std::string text(next() % 1500, ' ');
    for (char& c : text) c = alphabet[next() % sizeof alphabet];
    const LONG width = static_cast<LONG>(next() % 700) - 20;
    size_t chars = 0;
    const LONG lines = FlowHelpText(reinterpret_cast<const BYTE*>(text.data()), static_cast<ULONG>(text.size()),
                                    [&](const char* buffer, SHORT length) {
                                      EXPECT_GT(length, 0);
                                      EXPECT_EQ(buffer[length], '\0');
                                      RECTL box{0, 0, width, 20};
                                      return WinDrawText(hps_, length, buffer, &box, CLR_BLACK, CLR_WHITE,
                                                         DT_LEFT | DT_TOP | DT_WORDBREAK | DT_QUERYEXTENT);
                                    });
    for (char c : text) chars += c != '\n' && c != '\r';
    EXPECT_LE(lines, static_cast<LONG>(text.size()) + 1) << round;
    EXPECT_GE(lines, chars > 0 ? 1 : 0) << round;
  }
}

}  // namespace
