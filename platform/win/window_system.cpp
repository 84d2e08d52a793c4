/*
 * Holds the single WindowSystem, built on the first call of System(), and the lookups that lead
 * from window handles and class names to their records. It also supplies the clock that the timers
 * are measured by.
 */
#include "platform/win/window_system.h"

#include <chrono>

namespace win {

WindowSystem& System() {
  static WindowSystem system;
  return system;
}

bool Initialized() { return System().hab != NULLHANDLE; }

Window* FindWindow(HWND hwnd) { return System().windows.Find(hwnd); }

std::string ClassKey(PCSZ className) {
  auto value = reinterpret_cast<uintptr_t>(className);
  // A WC_ value is a number in a pointer's clothing, with 0xFFFF in the upper half of 32 bits, and
  // must not be read as a string: 0xFFFF0003 becomes "#3".
  if ((value & ~uintptr_t{0xFFFF}) == uintptr_t{0xFFFF0000}) {
    std::string key = std::to_string(value & 0xFFFF);
    key.insert(key.begin(), '#');
    return key;
  }
  return className ? std::string(className) : std::string();
}

const WindowClass* FindClass(PCSZ className) {
  auto& classes = System().classes;
  auto it = classes.find(ClassKey(className));
  return it == classes.end() ? nullptr : it->second.get();
}

uint64_t Now() {
  if (display::Display* d = display::CurrentDisplay()) return d->NowMs();
  using namespace std::chrono;
  return static_cast<uint64_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace win
