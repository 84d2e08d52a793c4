// Printers as the rest of the kernel sees them: the print server, its
// destinations and raw print jobs.  The other headers of printers/ are its
// own.
#pragma once

#include "platform/kernel/printers/print_server.h"
