// Kernel calls in the developers' trace (common/trace.h): each Dos call
// goes through Traced, which writes its name, its arguments and its result
// when the kernel channel is on and else only hands the result back.
//
//   USHORT DosClose(HFILE hf) { return Traced("DosClose", CloseFile(hf), hf); }
#pragma once

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <type_traits>

#include "platform/common/trace.h"
#include "pm/types.h"

namespace vexlor::kernel {

// An argument as the trace shows it: a number in decimal, a pointer in
// hex, a name the program passes in quotes.
inline std::string TraceArg(const char* text) { return text != nullptr ? "\"" + std::string(text) + "\"" : "null"; }
inline std::string TraceArg(const unsigned char* text) { return TraceArg(reinterpret_cast<const char*>(text)); }
template <class T>
std::string TraceArg(T* pointer) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%lX", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(pointer)));
  return text;
}
template <class T, class = std::enable_if_t<std::is_arithmetic_v<T>>>
std::string TraceArg(T value) {
  return std::to_string(value);
}

void TraceCall(const char* name, std::initializer_list<std::string> args, const std::string& result);

// The line itself, kept out of the calls' way.  The arguments are numbers
// and pointers, taken by value so that a call with the channel off keeps
// them in registers.
template <class... Args>
[[gnu::cold, gnu::noinline]] void TraceCallOf(const char* name, USHORT rc, Args... args) {
  TraceCall(name, {TraceArg(args)...}, std::to_string(rc));
}

template <class... Args>
inline USHORT Traced(const char* name, USHORT rc, Args... args) {
  if (common::trace::On(common::trace::kKernel)) TraceCallOf(name, rc, args...);
  return rc;
}

}  // namespace vexlor::kernel
