/*
 * Answers the accessibility layer's questions about the live windows: WindowFacts is the
 * a11y::Source that StartAccessibleWindows hands over. A node is a Ref, a window handle with an
 * item index, where -1 means the window itself and 0 upward a menu or list box item, which has no
 * window of its own. Describe sends a Ref to the function for its kind, which fills a Facts from
 * window records, menu state and control messages. The Win functions at the end take a program's
 * own role, text and marks; a text must come before its marks, because its offset table places
 * them.
 */
#include "platform/win/accessible_windows.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/common/code_page.h"
#include "platform/display/display.h"
#include "platform/win/controls/frame.h"
#include "platform/win/controls/menu_state.h"
#include "platform/win/dialogs/dialogs.h"
#include "platform/win/focus.h"
#include "platform/win/geometry.h"
#include "platform/win/host_waits.h"
#include "platform/win/host_windows.h"
#include "platform/win/message_box/message_box.h"
#include "platform/win/window_state.h"
#include "platform/win/window_system.h"
#include "pm/host.h"

namespace win {

// A byte offset of a text as the offset of its character.
int CharOffset(const std::string& text, size_t byteOffset) {
  // The table has an entry for the end as well, so an offset past the text gives its character
  // count.
  return CharOffsets(text)[std::min(byteOffset, text.size())];
}

std::vector<int> CharOffsets(const std::string& text) {
  // One entry more than there are bytes, so that the end has a character offset too; an empty text
  // gives the single entry 0.
  std::vector<int> at(text.size() + 1, 0);
  size_t byte = 0;
  int chars = 0;
  // The characters start at rising offsets: a byte's offset counts those
  // that start before it.
  for (const common::DecodedChar& c : common::DecodeText(text.data(), static_cast<LONG>(text.size()))) {
    // A byte inside a character gets the number of the character after it. With one-byte "a", a
    // two-byte character and one-byte "b", the starts are 0, 1 and 3 and the table becomes 0, 1,
    // 2, 2, 3, the last entry being the end.
    for (; byte <= static_cast<size_t>(c.offset) && byte < at.size(); ++byte) at[byte] = chars;
    ++chars;
  }
  for (; byte < at.size(); ++byte) at[byte] = chars;
  return at;
}

int AccessibleTextOffsets::CharAt(LONG byteOffset) const {
  const LONG last = static_cast<LONG>(charAt.size()) - 1;
  // Offsets below 0 give the first entry and those past the text the last; a table that was never
  // filled gives 0.
  return last < 0 ? 0 : charAt[static_cast<size_t>(std::clamp<LONG>(byteOffset, 0, last))];
}

namespace {

using a11y::Facts;
using a11y::Ref;
using a11y::Role;

HWND Handle(Ref ref) { return static_cast<HWND>(ref.window); }

bool IsClass(const Window& w, PCSZ cls) { return w.cls && w.cls->name == ClassKey(cls); }

// A text shown with "~" before its mnemonic letter, as a screen reader
// speaks it (UTF-8, without the "~").
std::string Spoken(const std::string& text) {
  std::string plain;
  // A "~" stays only when another follows it, so "a~~b" becomes "a~b" and "~File" becomes "File".
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] != '~' || (i + 1 < text.size() && text[i + 1] == '~')) plain += text[i];
  return common::TextToUtf8(plain);
}

char MnemonicOf(const std::string& text) {
  const size_t tilde = text.find('~');
  return tilde != std::string::npos && tilde + 1 < text.size() ? text[tilde + 1] : '\0';
}

// The kind sits in the low four bits; flags such as BS_DEFAULT lie above them and are tested on
// the whole style.
ULONG ButtonKind(const Window& w) { return w.style & 0x0F; }

// The kind of a static control: the low bits of its style.
constexpr ULONG kStaticKinds = 0x7F;

bool IsLabel(const Window& w) { return IsClass(w, WC_STATIC) && (w.style & kStaticKinds) == SS_TEXT; }
bool IsGroupBox(const Window& w) { return IsClass(w, WC_STATIC) && (w.style & kStaticKinds) == SS_GROUPBOX; }

// The group box among a control's siblings that frames it: it names a
// control that has no text and no label of its own.
const Window* GroupBoxAround(const Window& control) {
  const Window* parent = FindWindow(control.parent);
  if (!parent) return nullptr;
  for (HWND sibling : parent->children) {
    const Window* box = FindWindow(sibling);
    // Both rectangles are relative to the same parent, so they compare directly. The box must hold
    // the whole control, though edges may touch: a box at 10 that is 100 wide still frames a
    // control ending at 110. The first such box in child order wins.
    if (box && box != &control && IsGroupBox(*box) && box->x <= control.x && box->y <= control.y &&
        box->x + box->cx >= control.x + control.cx && box->y + box->cy >= control.y + control.cy)
      return box;
  }
  return nullptr;
}

std::vector<HWND> ShownChildren(const Window& w) {
  std::vector<HWND> shown;
  for (HWND child : w.children)
    if (const Window* c = FindWindow(child); c && c->Visible() && !c->destroying) shown.push_back(child);
  return shown;
}

// The sibling a label names: the next one in the template that is no label.
HWND LabelTarget(const Window& label) {
  const Window* parent = FindWindow(label.parent);
  if (!parent) return NULLHANDLE;
  auto at = std::find(parent->children.begin(), parent->children.end(), label.handle);
  // The increment in the condition steps to the sibling right after the label. Only that one is
  // considered: when it is itself a static control the label has no target.
  if (at == parent->children.end() || ++at == parent->children.end()) return NULLHANDLE;
  const Window* next = FindWindow(*at);
  return next && !IsClass(*next, WC_STATIC) ? next->handle : NULLHANDLE;
}

// The reverse of LabelTarget: a control is labelled only by a text static directly before it among
// its siblings, so the order in which the children stand decides the relation.
HWND LabelOf(const Window& control) {
  const Window* parent = FindWindow(control.parent);
  if (!parent) return NULLHANDLE;
  auto at = std::find(parent->children.begin(), parent->children.end(), control.handle);
  if (at == parent->children.end() || at == parent->children.begin()) return NULLHANDLE;
  const Window* previous = FindWindow(*(at - 1));
  return previous && IsLabel(*previous) ? previous->handle : NULLHANDLE;
}

// The pull-down of a menu item, and the item a pull-down hangs from.
Ref ItemOfPulldown(HWND pulldown) {
  // A pull-down knows its bar but not its place in it, so the bar's items are searched for the one
  // whose submenu is this window. An action bar or a menu without a bar gives the empty Ref, which
  // callers recognise by window 0.
  const controls::Menu* menu = controls::MenuOf(pulldown);
  if (!menu || menu->bar == NULLHANDLE) return {};
  const controls::Menu* bar = controls::MenuOf(menu->bar);
  if (!bar) return {};
  for (size_t i = 0; i < bar->items.size(); ++i)
    if (bar->items[i].submenu == pulldown) return {static_cast<uint32_t>(menu->bar), static_cast<int>(i)};
  return {};
}

bool IsPulldown(const Window& w) {
  const controls::Menu* menu = IsClass(w, WC_MENU) ? controls::MenuOf(w.handle) : nullptr;
  return menu && !menu->actionBar;
}

// The item of a menu that has the keyboard: the highlighted one while the
// menu is in menu mode and its pull-down, if any, is not open over it.
int MenuFocusItem(const controls::Menu& menu) {
  // Bar and pull-down must not both claim the keyboard. With item 2 selected and its pull-down
  // open, the bar answers 2 until an entry in the pull-down is highlighted; then the bar answers
  // -1 and the pull-down answers with its entry.
  if (menu.actionBar) {
    if (!menu.active || menu.selected < 0) return -1;
    if (menu.open == menu.selected) {
      const controls::Menu* pulldown = controls::MenuOf(menu.items[static_cast<size_t>(menu.selected)].submenu);
      if (pulldown && pulldown->selected >= 0) return -1;
    }
    return menu.selected;
  }
  // Menu mode is kept on the bar, so a pull-down's highlight counts only while its bar is active.
  const controls::Menu* bar = controls::MenuOf(menu.bar);
  return bar && bar->active && menu.selected >= 0 ? menu.selected : -1;
}

a11y::ScreenBox ScreenBoxOf(const Window& w) {
  const POINTL origin = OriginOnScreen(w);
  const LONG screenHeight = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
  // Window positions count up from the bottom of the screen, the box wants its top edge counted
  // from the top. On a screen 768 high, a window at y 100 with height 200 has its top at 768 - 100
  // - 200 = 468.
  return {static_cast<int>(origin.x), static_cast<int>(screenHeight - origin.y - w.cy), static_cast<int>(w.cx),
          static_cast<int>(w.cy)};
}

Role FrameRole(const Window& w) {
  if (DialogOf(w.handle)) return Role::Dialog;
  for (HWND child : w.children)
    if (const Window* c = FindWindow(child); c && c->cls && c->cls->name == kMessageBoxClientClass) return Role::Alert;
  return Role::Frame;
}

// The message itself lies in the client's window text, and it becomes the name of the alert in
// place of the frame's title.
std::string AlertText(const Window& frame) {
  for (HWND child : frame.children)
    if (const Window* c = FindWindow(child); c && c->cls && c->cls->name == kMessageBoxClientClass)
      return common::TextToUtf8(c->text);
  return {};
}

void DescribeFrame(const Window& w, Facts& facts) {
  facts.role = FrameRole(w);
  // A dialog without a caption is titled with the program's name, as its
  // host window is.
  facts.name = facts.role == Role::Alert ? AlertText(w) : common::TextToUtf8(HostTitle(w));
  if (facts.role != Role::Frame) facts.states |= a11y::kModal;
  if (System().active == w.handle) facts.states |= a11y::kActive;
  if (const controls::FrameState* frame = controls::FrameStateOf(w.handle);
      frame && (frame->createFlags & FCF_SIZEBORDER))
    facts.states |= a11y::kResizable;
}

// The key binding is a string of parts split by semicolons, with the mnemonic first and the
// shortcut last: "~Save" gives "Alt+S;;". DescribeMenuItem fills the same form.
void DescribeButton(const Window& w, Facts& facts) {
  facts.name = Spoken(w.text);
  facts.states |= a11y::kFocusable;
  // In a dialog Alt with the underlined letter presses it.
  if (const char mnemonic = MnemonicOf(w.text))
    facts.keyBinding = std::string("Alt+") + static_cast<char>(std::toupper(static_cast<unsigned char>(mnemonic))) + ";;";
  switch (ButtonKind(w)) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX: facts.role = Role::CheckBox; break;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: facts.role = Role::RadioButton; break;
    default:
      facts.role = Role::PushButton;
      if (w.style & BS_DEFAULT) facts.states |= a11y::kDefault;
      // Returns before the checkable state is set, which only check boxes and radio buttons may
      // carry.
      return;
  }
  facts.states |= a11y::kCheckable;
  if (SHORT1FROMMR(WinSendMsg(w.handle, BM_QUERYCHECK, nullptr, nullptr)) == 1) facts.states |= a11y::kChecked;
}

void DescribeEntry(const Window& w, Facts& facts) {
  facts.role = Role::Text;
  facts.states |= a11y::kFocusable | a11y::kEditable | a11y::kSingleLine;
  facts.hasText = true;
  facts.text = common::TextToUtf8(w.text);
  // The reply packs the selection's start in its low half and the end in its high half, both in
  // bytes of the window text, hence the conversion to characters.
  const MRESULT selection = WinSendMsg(w.handle, EM_QUERYSEL, nullptr, nullptr);
  facts.selectionStart = CharOffset(w.text, SHORT1FROMMR(selection));
  facts.selectionEnd = CharOffset(w.text, SHORT2FROMMR(selection));
  // Taken before the next line clears an empty selection: with start and end both 4, the caret
  // stays at 4 while the selection is reported as 0 to 0.
  facts.caret = facts.selectionEnd;
  if (facts.selectionEnd <= facts.selectionStart) facts.selectionStart = facts.selectionEnd = 0;
}

void DescribeScrollBar(const Window& w, Facts& facts) {
  facts.role = Role::ScrollBar;
  facts.states |= (w.style & SBS_VERT) ? a11y::kVertical : a11y::kHorizontal;
  facts.hasValue = true;
  // The cast to SHORT restores the sign that the unsigned half of the reply loses, so 0xFFFF reads
  // as -1. The range below needs the same.
  facts.value = static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(w.handle, SBM_QUERYPOS, nullptr, nullptr)));
  const MRESULT range = WinSendMsg(w.handle, SBM_QUERYRANGE, nullptr, nullptr);
  facts.minimum = static_cast<SHORT>(SHORT1FROMMR(range));
  facts.maximum = static_cast<SHORT>(SHORT2FROMMR(range));
}

// The states and box shared by all windows come first, then the facts of the kind, and last the
// names borrowed from neighbours, since these fill in only where the kind gave none. A frame
// returns early and takes no part in labels or focus.
void DescribeWindow(const Window& w, Facts& facts) {
  const WindowSystem& ws = System();
  if (!w.Disabled()) facts.states |= a11y::kEnabled;
  if (w.Visible()) facts.states |= a11y::kVisible;
  if (IsShowing(w)) facts.states |= a11y::kShowing;
  facts.box = ScreenBoxOf(w);
  if (IsFrame(w)) return DescribeFrame(w, facts);
  if (IsClass(w, WC_BUTTON)) DescribeButton(w, facts);
  else if (IsClass(w, WC_ENTRYFIELD)) DescribeEntry(w, facts);
  else if (IsClass(w, WC_SCROLLBAR)) DescribeScrollBar(w, facts);
  else if (IsClass(w, WC_LISTBOX)) {
    facts.role = Role::List;
    facts.states |= a11y::kFocusable;
  } else if (IsClass(w, WC_MENU)) {
    const controls::Menu* menu = controls::MenuOf(w.handle);
    facts.role = menu && menu->actionBar ? Role::MenuBar : Role::Menu;
    if (const Ref item = ItemOfPulldown(w.handle); item.window != 0)
      if (const controls::Menu* bar = controls::MenuOf(Handle(item)))
        facts.name = Spoken(bar->items[static_cast<size_t>(item.item)].Label());
  } else if (IsClass(w, WC_STATIC)) {
    facts.role = IsLabel(w) ? Role::Label : Role::Panel;
    facts.name = Spoken(w.text);
    if (IsLabel(w)) facts.labelFor = {static_cast<uint32_t>(LabelTarget(w)), -1};
  } else if (w.cls && w.cls->name == kMessageBoxClientClass) {
    facts.role = Role::Label;
    facts.name = common::TextToUtf8(w.text);
  } else {
    // The program's own windows: a role of their own when it gives one.
    facts.role = Role::Panel;
    facts.name = common::TextToUtf8(w.text);
    facts.states |= a11y::kFocusable;
  }
  // The relation is recorded even when the control has a name, but the label's text becomes the
  // name only when there is none, as with an entry field. Labels are left out, or two in a row
  // would name each other.
  if (const HWND label = LabelOf(w); label != NULLHANDLE && facts.role != Role::Label) {
    facts.labelledBy = {static_cast<uint32_t>(label), -1};
    if (facts.name.empty()) facts.name = Spoken(FindWindow(label)->text);
  }
  if (facts.name.empty() && facts.role != Role::Label && facts.role != Role::Panel)
    if (const Window* box = GroupBoxAround(w)) facts.name = Spoken(box->text);
  // A menu in menu mode passes the focus to its highlighted item, so that menu and item are not
  // both reported as focused.
  if (ws.focus == w.handle) {
    const controls::Menu* menu = IsClass(w, WC_MENU) ? controls::MenuOf(w.handle) : nullptr;
    if (!menu || MenuFocusItem(*menu) < 0) facts.states |= a11y::kFocused;
  }
}

// Expects an item that Exists confirms: the menu state and the index are used as they come.
void DescribeMenuItem(const Window& w, int index, Facts& facts) {
  const controls::Menu* menu = controls::MenuOf(w.handle);
  const controls::MenuItem& item = menu->items[static_cast<size_t>(index)];
  // A separator has a role and nothing else, so it is neither selectable nor enabled.
  if (item.Separator()) {
    facts.role = Role::Separator;
    return;
  }
  const bool checked = (item.attribute & MIA_CHECKED) != 0;
  facts.role = checked ? Role::CheckMenuItem : Role::MenuItem;
  facts.name = Spoken(item.Label());
  const std::string keys = item.KeyText();
  // "~Open" with the key text "Ctrl+O" gives "O;;Ctrl+O"; without a mnemonic the first part stays
  // empty, as in ";;Ctrl+O".
  if (const char mnemonic = MnemonicOf(item.text); mnemonic || !keys.empty())
    facts.keyBinding = std::string(mnemonic ? 1 : 0, mnemonic) + ";;" + common::TextToUtf8(keys);
  facts.states |= a11y::kFocusable | a11y::kSelectable;
  if (!item.Disabled() && !w.Disabled()) facts.states |= a11y::kEnabled;
  if (checked) facts.states |= a11y::kCheckable | a11y::kChecked;
  if (item.submenu != NULLHANDLE) facts.states |= a11y::kHasPopup;
  if (IsShowing(w)) facts.states |= a11y::kVisible | a11y::kShowing;
  if (menu->selected == index) facts.states |= a11y::kSelected;
  if (MenuFocusItem(*menu) == index) facts.states |= a11y::kFocused;
  // An item carries the box of the whole menu, not a rectangle of its own; list items do the same.
  facts.box = ScreenBoxOf(w);
}

std::string ListItemText(HWND list, int index) {
  const SHORT length =
      SHORT1FROMMR(WinSendMsg(list, LM_QUERYITEMTEXTLENGTH, MPFROMSHORT(static_cast<SHORT>(index)), nullptr));
  // Covers an empty item and a negative reply alike, before the length is used as a size.
  if (length <= 0) return {};
  // The extra byte is for the terminating zero that the control writes; the resize after the query
  // takes it off again.
  std::string text(static_cast<size_t>(length) + 1, '\0');
  WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(static_cast<SHORT>(index), static_cast<SHORT>(text.size())),
             MPFROMP(text.data()));
  text.resize(static_cast<size_t>(length));
  return text;
}

int ListSelection(HWND list) {
  // The sign matters: LIT_NONE comes back as -1, which equals no item index and is also what
  // FocusedItem answers for no item.
  return static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(list, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), nullptr)));
}

void DescribeListItem(const Window& w, int index, Facts& facts) {
  facts.role = Role::ListItem;
  facts.name = common::TextToUtf8(ListItemText(w.handle, index));
  facts.states |= a11y::kSelectable | a11y::kFocusable;
  if (!w.Disabled()) facts.states |= a11y::kEnabled;
  if (IsShowing(w)) facts.states |= a11y::kVisible | a11y::kShowing;
  if (ListSelection(w.handle) == index) {
    facts.states |= a11y::kSelected;
    if (System().focus == w.handle) facts.states |= a11y::kFocused;
  }
  facts.box = ScreenBoxOf(w);
}

// Zero for anything but menus and list boxes, which makes Children turn to the child windows and
// Exists refuse an item of such a window.
int ItemCount(const Window& w) {
  if (IsClass(w, WC_MENU)) {
    const controls::Menu* menu = controls::MenuOf(w.handle);
    return menu ? static_cast<int>(menu->items.size()) : 0;
  }
  if (IsClass(w, WC_LISTBOX))
    return static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(w.handle, LM_QUERYITEMCOUNT, nullptr, nullptr)));
  return 0;
}

// Keeps no state of its own. The layer may hold a Ref longer than its window lives, so the handle
// is looked up again on each question, and a window that is gone yields an empty answer.
class WindowFacts final : public a11y::Source {
 public:
  std::vector<Ref> TopLevels() override {
    std::vector<Ref> tops;
    for (HWND top : System().topLevels)
      if (const Window* w = FindWindow(top); w && IsFrame(*w) && w->Visible() && !w->destroying)
        tops.push_back({static_cast<uint32_t>(top), -1});
    return tops;
  }

  std::vector<Ref> Children(Ref ref) override {
    const Window* w = FindWindow(Handle(ref));
    std::vector<Ref> children;
    if (!w) return children;
    // The only child an item can have is its pull-down, and only while that window exists.
    if (ref.item >= 0) {
      const controls::Menu* menu = IsClass(*w, WC_MENU) ? controls::MenuOf(w->handle) : nullptr;
      if (menu && static_cast<size_t>(ref.item) < menu->items.size())
        if (const HWND sub = menu->items[static_cast<size_t>(ref.item)].submenu; FindWindow(sub))
          children.push_back({static_cast<uint32_t>(sub), -1});
      return children;
    }
    // Items take the place of child windows: a list box or menu with items does not list the
    // windows inside it. An empty one falls through to its shown children.
    if (const int items = ItemCount(*w); items > 0) {
      for (int i = 0; i < items; ++i) children.push_back({ref.window, i});
      return children;
    }
    for (HWND child : ShownChildren(*w)) children.push_back({static_cast<uint32_t>(child), -1});
    return children;
  }

  Ref Parent(Ref ref) override {
    if (ref.item >= 0) return {ref.window, -1};
    const Window* w = FindWindow(Handle(ref));
    if (!w) return {};
    // Asked before the window's own parent, so that a pull-down hangs from its bar item, matching
    // what Children gives for that item.
    if (IsPulldown(*w)) return ItemOfPulldown(w->handle);
    if (w->TopLevel()) return {};
    return {static_cast<uint32_t>(w->parent), -1};
  }

  bool Exists(Ref ref) override {
    const Window* w = FindWindow(Handle(ref));
    if (!w || w->destroying) return false;
    return ref.item < 0 || ref.item < ItemCount(*w);
  }

  Facts Describe(Ref ref) override {
    Facts facts;
    const Window* w = FindWindow(Handle(ref));
    if (!w) return facts;
    if (ref.item < 0) DescribeWindow(*w, facts);
    else if (IsClass(*w, WC_MENU)) DescribeMenuItem(*w, ref.item, facts);
    else DescribeListItem(*w, ref.item, facts);
    return facts;
  }

  int FocusedItem(uint32_t window) override {
    const Window* w = FindWindow(static_cast<HWND>(window));
    if (!w) return -1;
    if (IsClass(*w, WC_MENU)) {
      const controls::Menu* menu = controls::MenuOf(w->handle);
      return menu ? MenuFocusItem(*menu) : -1;
    }
    if (IsClass(*w, WC_LISTBOX) && System().focus == w->handle) return ListSelection(w->handle);
    return -1;
  }

  bool Press(Ref ref) override {
    const Window* w = FindWindow(Handle(ref));
    if (!w || w->Disabled()) return false;
    // Posted rather than sent, so the call returns before the program acts on it; true means that
    // the message was queued, not that the press was carried out.
    if (ref.item < 0 && IsClass(*w, WC_BUTTON)) return WinPostMsg(w->handle, BM_CLICK, nullptr, nullptr) != FALSE;
    const controls::Menu* menu = ref.item >= 0 && IsClass(*w, WC_MENU) ? controls::MenuOf(w->handle) : nullptr;
    if (!menu || static_cast<size_t>(ref.item) >= menu->items.size()) return false;
    const controls::MenuItem& item = menu->items[static_cast<size_t>(ref.item)];
    // An item that opens a pull-down has no command to post, so it is refused like a disabled one.
    if (item.Disabled() || item.submenu != NULLHANDLE || item.Separator()) return false;
    // A pull-down's command belongs to the owner of its bar; the bar itself, or a menu without
    // one, uses its own owner.
    const HWND owner = menu->bar != NULLHANDLE ? WinQueryWindow(menu->bar, QW_OWNER, FALSE) : w->owner;
    return WinPostMsg(owner, WM_COMMAND, MPFROMSHORT(item.id), MPFROM2SHORT(CMDSRC_MENU, FALSE)) != FALSE;
  }

  bool Focus(Ref ref) override {
    return ref.item < 0 && WinSetFocus(HWND_DESKTOP, Handle(ref)) != FALSE;
  }
};

WindowFacts& TheFacts() {
  // Built on first use and kept until the process ends, so the reference given to a11y::Start
  // outlives every stop and restart of the layer.
  static WindowFacts facts;
  return facts;
}

}  // namespace

void StartAccessibleWindows(a11y::Bridge bridge) {
  if (!a11y::Start(TheFacts(), bridge)) return;
  // Only a layer that started has a descriptor to wait on, so a failed start leaves nothing
  // registered.
  WaitOn(Waited::Access, a11y::Descriptor(), a11y::TakeWake);
}

void StopAccessibleWindows() {
  // WinTerminate calls this even when nothing was started, as on a headless display.
  if (!a11y::Running()) return;
  // The wait is withdrawn first, while the layer that owns the descriptor still runs.
  WaitOn(Waited::Access, -1, nullptr);
  a11y::Stop();
}

void AccessibleChildrenChanged(HWND parent) {
  if (!a11y::Running()) return;
  const Window* w = FindWindow(parent);
  // A parent without a window record is noted as 0 instead of its handle.
  a11y::NoteChanged(w ? static_cast<uint32_t>(parent) : 0);
}

}  // namespace win

BOOL WinSetAccessibleRole(HWND hwnd, USHORT role) {
  // The upper bound guards the index into kRoles below, whose order follows the WAR_ values; a new
  // role needs both changed together.
  if (!win::FindWindow(hwnd) || role > WAR_LABEL) return FALSE;
  static constexpr a11y::Role kRoles[] = {a11y::Role::Panel, a11y::Role::Text, a11y::Role::StatusBar,
                                            a11y::Role::Label};
  a11y::SetOwnRole(static_cast<uint32_t>(hwnd), kRoles[role]);
  return TRUE;
}

BOOL WinSetAccessibleText(HWND hwnd, PCSZ text, LONG caret, LONG selStart, LONG selEnd, PCSZ description) {
  if (!win::FindWindow(hwnd)) return FALSE;
  // Without a running layer the call still succeeds, so a program need not care, but no offsets
  // are kept.
  if (!a11y::Running()) return TRUE;
  const std::string bytes = text ? text : "";
  win::AccessibleTextOffsets* offsets = win::StateOf<win::AccessibleTextOffsets>(hwnd);
  if (offsets == nullptr) offsets = win::AttachState<win::AccessibleTextOffsets>(hwnd);
  // Replaces the table of the earlier text, so marks given from now on are placed in this one.
  offsets->charAt = win::CharOffsets(bytes);
  // A negative caret means none and goes on as -1; the selection ends are instead clamped into the
  // text by CharAt.
  a11y::SetOwnText(static_cast<uint32_t>(hwnd), common::TextToUtf8(bytes), caret < 0 ? -1 : offsets->CharAt(caret),
                   offsets->CharAt(selStart), offsets->CharAt(selEnd),
                   common::TextToUtf8(description ? description : ""));
  return TRUE;
}

BOOL WinSetAccessibleMarks(HWND hwnd, USHORT mark, LONG rgb, const ACCESSIBLESPAN* spans, ULONG count) {
  // A null array is allowed when the count is 0; that sends an empty list for this kind of mark.
  if (!win::FindWindow(hwnd) || mark > WAM_SELECTION || (count > 0 && spans == nullptr)) return FALSE;
  if (!a11y::Running()) return TRUE;
  const win::AccessibleTextOffsets* offsets = win::StateOf<win::AccessibleTextOffsets>(hwnd);
  if (offsets == nullptr) return FALSE;  // no text to lie in
  std::vector<a11y::MarkedSpan> marked;
  marked.reserve(count);
  // Empty and reversed spans are dropped. The rest are clamped: in a text of five one-byte
  // characters, 3 to 9 becomes 3 to 5.
  for (ULONG i = 0; i < count; ++i)
    if (spans[i].start < spans[i].end) marked.push_back({offsets->CharAt(spans[i].start), offsets->CharAt(spans[i].end)});
  // Indexed by the mark checked above, so the order must follow the WAM_ values up to
  // WAM_SELECTION.
  static constexpr a11y::Mark kMarks[] = {a11y::Mark::Difference, a11y::Mark::Bookmark, a11y::Mark::Selection};
  a11y::SetOwnMarks(static_cast<uint32_t>(hwnd), kMarks[mark], static_cast<uint32_t>(rgb) & 0xFFFFFFu, marked);
  return TRUE;
}

BOOL WinQueryAccessible(HAB) { return a11y::Running() ? TRUE : FALSE; }
