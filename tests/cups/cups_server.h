// A private print server for a test, through cups_server.sh: cupsd on a
// free port with a raw queue Q (the default destination) whose printer is a
// listener collecting what it receives.  Sets CUPS_SERVER while it runs.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "tests/fixtures/scratch_dir.h"

class CupsServer {
 public:
  // Whether a server can be started here: root, cupsd and lpadmin.
  static bool Available() {
    return ::geteuid() == 0 && ::access("/usr/sbin/cupsd", X_OK) == 0 && ::access("/usr/sbin/lpadmin", X_OK) == 0;
  }

  CupsServer() {
    // The backends run as lp and must reach the spool below.
    std::filesystem::permissions(dir_, std::filesystem::perms(0755));
    if (Script("start") != 0) return;
    std::string port = Read(dir_ / "port");
    while (!port.empty() && (port.back() == '\n' || port.back() == '\r')) port.pop_back();
    server_ = "127.0.0.1:" + port;
    setenv("CUPS_SERVER", server_.c_str(), 1);
  }
  ~CupsServer() {
    Stop();
    unsetenv("CUPS_SERVER");
  }
  CupsServer(const CupsServer&) = delete;
  CupsServer& operator=(const CupsServer&) = delete;

  bool running() const { return !server_.empty(); }
  const std::string& server() const { return server_; }
  std::string log() const { return Read(dir_ / "log" / "error_log") + Read(dir_ / "log" / "cupsd"); }
  void Stop() {
    if (!dir_.empty()) Script("stop");
  }

  // What the queue's printer has received once it holds `size` bytes, or
  // when 30 seconds have passed.
  std::string Received(size_t size) const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::string bytes;
    while (std::chrono::steady_clock::now() < until) {
      bytes = Read(dir_ / "received");
      if (bytes.size() >= size) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return bytes;
  }

 private:
  static std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  int Script(const std::string& command) const {
    const std::string line =
        "bash '" VEXLOR_SOURCE_DIR "/tests/cups/cups_server.sh' " + command + " '" + dir_.string() + "'";
    return std::system(line.c_str());
  }

  vexlor::testing::ScratchDir scratch_{"vexlor-cups"};
  const std::filesystem::path dir_ = scratch_.path();
  std::string server_;
};
