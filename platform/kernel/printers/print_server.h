// The print server (CUPS): its destinations and raw print jobs.
//
// The server is the one libcups names (CUPS_SERVER, client.conf, the local
// socket), looked up afresh at each call.  Connections are made with a short
// timeout, so a machine without a running server answers at once: no
// destinations, and opening a job fails with ERROR_NOT_READY.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kernel/devices/devices.h"

namespace vexlor::kernel {

// The device names of the print server's queues: "cups:" and the queue's
// name as the server gives it, whatever it holds (":", "\", "/").
inline constexpr std::string_view kPrintServerPrefix = "cups:";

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
// is complete when the device is finished.  A job that received nothing,
// or whose sending or finishing failed, is cancelled, so no job stays
// behind.  Every wait for the server is cut into slices that call the wait
// hook (host_wait.h): ERROR_INTERRUPT when it stops the job,
// ERROR_SEM_TIMEOUT when the server stays silent for ten seconds.
USHORT OpenPrintJob(const std::string& queue, std::unique_ptr<OutputDevice>& out);

}  // namespace vexlor::kernel
