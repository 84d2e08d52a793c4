// The print server (CUPS): its destinations and raw print jobs.
//
// The server is the one libcups names (CUPS_SERVER, client.conf, the local
// socket), looked up afresh at each call.  Connections are made with a short
// timeout, so a machine without a running server answers at once: no
// destinations, and opening a job fails with ERROR_NOT_READY.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/kernel/devices/devices.h"

namespace vexlor::kernel {

struct PrintServerDestinations {
  std::vector<std::string> names;  // as `lpstat -e` names them: "queue" or "queue/instance"
  std::string defaultName;         // empty when there is none
};

// The destinations the server reports now; empty when no server answers.
// A server that takes the connection but does not answer gives up after a
// few short waits (seconds at most).
PrintServerDestinations QueryPrintServer();

// The queue a destination name prints to (an instance prints to its queue).
std::string QueueOfDestination(const std::string& destination);

// Opens a raw job (format application/vnd.cups-raw) on the queue; the job
// is complete when the device is finished.
USHORT OpenPrintJob(const std::string& queue, std::unique_ptr<OutputDevice>& out);

}  // namespace vexlor::kernel
