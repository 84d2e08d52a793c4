// A print server for tests that never answers.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <string>

#include "platform/kernel/host_fd.h"

namespace vexlor::kernel::testing {

// A server that takes connections (the host completes them in the listen
// backlog) and never says a word.
class SilentServer {
 public:
  SilentServer() : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (!fd_.valid() || ::bind(fd_.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd_.get(), 16) != 0 ||
        ::getsockname(fd_.get(), reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      return;
    }
    name_ = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  }
  const std::string& name() const { return name_; }

 private:
  HostFd fd_;
  std::string name_;
};

}  // namespace vexlor::kernel::testing
