#include "platform/kernel/printers/cups_library.h"

#include <dlfcn.h>

namespace vexlor::kernel {

namespace {

// Each call by its name; false when one is missing.
template <typename F>
bool Find(void* handle, const char* name, F& out) {
  out = reinterpret_cast<F>(dlsym(handle, name));
  return out != nullptr;
}

#define VEXLOR_CUPS_CALL(name) Find(handle, #name, calls.name)

bool FindCalls(void* handle, CupsLibrary& calls) {
  return VEXLOR_CUPS_CALL(cupsCancelJob2) && VEXLOR_CUPS_CALL(cupsDoRequest) && VEXLOR_CUPS_CALL(cupsEncryption) &&
         VEXLOR_CUPS_CALL(cupsFinishDocument) && VEXLOR_CUPS_CALL(cupsFreeDests) &&
         VEXLOR_CUPS_CALL(cupsGetDests2) && VEXLOR_CUPS_CALL(cupsLastError) && VEXLOR_CUPS_CALL(cupsServer) &&
         VEXLOR_CUPS_CALL(cupsSetServer) && VEXLOR_CUPS_CALL(cupsStartDocument) && VEXLOR_CUPS_CALL(cupsUser) &&
         VEXLOR_CUPS_CALL(cupsWriteRequestData) && VEXLOR_CUPS_CALL(httpAssembleURIf) &&
         VEXLOR_CUPS_CALL(httpClose) && VEXLOR_CUPS_CALL(httpConnect2) && VEXLOR_CUPS_CALL(httpSetTimeout) &&
         VEXLOR_CUPS_CALL(ippAddString) && VEXLOR_CUPS_CALL(ippDelete) && VEXLOR_CUPS_CALL(ippFindAttribute) &&
         VEXLOR_CUPS_CALL(ippGetInteger) && VEXLOR_CUPS_CALL(ippNewRequest) && VEXLOR_CUPS_CALL(ippPort);
}

#undef VEXLOR_CUPS_CALL

// The library and its calls, loaded once.  It stays loaded until the
// process ends, as a linked library would: libcups keeps state of its own
// (the server's name, per-thread data, what it allocated for them) for the
// life of the process, which unloading it at exit would tear away.
class LoadedCups {
 public:
  LoadedCups() {
    void* handle = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    found_ = handle != nullptr && FindCalls(handle, calls_);
  }
  const CupsLibrary* Calls() const { return found_ ? &calls_ : nullptr; }

 private:
  CupsLibrary calls_{};
  bool found_ = false;
};

}  // namespace

const CupsLibrary* Cups() {
  static const LoadedCups loaded;
  return loaded.Calls();
}

}  // namespace vexlor::kernel
