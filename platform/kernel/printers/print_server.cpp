#include "platform/kernel/printers/print_server.h"

#include <sys/socket.h>

#include <chrono>

#include "platform/kernel/devices/devices.h"
#include "platform/kernel/printers/cups_library.h"
#include "pm/dos.h"

namespace vexlor::kernel {

namespace {

constexpr int kListTimeoutMs = 500;  // for the connection, and for the answers all told
constexpr auto kListAnswerLimit = std::chrono::milliseconds(kListTimeoutMs);
constexpr int kJobConnectTimeoutMs = 3000;
constexpr auto kJobAnswerLimit = std::chrono::seconds(10);  // each wait of a job for the server
constexpr const char* kJobTitle = "Vexlor";

struct HttpClose {
  void operator()(http_t* http) const { Cups()->httpClose(http); }
};
using Connection = std::unique_ptr<http_t, HttpClose>;

// No connection either when libcups cannot be loaded.
Connection Connect(int timeoutMs) {
  const CupsLibrary* cups = Cups();
  if (!cups) return nullptr;
  cups->cupsSetServer(nullptr);  // read CUPS_SERVER and client.conf afresh
  return Connection(cups->httpConnect2(cups->cupsServer(), cups->ippPort(), nullptr, AF_UNSPEC, cups->cupsEncryption(),
                                       1, timeoutMs, nullptr));
}

// How long a request waits for the server.  libcups calls KeepWaiting
// whenever a slice of a wait passes without an answer: the wait hook keeps
// the desktop answered (and may stop the request), and a server that stays
// silent past the limit is given up.
class Patience {
 public:
  explicit Patience(std::chrono::milliseconds limit) : limit_(limit) {}
  void Attach(http_t* http) { Cups()->httpSetTimeout(http, kWaitSliceMs / 1000.0, KeepWaiting, this); }
  // Each wait is bounded from here on.
  void Begin() { deadline_ = std::chrono::steady_clock::now() + limit_; }
  // The code of a wait that was given up, else `otherwise`.
  USHORT Failure(USHORT otherwise) const {
    if (stopped_) return ERROR_INTERRUPT;
    if (timedOut_) return ERROR_SEM_TIMEOUT;
    return otherwise;
  }

 private:
  static int KeepWaiting(http_t*, void* self) {
    auto* patience = static_cast<Patience*>(self);
    if (WaitShouldStop()) {
      patience->stopped_ = true;
      return 0;
    }
    if (std::chrono::steady_clock::now() >= patience->deadline_) {
      patience->timedOut_ = true;
      return 0;
    }
    return 1;
  }

  std::chrono::milliseconds limit_;
  std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::now() + limit_;
  bool stopped_ = false;
  bool timedOut_ = false;
};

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

// Creates a job on the queue by name: the request alone, so no lookup of
// the destination (libcups's own asks the server more questions, some with
// waits of their own) stands between the job and its bounded waits.
// The job's id, 0 when the server refused or did not answer.
int CreateJob(http_t* http, const std::string& queue) {
  const CupsLibrary& cups = *Cups();
  char uri[HTTP_MAX_URI];
  cups.httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", cups.ippPort(),
                        "/printers/%s", queue.c_str());
  ipp_t* request = cups.ippNewRequest(IPP_OP_CREATE_JOB);
  cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cups.cupsUser());
  cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, kJobTitle);
  const std::string resource = "/printers/" + queue;
  ipp_t* response = cups.cupsDoRequest(http, request, resource.c_str());  // takes the request
  int job = 0;
  if (ipp_attribute_t* id = cups.ippFindAttribute(response, "job-id", IPP_TAG_INTEGER)) job = cups.ippGetInteger(id, 0);
  cups.ippDelete(response);
  return job;
}

// A job that is not finished is cancelled on a connection of its own (the
// job's may be in the middle of a request), so no stray job stays behind.
void CancelJob(const std::string& queue, int job) {
  Connection http = Connect(kListTimeoutMs);
  if (!http) return;
  Cups()->httpSetTimeout(http.get(), kListTimeoutMs / 1000.0, nullptr, nullptr);
  Cups()->cupsCancelJob2(http.get(), queue.c_str(), job, 0);
}

class PrintJob : public OutputDevice {
 public:
  PrintJob(Connection http, std::unique_ptr<Patience> patience, std::string queue, int job)
      : http_(std::move(http)), patience_(std::move(patience)), queue_(std::move(queue)), job_(job) {}
  ~PrintJob() override {
    if (http_) Abandon();
  }

  USHORT Send(const BYTE* data, size_t count) override {
    patience_->Begin();
    if (Cups()->cupsWriteRequestData(http_.get(), reinterpret_cast<const char*>(data), count) != HTTP_STATUS_CONTINUE) {
      failed_ = patience_->Failure(ERROR_WRITE_FAULT);
      return failed_;
    }
    sent_ += count;
    return NO_ERROR;
  }

  // A job that received nothing is no printout: it is cancelled and that
  // is a success.  A failed or unfinished one is cancelled too.
  USHORT Finish() override {
    if (failed_ != NO_ERROR || sent_ == 0) {
      Abandon();
      return failed_;
    }
    patience_->Begin();
    const ipp_status_t status = Cups()->cupsFinishDocument(http_.get(), queue_.c_str());
    if (status <= IPP_STATUS_OK_CONFLICTING) {
      http_.reset();
      return NO_ERROR;
    }
    const USHORT rc = patience_->Failure(CodeOfStatus(status, ERROR_WRITE_FAULT));
    Abandon();
    return rc;
  }

 private:
  void Abandon() {
    http_.reset();
    CancelJob(queue_, job_);
  }

  Connection http_;
  std::unique_ptr<Patience> patience_;  // where libcups's wait callback points
  std::string queue_;
  int job_;
  size_t sent_ = 0;
  USHORT failed_ = NO_ERROR;
};

}  // namespace

PrintServerDestinations QueryPrintServer() {
  PrintServerDestinations result;
  Connection http = Connect(kListTimeoutMs);
  if (!http) return result;
  // A server that takes the connection but never answers would otherwise
  // hold the Print dialog for good: every wait for its answer is cut short,
  // and the desktop keeps hearing from the program meanwhile.
  Patience patience(kListAnswerLimit);
  patience.Attach(http.get());
  cups_dest_t* dests = nullptr;
  const int count = Cups()->cupsGetDests2(http.get(), &dests);
  for (int i = 0; i < count; ++i) {
    std::string name = dests[i].name;
    if (dests[i].instance != nullptr) name += std::string("/") + dests[i].instance;
    if (dests[i].is_default) result.defaultName = name;
    result.names.push_back(std::move(name));
  }
  Cups()->cupsFreeDests(count, dests);
  return result;
}

std::string QueueOfDestination(const std::string& destination) {
  return destination.substr(0, destination.find('/'));
}

USHORT OpenPrintJob(const std::string& queue, std::unique_ptr<OutputDevice>& out) {
  Connection http = Connect(kJobConnectTimeoutMs);
  if (!http) return ERROR_NOT_READY;
  auto patience = std::make_unique<Patience>(kJobAnswerLimit);
  patience->Attach(http.get());
  patience->Begin();
  const CupsLibrary& cups = *Cups();  // loaded: there is a connection
  const int job = CreateJob(http.get(), queue);
  if (job == 0) return patience->Failure(CodeOfStatus(cups.cupsLastError(), ERROR_OPEN_FAILED));
  patience->Begin();
  if (cups.cupsStartDocument(http.get(), queue.c_str(), job, kJobTitle, CUPS_FORMAT_RAW, 1) != HTTP_STATUS_CONTINUE) {
    const USHORT rc = patience->Failure(CodeOfStatus(cups.cupsLastError(), ERROR_OPEN_FAILED));
    http.reset();
    CancelJob(queue, job);
    return rc;
  }
  out = std::make_unique<PrintJob>(std::move(http), std::move(patience), queue, job);
  return NO_ERROR;
}

}  // namespace vexlor::kernel
