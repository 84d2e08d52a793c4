#include "shell/file_drop.h"

#include <climits>
#include <string>

#include "files/listed_name.h"
#include "files/open_dump_file.h"
#include "pm/host.h"
#include "shell/file_shown.h"

void OpenDroppedFile(HWND client) {
  char path[PATH_MAX + 1];
  if (WinQueryDroppedFile(client, path, sizeof path) == 0) return;
  // The host path as it stands: a "\" or ":" in its names is part of them.
  std::string name = VerbatimName(path);
  if (OpenDumpFile(client, name.data(), path)) ShowOpenedFile(client);
}
