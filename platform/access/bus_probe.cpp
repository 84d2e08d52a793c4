#include "platform/access/bus_probe.h"

#include <dbus/dbus.h>
#include <dlfcn.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace a11y {

namespace {

constexpr char kBusLauncher[] = "org.a11y.Bus";

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// The session bus's address, without libdbus's autolaunch (which would
// start a bus of its own): the environment's, or the user's bus socket.
std::string SessionBusAddress() {
  if (Set("DBUS_SESSION_BUS_ADDRESS")) return std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (!Set("XDG_RUNTIME_DIR")) return {};
  const std::string socket = std::string(std::getenv("XDG_RUNTIME_DIR")) + "/bus";
  struct stat st{};
  if (stat(socket.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode)) return {};
  return "unix:path=" + socket;
}

// The calls of libdbus the question needs, loaded for it (dlopen): linking
// libdbus would load it at every start.
struct DbusLibrary {
  decltype(&::dbus_error_init) errorInit;
  decltype(&::dbus_error_free) errorFree;
  decltype(&::dbus_connection_open_private) openPrivate;
  decltype(&::dbus_connection_set_exit_on_disconnect) setExitOnDisconnect;
  decltype(&::dbus_bus_register) busRegister;
  decltype(&::dbus_bus_name_has_owner) nameHasOwner;
  decltype(&::dbus_connection_close) close;
  decltype(&::dbus_connection_unref) unref;
};

template <class Call>
bool Find(void* library, const char* name, Call& call) {
  call = reinterpret_cast<Call>(dlsym(library, name));
  return call != nullptr;
}

bool LoadDbus(DbusLibrary& dbus) {
  // Kept loaded: SDL and the module load it again, and it does not unload.
  void* library = dlopen("libdbus-1.so.3", RTLD_NOW | RTLD_LOCAL);
  return library && Find(library, "dbus_error_init", dbus.errorInit) && Find(library, "dbus_error_free", dbus.errorFree) &&
         Find(library, "dbus_connection_open_private", dbus.openPrivate) &&
         Find(library, "dbus_connection_set_exit_on_disconnect", dbus.setExitOnDisconnect) &&
         Find(library, "dbus_bus_register", dbus.busRegister) &&
         Find(library, "dbus_bus_name_has_owner", dbus.nameHasOwner) &&
         Find(library, "dbus_connection_close", dbus.close) && Find(library, "dbus_connection_unref", dbus.unref);
}

bool LauncherRuns(const std::string& address) {
  DbusLibrary dbus{};
  if (!LoadDbus(dbus)) return false;
  DBusError error;
  dbus.errorInit(&error);
  DBusConnection* bus = dbus.openPrivate(address.c_str(), &error);
  bool runs = false;
  if (bus) {
    dbus.setExitOnDisconnect(bus, FALSE);
    if (dbus.busRegister(bus, &error)) runs = dbus.nameHasOwner(bus, kBusLauncher, &error);
    dbus.close(bus);
    dbus.unref(bus);
  }
  dbus.errorFree(&error);
  return runs;
}

}  // namespace

bool AccessibilityBusRuns() {
  if (const char* off = std::getenv("NO_AT_BRIDGE"); off && std::strcmp(off, "1") == 0) return false;
  if (Set("AT_SPI_BUS_ADDRESS")) return true;
  const std::string session = SessionBusAddress();
  return !session.empty() && LauncherRuns(session);
}

}  // namespace a11y
