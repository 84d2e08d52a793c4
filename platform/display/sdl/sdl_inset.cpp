// Pull-downs inside the window they open from, on Wayland.  A Wayland
// client cannot place a toplevel, and SDL 2.26 cannot make a valid
// xdg_popup of a libdecor frame; a pop-up of the backend's own would need
// the seat's input, which SDL holds.  So a pop-up that fits inside the
// window that has the keyboard (the frame whose action bar opened it) is
// drawn into that window's own surface, over its pixels, where the window
// system placed it relative to the frame: exactly under its item, the
// frame keeping the activation.  The pointer's input over it is its own;
// keys go to the window system's focus anyway.  A pop-up that does not fit
// is a window of its own, as before.  Its SDL window stays hidden: it
// gives the pop-up its id.
#include "platform/display/sdl/sdl_window.h"

#include <algorithm>

#include "platform/display/sdl/wayland/wayland_surface.h"

namespace display::sdl {

namespace {

bool Inside(const Box& box, int x, int y) { return x >= box.left && x < box.right && y >= box.top && y < box.bottom; }

Box Moved(const Box& box, int dx, int dy) { return {box.left + dx, box.top + dy, box.right + dx, box.bottom + dy}; }

void CopyBox(const Surface& from, int dx, int dy, Surface& to, const Box& box) {
  for (int y = box.top; y < box.bottom; ++y) {
    const Pixel* row = from.Row(y - dy) + (box.left - dx);
    std::copy(row, row + box.Width(), to.Row(y) + box.left);
  }
}

// The window the keyboard is in, else the pointer: the frame a pull-down
// opens from.
SdlWindow* FocusedWindow() {
  for (SDL_Window* w : {SDL_GetKeyboardFocus(), SDL_GetMouseFocus()})
    if (w != nullptr)
      if (SdlWindow* found = SdlWindow::FromId(SDL_GetWindowID(w))) return found;
  return nullptr;
}

}  // namespace

Box SdlWindow::BoxInside(const SdlWindow& owner) const {
  return Moved(pixels_.Bounds(), at_.x - owner.at_.x, at_.y - owner.at_.y);
}

SdlWindow* SdlWindow::InsetOwner() const { return insetOf_ != 0 ? FromId(insetOf_) : nullptr; }

bool SdlWindow::ShowAsInset() {
  if (!wayland_ || kind_ != WindowKind::Popup) return false;
  SdlWindow* owner = FocusedWindow();
  if (owner == nullptr || owner == this || owner->kind_ == WindowKind::Popup || !owner->wayland_ || !owner->shown_)
    return false;
  const Box box = BoxInside(*owner);
  if (box.Intersect(owner->pixels_.Bounds()) != box) return false;
  insetOf_ = owner->id_;
  owner->insets_.push_back(id_);
  owner->Present(box);
  owner->Flush();
  return true;
}

void SdlWindow::HideInset() {
  SdlWindow* owner = InsetOwner();
  if (owner != nullptr) {
    std::erase(owner->insets_, id_);
    if (owner->insets_.empty()) owner->composed_ = Surface();
    owner->Present(BoxInside(*owner));
  }
  insetOf_ = 0;
}

void SdlWindow::PresentInOwner(const Box& changed) {
  if (SdlWindow* owner = InsetOwner())
    owner->Present(Moved(changed.Intersect(pixels_.Bounds()), at_.x - owner->at_.x, at_.y - owner->at_.y));
}

// The pixels to show: the window's own, or, while pop-ups are drawn inside
// it, a copy with them over it, brought up to date in `changed` (all of it
// when the copy is new or of another size).
const Surface& SdlWindow::Composed(const Box& changed) {
  if (insets_.empty()) return pixels_;
  Box box = changed.Intersect(pixels_.Bounds());
  if (composed_.Width() != pixels_.Width() || composed_.Height() != pixels_.Height()) {
    composed_.Resize(pixels_.Width(), pixels_.Height());
    box = pixels_.Bounds();
  }
  CopyBox(pixels_, 0, 0, composed_, box);
  for (uint32_t id : insets_) {
    const SdlWindow* inset = FromId(id);
    if (inset == nullptr) continue;
    const Box where = inset->BoxInside(*this);
    const Box part = where.Intersect(box);
    if (!part.Empty()) CopyBox(inset->pixels_, where.left, where.top, composed_, part);
  }
  return composed_;
}

void SdlWindow::RouteToInset(uint32_t& window, int& x, int& y) {
  const SdlWindow* owner = FromId(window);
  if (owner == nullptr) return;
  for (auto id = owner->insets_.rbegin(); id != owner->insets_.rend(); ++id) {
    const SdlWindow* inset = FromId(*id);
    if (inset == nullptr) continue;
    const Box where = inset->BoxInside(*owner);
    if (!Inside(where, x, y)) continue;
    window = inset->id_;
    x -= where.left;
    y -= where.top;
    return;
  }
}

}  // namespace display::sdl
