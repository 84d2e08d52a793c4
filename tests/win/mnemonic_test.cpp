// The mnemonic's underline of the controls that draw it themselves (push
// buttons, check boxes, radio buttons) lies under its letter, whatever
// comes before it: a space before the letter moves it not at all.
#include <gtest/gtest.h>

#include <string>

#include "platform/testing/driver.h"
#include "tests/win/plain_client.h"

namespace wintest {
namespace {

struct Columns {
  int left = 1 << 20;
  int right = -1;
  bool Empty() const { return right < left; }
};

// The columns where two pictures of the same size differ.
Columns Differing(const display::Surface& a, const display::Surface& b) {
  Columns c;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.At(x, y) != b.At(x, y)) {
        c.left = std::min(c.left, x);
        c.right = std::max(c.right, x);
      }
  return c;
}

class MnemonicTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    driver::ScreenOptions screen;
    screen.dpiX = screen.dpiY = GetParam();
    session_ = std::make_unique<driver::Session>(screen);
    ASSERT_TRUE(WinRegisterClass(session_->hab(), "Owner", PlainClient, 0, 0));
    owner_ = WinCreateWindow(HWND_DESKTOP, "Owner", "", WS_VISIBLE, 10, 10, 800, 200, NULLHANDLE, HWND_TOP, 0,
                             nullptr, nullptr);
  }
  // The control's pixels with `text`.
  display::Surface Shown(ULONG style, const std::string& text) {
    const LONG scale = GetParam() / 96;
    const HWND b = WinCreateWindow(owner_, WC_BUTTON, text.c_str(), WS_VISIBLE | style, 10, 10,
                                   static_cast<SHORT>(300 * scale), static_cast<SHORT>(30 * scale), owner_,
                                   HWND_TOP, 1, nullptr, nullptr);
    session_->PumpUntilIdle();
    display::Surface pixels = session_->Pixels(b);
    WinDestroyWindow(b);
    return pixels;
  }
  std::unique_ptr<driver::Session> session_;
  HWND owner_ = NULLHANDLE;
};

TEST_P(MnemonicTest, TheUnderlineLiesUnderItsLetter) {
  struct Case {
    const char* label;  // with the mnemonic
    const char* plain;  // without it
    const char* upTo;   // the text up to and with the letter
    const char* before; // the text before the letter
  };
  const Case cases[] = {
      {"Copy as ~Text", "Copy as Text", "Copy as T", "Copy as "},
      {"Find ~Next", "Find Next", "Find N", "Find "},
      {"Find ~Previous", "Find Previous", "Find P", "Find "},
      {"~Open", "Open", "O", ""},
  };
  for (ULONG style : {ULONG{BS_AUTOCHECKBOX}, ULONG{BS_AUTORADIOBUTTON}}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.label) + (style == BS_AUTOCHECKBOX ? " (check box)" : " (radio button)"));
      const Columns underline = Differing(Shown(style, c.label), Shown(style, c.plain));
      const Columns letter = Differing(Shown(style, c.upTo), Shown(style, c.before));
      ASSERT_FALSE(underline.Empty());
      ASSERT_FALSE(letter.Empty());
      EXPECT_GE(underline.left, letter.left - GetParam() / 96) << "the underline starts before the letter";
      EXPECT_LE(underline.right, letter.right + GetParam() / 48) << "the underline runs past the letter";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Resolutions, MnemonicTest, ::testing::Values(96, 192));

}  // namespace
}  // namespace wintest
