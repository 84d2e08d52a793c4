#include "platform/display/sdl/x11/x11_desktop.h"

#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

#include "platform/display/sdl/x11/selection_atoms.h"
#include "platform/display/sdl/x11/selection_owner.h"
#include "platform/display/sdl/x11/selection_reader.h"
#include "platform/display/sdl/x11/xdnd_target.h"

namespace display::sdl::x11 {

namespace {

// The properties a paste's answer goes to, in turn, so that an owner still
// sending the rest of an answer cut short writes where no later answer is
// read.
constexpr int kPasteProperties = 4;

}  // namespace

struct X11Desktop::State {
  ::Display* display;
  ::Window window;
  SelectionAtoms atoms;
  SelectionOwner clipboard;
  SelectionOwner primary;
  XdndTarget drops;
  Atom pasteProperties[kPasteProperties];
  int nextPaste = 0;
  Atom resourceManager;
  bool resourcesChanged = false;  // since TakeResourcesChanged

  State(::Display* d, ::Window w)
      : display(d),
        window(w),
        atoms(SelectionAtoms::Intern(d)),
        clipboard(d, w, atoms.clipboard, atoms),
        primary(d, w, atoms.primary, atoms),
        drops(d, w, atoms),
        resourceManager(XInternAtom(d, "RESOURCE_MANAGER", False)) {
    std::string names[kPasteProperties];
    char* list[kPasteProperties];
    for (int i = 0; i < kPasteProperties; ++i) {
      names[i] = "VEXLOR_PASTE" + std::to_string(i);
      list[i] = names[i].data();
    }
    XInternAtoms(d, list, kPasteProperties, False, pasteProperties);  // one round trip for all
  }

  std::string Read(SelectionOwner& own, Atom selection, size_t atMost) {
    // Our own selection is not asked of the server: the answer would wait
    // for this very thread.
    if (own.Owns()) {
      std::string text = own.Text();
      if (text.size() > atMost) text.resize(atMost);
      return text;
    }
    const Atom property = pasteProperties[nextPaste];
    nextPaste = (nextPaste + 1) % kPasteProperties;
    return ReadSelection(display, window, property, selection, atoms, atMost);
  }

  bool Handle(const XEvent& event) { return clipboard.Handle(event) || primary.Handle(event); }

  // The desktop's resources (RESOURCE_MANAGER on the root window) changed.
  bool ResourcesChange(const XEvent& event) const {
    return event.type == PropertyNotify && event.xproperty.window == DefaultRootWindow(display) &&
           event.xproperty.atom == resourceManager;
  }
};

namespace {

// The root window tells the program of its property changes too, beside
// whatever SDL asked of it.
void WatchRootProperties(::Display* display) {
  const ::Window root = DefaultRootWindow(display);
  XWindowAttributes now{};
  if (XGetWindowAttributes(display, root, &now) == 0) return;
  XSelectInput(display, root, now.your_event_mask | PropertyChangeMask);
}

}  // namespace

std::unique_ptr<X11Desktop> X11Desktop::For(SDL_Window* sdlWindow) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (sdlWindow == nullptr || !SDL_GetWindowWMInfo(sdlWindow, &info) || info.subsystem != SDL_SYSWM_X11)
    return nullptr;
  ::Display* display = info.info.x11.display;
  // An unmapped window of the program's own: the selections' owner, and
  // the requestor of the answers it reads.
  XSetWindowAttributes attributes{};
  attributes.event_mask = PropertyChangeMask;
  const ::Window window = XCreateWindow(display, DefaultRootWindow(display), -10, -10, 1, 1, 0, CopyFromParent,
                                        InputOnly, CopyFromParent, CWEventMask, &attributes);
  if (window == 0) return nullptr;
  std::unique_ptr<X11Desktop> desktop(new X11Desktop(std::make_unique<State>(display, window)));
  // Drops are the back end's: SDL's own handling would answer the same
  // messages and read the same lists.
  for (Uint32 type : {SDL_DROPFILE, SDL_DROPTEXT, SDL_DROPBEGIN, SDL_DROPCOMPLETE}) SDL_EventState(type, SDL_DISABLE);
  SDL_GetEventFilter(&desktop->previousFilter_, &desktop->previousData_);
  SDL_SetEventFilter(Filter, desktop.get());
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  WatchRootProperties(display);
  return desktop;
}

X11Desktop::X11Desktop(std::unique_ptr<State> state) : state_(std::move(state)) {}

X11Desktop::~X11Desktop() {
  SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
  SDL_SetEventFilter(previousFilter_, previousData_);
  XDestroyWindow(state_->display, state_->window);
  XFlush(state_->display);
}

// SDL hands every X event it reads over as an SDL_SYSWMEVENT as it pumps
// (on the program's thread), before it looks at the event itself; those
// of the protocols served here are answered at once, and none of them is
// kept in SDL's queue, but a change of the desktop's resources, kept so
// that a wait for events ends and looks at it.
int SDLCALL X11Desktop::Filter(void* self, SDL_Event* event) {
  auto* desktop = static_cast<X11Desktop*>(self);
  if (event->type == SDL_SYSWMEVENT) {
    const SDL_SysWMmsg* msg = event->syswm.msg;
    if (msg == nullptr || msg->subsystem != SDL_SYSWM_X11) return 0;
    State& state = *desktop->state_;
    if (state.ResourcesChange(msg->msg.x11.event)) {
      state.resourcesChanged = true;
      return 1;
    }
    state.Handle(msg->msg.x11.event);
    return 0;
  }
  return desktop->previousFilter_ != nullptr ? desktop->previousFilter_(desktop->previousData_, event) : 1;
}

void X11Desktop::SetClipboard(std::string utf8) {
  state_->clipboard.Claim([text = std::move(utf8)] { return text; });
}

std::string X11Desktop::Clipboard(size_t atMost) {
  return state_->Read(state_->clipboard, state_->atoms.clipboard, atMost);
}

void X11Desktop::SetPrimary(std::function<std::string()> render) {
  if (render)
    state_->primary.Claim(std::move(render));
  else
    state_->primary.Release();
}

DropSiteHandle X11Desktop::AcceptDrops(SDL_Window* window) { return DropSiteHandle(state_->drops.Accept(window).release()); }

void DropSiteEnd::operator()(DropSite* site) const { delete site; }

bool X11Desktop::TakeResourcesChanged() {
  const bool changed = state_->resourcesChanged;
  state_->resourcesChanged = false;
  return changed;
}

std::string X11Desktop::Primary(size_t atMost) {
  return state_->Read(state_->primary, state_->atoms.primary, atMost);
}

}  // namespace display::sdl::x11
