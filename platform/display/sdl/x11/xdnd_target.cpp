/*
 * Announces SDL windows as XDND drop targets and plays the target's half of the exchange. A
 * DropSite filters the ClientMessages of one window and passes them to its XdndTarget, which keeps
 * the current drag in source_ and acceptable_. An enter sets both and a position is answered from
 * them. A drop clears the source, reads the list and pushes one SDL event per local file before
 * the source is told that the drop is finished.
 */
#include "platform/display/sdl/x11/xdnd_target.h"

#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>
#include <unistd.h>

#include <array>
#include <string>
#include <vector>

#include "platform/display/sdl/x11/selection_reader.h"
#include "platform/display/sdl/x11/uri_list.h"

// Xlib's event filters (its input methods' own interface, exported by
// libX11): XFilterEvent, which SDL calls on each event before anything
// else, hands an event to the filter registered for its window and type,
// and the event goes no further when the filter says so.
extern "C" {
void _XRegisterFilterByType(::Display* display, ::Window window, int startType, int endType,
                            Bool (*filter)(::Display*, ::Window, XEvent*, XPointer), XPointer clientData);
void _XUnregisterFilter(::Display* display, ::Window window, Bool (*filter)(::Display*, ::Window, XEvent*, XPointer),
                        XPointer clientData);
}

namespace display::sdl::x11 {

namespace {

constexpr long kVersion = 5;
// The most of a list that is read: some thousand long names.
constexpr size_t kListAtMost = size_t{1} << 20;

std::string HostName() {
  char name[256] = "";
  // The array starts zeroed and its last byte is not offered, so a name cut short still ends in a
  // zero.
  if (gethostname(name, sizeof name - 1) != 0) return {};
  return name;
}

}  // namespace

XdndTarget::XdndTarget(::Display* display, ::Window window, const SelectionAtoms& atoms)
    : display_(display), window_(window), atoms_(atoms) {}

std::unique_ptr<DropSite> XdndTarget::Accept(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo compares this version with its own, so it has to be filled in before the
  // call.
  SDL_VERSION(&info.version);
  // A window of another X connection is refused as well, because the property, the filter and the
  // replies all go through display_.
  if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 ||
      info.info.x11.display != display_)
    return nullptr;
  return std::make_unique<DropSite>(*this, display_, info.info.x11.window, SDL_GetWindowID(window));
}

DropSite::DropSite(XdndTarget& target, ::Display* display, ::Window window, Uint32 sdlWindowId)
    : target_(target), display_(display), window_(window), sdlWindowId_(sdlWindowId) {
  const Atom version = kVersion;
  // Xlib takes format 32 data as an array of longs, even where a long has 64 bits; Atom has that
  // size, a uint32_t would not.
  XChangeProperty(display_, window_, target_.atoms_.xdndAware, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&version), 1);
  // Xlib keeps this bare pointer as the filter's client data, so the site must stay at its address
  // until the destructor runs, and the target must outlive it.
  _XRegisterFilterByType(display_, window_, ClientMessage, ClientMessage, Filter, reinterpret_cast<XPointer>(this));
}

DropSite::~DropSite() {
  // Xlib finds the entry by window, function and client data, so all three must equal those
  // registered.
  _XUnregisterFilter(display_, window_, Filter, reinterpret_cast<XPointer>(this));
}

Bool DropSite::Filter(::Display*, ::Window, XEvent* event, XPointer site) {
  auto* self = reinterpret_cast<DropSite*>(site);
  // True ends the event's journey here; with False it goes on to SDL.
  return self->target_.Handle(event->xclient, self->sdlWindowId_) ? True : False;
}

bool XdndTarget::OffersUriList(const XClientMessageEvent& enter) {
  const ::Window source = static_cast<::Window>(enter.data.l[0]);
  std::vector<Atom> types;
  if ((enter.data.l[1] & 1) != 0) {  // more than three: the source's XdndTypeList
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // The length counts 32-bit units, so at most 1024 types are read.
    if (XGetWindowProperty(display_, source, atoms_.xdndTypeList, 0, 1024, False, XA_ATOM, &type, &format, &count,
                           &after, &data) == Success &&
        data != nullptr && format == 32) {
      const auto* atoms = reinterpret_cast<const unsigned long*>(data);  // 32-bit items as longs
      types.assign(atoms, atoms + count);
    }
    // A property of another format also comes back in a buffer, hence the release outside the
    // check.
    if (data != nullptr) XFree(data);
  } else {
    for (int i = 2; i <= 4; ++i) types.push_back(static_cast<Atom>(enter.data.l[i]));
  }
  for (Atom t : types)
    if (t == atoms_.uriList) return true;
  return false;
}

bool XdndTarget::Handle(const XClientMessageEvent& m, Uint32 sdlWindowId) {
  if (m.format != 32) return false;
  const ::Window source = static_cast<::Window>(m.data.l[0]);
  if (m.message_type == atoms_.xdndEnter) {
    source_ = source;
    // The top byte of l[1] is the source's protocol version and bit 0 announces a longer type
    // list: 0x05000001 gives version 5 and makes OffersUriList read the property.
    acceptable_ = (m.data.l[1] >> 24) >= 1 && OffersUriList(m);
  } else if (m.message_type == atoms_.xdndPosition) {
    if (source != source_) return true;  // no enter came first
    // No rectangle: every move is reported.
    const long action = acceptable_ ? static_cast<long>(atoms_.xdndActionCopy) : None;
    Tell(source, atoms_.xdndStatus, {static_cast<long>(m.window), acceptable_ ? 1 : 0, 0, 0, action});
  } else if (m.message_type == atoms_.xdndLeave) {
    // A leave from some other source must not end the present drag. acceptable_ may keep its old
    // value, since it counts only together with a matching source.
    if (source == source_) source_ = 0;
  } else if (m.message_type == atoms_.xdndDrop) {
    Drop(m, sdlWindowId);
  } else {
    return false;
  }
  return true;
}

void XdndTarget::Drop(const XClientMessageEvent& m, Uint32 sdlWindowId) {
  const ::Window source = static_cast<::Window>(m.data.l[0]);
  const bool expected = source == source_ && acceptable_;
  // Cleared before either outcome, so a repeated drop from this source needs a new enter to be
  // accepted.
  source_ = 0;
  if (!expected) {
    // A refused drop is answered too, since the source waits for XdndFinished.
    Finish(source, m.window, false);
    return;
  }
  const Time time = static_cast<Time>(m.data.l[2]);
  const std::string list = ReadSelectionTarget(display_, window_, atoms_.xdndSelection, atoms_.xdndSelection,
                                               atoms_.uriList, time, atoms_, kListAtMost);
  const std::vector<std::string> files = LocalFilesOf(list, HostName());
  for (const std::string& file : files) {
    SDL_Event event{};
    event.type = SDL_DROPFILE;
    event.drop.windowID = sdlWindowId;
    // The string passes to whoever takes the event from the queue; when the push does not return 1
    // nothing was queued, and the copy is freed here.
    event.drop.file = SDL_strdup(file.c_str());
    if (SDL_PushEvent(&event) != 1) SDL_free(event.drop.file);
  }
  Finish(source, m.window, !files.empty());
}

void XdndTarget::Finish(::Window source, ::Window target, bool taken) {
  const long action = taken ? static_cast<long>(atoms_.xdndActionCopy) : None;
  Tell(source, atoms_.xdndFinished, {static_cast<long>(target), taken ? 1 : 0, action, 0, 0});
}

void XdndTarget::Tell(::Window source, Atom type, const std::array<long, 5>& data) {
  XEvent message{};
  message.xclient.type = ClientMessage;
  message.xclient.display = display_;
  message.xclient.window = source;
  message.xclient.message_type = type;
  message.xclient.format = 32;
  for (size_t i = 0; i < data.size(); ++i) message.xclient.data.l[i] = data[i];
  XSendEvent(display_, source, False, NoEventMask, &message);
  // Without the flush the reply could stay in Xlib's output buffer while the source waits for it.
  XFlush(display_);
}

}  // namespace display::sdl::x11
