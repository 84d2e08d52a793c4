#include "platform/display/sdl/x11/selection_reader.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <optional>

#include "platform/display/sdl/x11/event_wait.h"

namespace display::sdl::x11 {

namespace {

// How long an owner may take to answer, and to give each INCR piece.
constexpr int kAnswerMs = 2000;

struct Answer {
  Atom type = None;
  std::string bytes;  // those kept
  size_t size = 0;    // the property's, in bytes
};

// Reads and deletes the property (the deletion asks an INCR owner for its
// next piece); up to `atMost` bytes are kept.
std::optional<Answer> TakeProperty(::Display* display, ::Window window, Atom property, size_t atMost) {
  Answer answer;
  long offset = 0;  // in 32-bit units, as the protocol counts
  for (;;) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const long want = static_cast<long>(std::min<size_t>(atMost - std::min(atMost, answer.bytes.size()), 1 << 20) / 4 + 1);
    if (XGetWindowProperty(display, window, property, offset, want, False, AnyPropertyType, &type, &format, &count,
                           &after, &data) != Success) {
      if (data != nullptr) XFree(data);
      return std::nullopt;
    }
    answer.type = type;
    const size_t unit = format == 32 ? sizeof(long) : static_cast<size_t>(format / 8);
    if (data != nullptr) {
      if (type != None) answer.bytes.append(reinterpret_cast<const char*>(data), count * unit);
      XFree(data);
    }
    const size_t wireBytes = count * (format == 32 ? 4 : unit);
    if (offset == 0) answer.size = wireBytes + after;
    offset += static_cast<long>(wireBytes / 4);
    if (after == 0 || answer.bytes.size() >= atMost || type == None) break;
  }
  XDeleteProperty(display, window, property);
  XFlush(display);
  if (answer.bytes.size() > atMost) answer.bytes.resize(atMost);
  return answer;
}

std::optional<XEvent> WaitForAnswer(::Display* display, ::Window window, Atom selection) {
  return WaitForEvent(
      display,
      [&](const XEvent& e) {
        return e.type == SelectionNotify && e.xselection.requestor == window && e.xselection.selection == selection;
      },
      kAnswerMs);
}

// The pieces of an INCR answer, each announced by a new value of the
// property, until the empty one; up to `atMost` bytes are kept.  The rest
// is taken and dropped, so that the owner ends its transfer and answers
// the next request.
std::string TakePieces(::Display* display, ::Window window, Atom property, size_t atMost) {
  std::string text;
  for (;;) {
    const auto piece = WaitForEvent(
        display,
        [&](const XEvent& e) {
          return e.type == PropertyNotify && e.xproperty.window == window && e.xproperty.atom == property &&
                 e.xproperty.state == PropertyNewValue;
        },
        kAnswerMs);
    if (!piece) break;  // the owner gave up
    const auto taken = TakeProperty(display, window, property, atMost - text.size());
    if (!taken) break;
    // A property already taken: the change that announced the transfer
    // itself, reported before its answer.
    if (taken->type == None) continue;
    if (taken->bytes.empty() && taken->size == 0) break;  // the empty piece ends it
    text += taken->bytes;
  }
  return text;
}

std::optional<std::string> Convert(::Display* display, ::Window window, Atom property, Atom selection, Atom target,
                                   Time time, const SelectionAtoms& atoms, size_t atMost, Atom* type) {
  XDeleteProperty(display, window, property);
  XConvertSelection(display, selection, target, property, window, time);
  const auto answered = WaitForAnswer(display, window, selection);
  if (!answered || answered->xselection.property == None) return std::nullopt;
  auto taken = TakeProperty(display, window, answered->xselection.property, atMost);
  if (!taken) return std::nullopt;
  if (taken->type == atoms.incr) {
    *type = target;
    return TakePieces(display, window, property, atMost);
  }
  *type = taken->type;
  return std::move(taken->bytes);
}

// Latin-1 in UTF-8.
std::string Utf8Of(const std::string& latin1) {
  std::string out;
  out.reserve(latin1.size());
  for (unsigned char c : latin1) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

}  // namespace

std::string ReadSelectionTarget(::Display* display, ::Window window, Atom property, Atom selection, Atom target,
                                Time time, const SelectionAtoms& atoms, size_t atMost) {
  if (XGetSelectionOwner(display, selection) == None) return {};
  Atom type = None;
  return Convert(display, window, property, selection, target, time, atoms, atMost, &type).value_or(std::string());
}

std::string ReadSelection(::Display* display, ::Window window, Atom property, Atom selection,
                          const SelectionAtoms& atoms, size_t atMost) {
  if (XGetSelectionOwner(display, selection) == None) return {};
  Atom type = None;
  if (auto text = Convert(display, window, property, selection, atoms.utf8String, CurrentTime, atoms, atMost, &type))
    return std::move(*text);
  auto latin1 = Convert(display, window, property, selection, atoms.string, CurrentTime, atoms, atMost, &type);
  if (!latin1) return {};
  std::string text = Utf8Of(*latin1);
  if (text.size() > atMost) text.resize(atMost);
  return text;
}

}  // namespace display::sdl::x11
