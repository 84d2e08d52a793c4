// What message boxes show for their style bits.
#include <gtest/gtest.h>

#include "platform/win/message_box/message_box.h"

namespace {

using win::ChooseMessageBox;
using win::MessageBoxIcon;

// The choice expected for one style. Buttons are listed by their answers in order, defaultButton
// is an index into that list counted from 0, and escape is 0 where the Escape key has no answer.
struct ChoiceCase {
  USHORT style;
  std::vector<USHORT> buttons;
  size_t defaultButton;
  USHORT escape;
  MessageBoxIcon icon;
};

TEST(MessageBoxChoice, ButtonsDefaultEscapeAndIcon) {
  // Escape answers Cancel where there is one and the only button where there is just one; Yes/No
  // and Abort/Retry/Ignore have neither, hence 0. In the last row MB_DEFBUTTON3 asks for a third
  // button that a plain OK box lacks, so the default falls back to index 0.
  const ChoiceCase cases[] = {
      {MB_OK, {MBID_OK}, 0, MBID_OK, MessageBoxIcon::None},
      {MB_OK | MB_ICONHAND | MB_SYSTEMMODAL, {MBID_OK}, 0, MBID_OK, MessageBoxIcon::Hand},
      {MB_OKCANCEL | MB_DEFBUTTON2, {MBID_OK, MBID_CANCEL}, 1, MBID_CANCEL, MessageBoxIcon::None},
      {MB_YESNO | MB_ICONQUESTION, {MBID_YES, MBID_NO}, 0, 0, MessageBoxIcon::Question},
      {MB_YESNOCANCEL | MB_DEFBUTTON3, {MBID_YES, MBID_NO, MBID_CANCEL}, 2, MBID_CANCEL, MessageBoxIcon::None},
      {MB_ABORTRETRYIGNORE | MB_ICONEXCLAMATION, {MBID_ABORT, MBID_RETRY, MBID_IGNORE}, 0, 0,
       MessageBoxIcon::Exclamation},
      {MB_RETRYCANCEL, {MBID_RETRY, MBID_CANCEL}, 0, MBID_CANCEL, MessageBoxIcon::None},
      {MB_ENTER | MB_ICONASTERISK, {MBID_ENTER}, 0, MBID_ENTER, MessageBoxIcon::Asterisk},
      {MB_OK | MB_DEFBUTTON3, {MBID_OK}, 0, MBID_OK, MessageBoxIcon::None},
  };
  for (const ChoiceCase& c : cases) {
    const auto choice = ChooseMessageBox(c.style);
    std::vector<USHORT> results;
    for (const auto& b : choice.buttons) results.push_back(b.result);
    EXPECT_EQ(results, c.buttons) << "style " << c.style;
    EXPECT_EQ(choice.defaultButton, c.defaultButton) << "style " << c.style;
    EXPECT_EQ(choice.escapeResult, c.escape) << "style " << c.style;
    EXPECT_EQ(choice.icon, c.icon) << "style " << c.style;
  }
  // MB_OK is 0, so MB_SYSTEMMODAL alone is an OK box with only the modality added.
  EXPECT_TRUE(ChooseMessageBox(MB_SYSTEMMODAL).systemModal);
  EXPECT_FALSE(ChooseMessageBox(MB_OK).systemModal);
}

}  // namespace
