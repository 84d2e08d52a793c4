/*
 * Serves a selection's text to other X clients on request. Claim takes ownership and stores the
 * source; Handle then routes events, passing a request to Answer, which converts the target and
 * sends the reply, and dropping the source and rendered text when the selection is lost. Text too
 * large for one property change becomes a Transfer, which Continue advances at each deletion by
 * the requestor. A Transfer shares ownership of its text, so it can go on after a new claim or a
 * loss.
 */
#include "platform/display/sdl/x11/selection_owner.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <chrono>

#include "platform/display/sdl/x11/event_wait.h"

namespace display::sdl::x11 {

namespace {

using Clock = std::chrono::steady_clock;

// A requestor that has taken no INCR piece for this long has given up.
constexpr auto kTransferGivenUp = std::chrono::seconds(30);

// The data one request may carry without the BIG-REQUESTS extension, less
// the request's own header.
size_t PieceSize(::Display* display) {
  constexpr size_t kHeaderBytes = 24;
  constexpr size_t kSmallest = 4096;
  // XMaxRequestSize counts four-byte units: 65535 units are 262140 bytes, leaving 262116 after the
  // header. The comparison below keeps the unsigned subtraction from wrapping.
  const size_t request = static_cast<size_t>(XMaxRequestSize(display)) * 4;
  return std::max(request > kHeaderBytes ? request - kHeaderBytes : 0, kSmallest);
}

const unsigned char* Bytes(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); }

}  // namespace

std::string Latin1Of(const std::string& utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    int length = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    // The length is checked before the continuation bytes are read, so a sequence cut off at the
    // end of the text takes the invalid path.
    bool valid = length > 0 && i + length <= utf8.size();
    for (int k = 1; valid && k < length; ++k) valid = (static_cast<unsigned char>(utf8[i + k]) & 0xC0) == 0x80;
    if (!valid) {  // not UTF-8: the byte as it is
      out.push_back(static_cast<char>(c));
      // Only one byte is skipped, so decoding can pick up again at the very next one.
      ++i;
      continue;
    }
    // The mask strips the length bits of the lead byte. For C3 A9 the length is 2 and the mask
    // 0x1F, giving 3; the next byte adds 0x29, so the code is (3 << 6) | 0x29 = 0xE9.
    uint32_t code = length == 1 ? c : c & (0xFF >> (length + 1));
    for (int k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    out.push_back(code <= 0xFF ? static_cast<char>(code) : '?');
    i += length;
  }
  return out;
}

// An INCR transfer under way: the rest of `data` goes to the requestor's
// property, a piece each time the requestor deletes it, then an empty
// piece to end.
struct SelectionOwner::Transfer {
  ::Window requestor;
  Atom property;
  Atom type;
  std::shared_ptr<const std::string> data;
  size_t sent = 0;
  bool ended = false;  // the empty piece is out
  // When the last piece (or the INCR announcement) went out; Answer measures the requestor's
  // silence from here.
  Clock::time_point last;
};

// `atoms` is kept by reference and must outlive this object.
SelectionOwner::SelectionOwner(::Display* display, ::Window window, Atom selection, const SelectionAtoms& atoms)
    : display_(display), window_(window), selection_(selection), atoms_(atoms), piece_(PieceSize(display)) {}

// Defined here because destroying the transfers needs the complete Transfer type.
SelectionOwner::~SelectionOwner() = default;

bool SelectionOwner::Claim(Source source) {
  // A real server time, not CurrentTime, is what lets Answer turn down requests made before this
  // claim. Getting it can block for up to a second.
  claimed_ = ServerTime(display_, window_);
  utf8_.reset();
  latin1_.reset();
  XSetSelectionOwner(display_, selection_, window_, claimed_);
  // XSetSelectionOwner reports no outcome, so the owner is read back.
  if (XGetSelectionOwner(display_, selection_) != window_) {
    source_ = nullptr;
    return false;
  }
  source_ = std::move(source);
  return true;
}

void SelectionOwner::Release() {
  if (!Owns()) return;
  // Another client may have taken the selection while its SelectionClear is still queued here, so
  // the server is asked first.
  if (XGetSelectionOwner(display_, selection_) == window_) XSetSelectionOwner(display_, selection_, None, claimed_);
  source_ = nullptr;
  utf8_.reset();
  latin1_.reset();
}

// The source runs at the first need and its text is cached; Latin-1 is derived from that cached
// text, so both forms agree.
std::shared_ptr<const std::string> SelectionOwner::Rendered(bool latin1) {
  if (!utf8_) utf8_ = std::make_shared<const std::string>(source_ ? source_() : std::string());
  if (!latin1) return utf8_;
  if (!latin1_) latin1_ = std::make_shared<const std::string>(Latin1Of(*utf8_));
  return latin1_;
}

std::string SelectionOwner::Text() { return Owns() ? *Rendered(false) : std::string(); }

bool SelectionOwner::Handle(const XEvent& event) {
  switch (event.type) {
    case SelectionRequest:
      if (event.xselectionrequest.owner != window_ || event.xselectionrequest.selection != selection_) return false;
      Answer(event.xselectionrequest);
      return true;
    case SelectionClear:
      if (event.xselectionclear.window != window_ || event.xselectionclear.selection != selection_) return false;
      source_ = nullptr;
      utf8_.reset();
      latin1_.reset();
      return true;
    case PropertyNotify:
      // Writing a piece also raises a PropertyNotify, with the state PropertyNewValue; only
      // deletions ask for more.
      if (event.xproperty.state != PropertyDelete) return false;
      for (const auto& t : transfers_)
        if (t->requestor == event.xproperty.window && t->property == event.xproperty.atom) {
          // Continue may erase from transfers_, so the loop must be left right after it.
          Continue(event.xproperty);
          return true;
        }
      return false;
    default:
      return false;
  }
}

void SelectionOwner::Answer(const XSelectionRequestEvent& request) {
  // Transfers whose requestor went quiet end here.
  const auto now = Clock::now();
  // Collected first, because Forget erases from the vector being walked.
  std::vector<::Window> quiet;
  for (const auto& t : transfers_)
    if (now - t->last > kTransferGivenUp) quiet.push_back(t->requestor);
  for (::Window w : quiet) Forget(w);

  // An old client names no property: the target is the property.
  const Atom property = request.property != None ? request.property : request.target;
  // A request stamped before the claim was meant for an earlier owner. CurrentTime on either side
  // leaves nothing to compare, so it passes.
  const bool inTime = request.time == CurrentTime || claimed_ == CurrentTime || request.time >= claimed_;
  bool done = false;
  if (Owns() && inTime) {
    done = request.target == atoms_.multiple ? ConvertMultiple(request.requestor, property)
                                             : Convert(request.requestor, request.target, property);
  }
  XEvent reply{};
  reply.xselection.type = SelectionNotify;
  reply.xselection.display = display_;
  reply.xselection.requestor = request.requestor;
  reply.xselection.selection = request.selection;
  reply.xselection.target = request.target;
  // None tells the requestor it was refused; a reply goes out either way, so it is not left
  // waiting.
  reply.xselection.property = done ? property : None;
  reply.xselection.time = request.time;
  XSendEvent(display_, request.requestor, False, NoEventMask, &reply);
  XFlush(display_);
}

bool SelectionOwner::Convert(::Window requestor, Atom target, Atom property) {
  if (target == atoms_.targets) {
    const Atom offered[] = {atoms_.targets,       atoms_.timestamp, atoms_.multiple, atoms_.utf8String,
                            atoms_.textPlainUtf8, atoms_.string,    atoms_.text,     atoms_.textPlain};
    XChangeProperty(display_, requestor, property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(offered), std::size(offered));
    return true;
  }
  if (target == atoms_.timestamp) {
    const long time = static_cast<long>(claimed_);  // Xlib takes 32-bit items as longs
    XChangeProperty(display_, requestor, property, XA_INTEGER, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&time), 1);
    return true;
  }
  const bool utf8 = target == atoms_.utf8String || target == atoms_.textPlainUtf8;
  const bool latin1 = target == atoms_.string || target == atoms_.text || target == atoms_.textPlain;
  if (!utf8 && !latin1) return false;
  auto data = Rendered(latin1);
  // Empty text counts as a refusal, not as an empty property.
  if (data->empty()) return false;
  // TEXT is answered with the type STRING, while the other text targets come back under their own
  // name.
  return Put(requestor, property, utf8 ? target : (target == atoms_.textPlain ? target : atoms_.string),
             std::move(data));
}

bool SelectionOwner::ConvertMultiple(::Window requestor, Atom property) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display_, requestor, property, 0, 4096, False, AnyPropertyType, &type, &format, &count,
                         &after, &data) != Success ||
      data == nullptr || format != 32) {
    if (data != nullptr) XFree(data);
    return false;
  }
  // Xlib returns format 32 items as longs, the width of an Atom, so they can be copied directly.
  std::vector<Atom> pairs(reinterpret_cast<const Atom*>(data), reinterpret_cast<const Atom*>(data) + count);
  XFree(data);
  // The list holds target and property in turn. With text to give, {UTF8_STRING, P1, MULTIPLE, P2}
  // becomes {UTF8_STRING, P1, MULTIPLE, None}, and writing it back tells the requestor which
  // conversions failed.
  for (size_t i = 0; i + 1 < pairs.size(); i += 2)
    if (pairs[i] == atoms_.multiple || !Convert(requestor, pairs[i], pairs[i + 1])) pairs[i + 1] = None;
  XChangeProperty(display_, requestor, property, type, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(pairs.data()), static_cast<int>(pairs.size()));
  return true;
}

bool SelectionOwner::Put(::Window requestor, Atom property, Atom type, std::shared_ptr<const std::string> data) {
  if (data->size() <= piece_) {
    XChangeProperty(display_, requestor, property, type, 8, PropModeReplace, Bytes(*data),
                    static_cast<int>(data->size()));
    return true;
  }
  // INCR: the property says how much will come, and each time the
  // requestor deletes it a piece follows.  The requestor's property changes
  // are asked for on this connection, so a window whose events it already
  // takes (the root, SDL's own windows, named by a request made up to that
  // end) is refused, lest its events be changed.
  const bool transferring = std::any_of(transfers_.begin(), transfers_.end(),
                                        [&](const auto& t) { return t->requestor == requestor; });
  XWindowAttributes attributes{};
  // A window already in a transfer has PropertyChangeMask selected by this very code, so testing
  // its mask would refuse a second property.
  if (!transferring &&
      (!XGetWindowAttributes(display_, requestor, &attributes) || attributes.your_event_mask != NoEventMask))
    return false;
  // Selected before the property is written, so that its first deletion cannot be missed.
  XSelectInput(display_, requestor, PropertyChangeMask);
  const long size = static_cast<long>(data->size());
  XChangeProperty(display_, requestor, property, atoms_.incr, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&size), 1);
  transfers_.push_back(std::make_unique<Transfer>(Transfer{requestor, property, type, std::move(data), 0, false,
                                                           Clock::now()}));
  return true;
}

void SelectionOwner::Continue(const XPropertyEvent& deleted) {
  auto it = std::find_if(transfers_.begin(), transfers_.end(), [&](const auto& t) {
    return t->requestor == deleted.window && t->property == deleted.atom;
  });
  // Dereferenced without a check: Handle calls this only after finding a matching transfer.
  Transfer& t = **it;
  if (t.ended) {  // the empty piece was taken: done
    // Copied out because the erase destroys the transfer `t` refers to. The event mask is cleared
    // only once no other transfer to that window remains.
    const ::Window requestor = t.requestor;
    transfers_.erase(it);
    if (std::none_of(transfers_.begin(), transfers_.end(), [&](const auto& o) { return o->requestor == requestor; }))
      XSelectInput(display_, requestor, NoEventMask);
    return;
  }
  // With pieces of 262116 bytes, a text of 300000 goes out as 262116, 37884 and then 0 bytes. The
  // empty piece sets `ended`, and its deletion removes the transfer.
  const size_t length = std::min(piece_, t.data->size() - t.sent);
  XChangeProperty(display_, t.requestor, t.property, t.type, 8, PropModeReplace, Bytes(*t.data) + t.sent,
                  static_cast<int>(length));
  t.sent += length;
  t.ended = length == 0;
  t.last = Clock::now();
  XFlush(display_);
}

void SelectionOwner::Forget(::Window requestor) {
  std::erase_if(transfers_, [&](const auto& t) { return t->requestor == requestor; });
  // All transfers of the window are gone by now, so the mask can be cleared without the check
  // Continue makes.
  XSelectInput(display_, requestor, NoEventMask);
}

}  // namespace display::sdl::x11
