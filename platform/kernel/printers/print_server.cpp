#include "platform/kernel/printers/print_server.h"

#include <cups/cups.h>
#include <sys/socket.h>

#include "pm/dos.h"

namespace vexlor::kernel {

namespace {

constexpr int kListTimeoutMs = 500;  // for the connection and for each wait for an answer
constexpr int kJobTimeoutMs = 5000;
constexpr const char* kJobTitle = "Vexlor";

struct HttpClose {
  void operator()(http_t* http) const { httpClose(http); }
};
using Connection = std::unique_ptr<http_t, HttpClose>;

Connection Connect(int timeoutMs) {
  cupsSetServer(nullptr);  // read CUPS_SERVER and client.conf afresh
  return Connection(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                 timeoutMs, nullptr));
}

USHORT CodeOfStatus(ipp_status_t status, USHORT otherwise) {
  switch (status) {
    case IPP_STATUS_ERROR_NOT_FOUND:
      return ERROR_FILE_NOT_FOUND;
    case IPP_STATUS_ERROR_FORBIDDEN:
    case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
    case IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED:
      return ERROR_ACCESS_DENIED;
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
    case IPP_STATUS_ERROR_PRINTER_IS_DEACTIVATED:
      return ERROR_NOT_READY;
    default:
      return otherwise;
  }
}

class PrintJob : public OutputDevice {
 public:
  PrintJob(Connection http, std::string queue) : http_(std::move(http)), queue_(std::move(queue)) {}

  USHORT Send(const BYTE* data, size_t count) override {
    if (cupsWriteRequestData(http_.get(), reinterpret_cast<const char*>(data), count) != HTTP_STATUS_CONTINUE) {
      return ERROR_WRITE_FAULT;
    }
    return NO_ERROR;
  }

  USHORT Finish() override {
    const ipp_status_t status = cupsFinishDocument(http_.get(), queue_.c_str());
    http_.reset();
    return status <= IPP_STATUS_OK_CONFLICTING ? NO_ERROR : CodeOfStatus(status, ERROR_WRITE_FAULT);
  }

 private:
  Connection http_;
  std::string queue_;
};

}  // namespace

PrintServerDestinations QueryPrintServer() {
  PrintServerDestinations result;
  Connection http = Connect(kListTimeoutMs);
  if (!http) return result;
  // A server that takes the connection but never answers would otherwise
  // hold the Print dialog for good: every wait for its answer is cut short.
  httpSetTimeout(http.get(), kListTimeoutMs / 1000.0, nullptr, nullptr);
  cups_dest_t* dests = nullptr;
  const int count = cupsGetDests2(http.get(), &dests);
  for (int i = 0; i < count; ++i) {
    std::string name = dests[i].name;
    if (dests[i].instance != nullptr) name += std::string("/") + dests[i].instance;
    if (dests[i].is_default) result.defaultName = name;
    result.names.push_back(std::move(name));
  }
  cupsFreeDests(count, dests);
  return result;
}

std::string QueueOfDestination(const std::string& destination) {
  return destination.substr(0, destination.find('/'));
}

USHORT OpenPrintJob(const std::string& queue, std::unique_ptr<OutputDevice>& out) {
  Connection http = Connect(kJobTimeoutMs);
  if (!http) return ERROR_NOT_READY;
  const int job = cupsCreateJob(http.get(), queue.c_str(), kJobTitle, 0, nullptr);
  if (job == 0) {
    // libcups reports a destination it cannot find as an internal error.
    if (cupsLastError() == IPP_STATUS_ERROR_INTERNAL) return ERROR_FILE_NOT_FOUND;
    return CodeOfStatus(cupsLastError(), ERROR_OPEN_FAILED);
  }
  if (cupsStartDocument(http.get(), queue.c_str(), job, kJobTitle, CUPS_FORMAT_RAW, 1) != HTTP_STATUS_CONTINUE) {
    const USHORT rc = CodeOfStatus(cupsLastError(), ERROR_OPEN_FAILED);
    cupsCancelJob2(http.get(), queue.c_str(), job, 0);
    return rc;
  }
  out = std::make_unique<PrintJob>(std::move(http), queue);
  return NO_ERROR;
}

}  // namespace vexlor::kernel
