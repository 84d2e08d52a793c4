#include "platform/access/bus_probe.h"

#include <dbus/dbus.h>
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

bool LauncherRuns(const std::string& address) {
  DBusError error;
  dbus_error_init(&error);
  DBusConnection* bus = dbus_connection_open_private(address.c_str(), &error);
  bool runs = false;
  if (bus) {
    dbus_connection_set_exit_on_disconnect(bus, FALSE);
    if (dbus_bus_register(bus, &error)) runs = dbus_bus_name_has_owner(bus, kBusLauncher, &error);
    dbus_connection_close(bus);
    dbus_connection_unref(bus);
  }
  dbus_error_free(&error);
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
