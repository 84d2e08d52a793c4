/*
 * Joins a call's name, its already formatted arguments and its result into one line, such as
 * DosFreeSeg(15) -> 0, for the kernel channel.
 */
#include "platform/kernel/kernel_trace.h"

namespace vexlor::kernel {

void TraceCall(const char* name, std::initializer_list<std::string> args, const std::string& result) {
  std::string line = std::string(name) + "(";
  const char* separator = "";
  for (const std::string& arg : args) {
    line += separator + arg;
    separator = ", ";
  }
  common::trace::Write(common::trace::kKernel, line + ") -> " + result);
}

}  // namespace vexlor::kernel
