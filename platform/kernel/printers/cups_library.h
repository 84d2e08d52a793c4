// libcups, loaded when the print server is first asked for something.
// Linking it would load it, and the two dozen libraries it brings (TLS,
// Kerberos, Avahi), at every start; only the Print dialog and a printout
// to a server queue need it.
#pragma once

#include <cups/cups.h>

namespace vexlor::kernel {

// The calls of libcups the print server makes, by their own names.
struct CupsLibrary {
  decltype(&::cupsCancelJob2) cupsCancelJob2;
  decltype(&::cupsDoRequest) cupsDoRequest;
  decltype(&::cupsEncryption) cupsEncryption;
  decltype(&::cupsFinishDocument) cupsFinishDocument;
  decltype(&::cupsFreeDests) cupsFreeDests;
  decltype(&::cupsGetDests2) cupsGetDests2;
  decltype(&::cupsLastError) cupsLastError;
  decltype(&::cupsServer) cupsServer;
  decltype(&::cupsSetServer) cupsSetServer;
  decltype(&::cupsStartDocument) cupsStartDocument;
  decltype(&::cupsUser) cupsUser;
  decltype(&::cupsWriteRequestData) cupsWriteRequestData;
  decltype(&::httpAssembleURIf) httpAssembleURIf;
  decltype(&::httpClose) httpClose;
  decltype(&::httpConnect2) httpConnect2;
  decltype(&::httpSetTimeout) httpSetTimeout;
  decltype(&::ippAddString) ippAddString;
  decltype(&::ippDelete) ippDelete;
  decltype(&::ippFindAttribute) ippFindAttribute;
  decltype(&::ippGetInteger) ippGetInteger;
  decltype(&::ippNewRequest) ippNewRequest;
  decltype(&::ippPort) ippPort;
};

// libcups (libcups.so.2), loaded at the first call and kept until the
// program ends; nullptr when it cannot be loaded or lacks one of the
// calls, which the print server takes as no server at all.
const CupsLibrary* Cups();

}  // namespace vexlor::kernel
