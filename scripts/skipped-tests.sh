#!/usr/bin/env bash
# Lists the tests of the last ctest run in BUILD_DIR that skipped themselves,
# each with the reason it gave (no display, running as root, no volume
# label, ...).
#
#   scripts/skipped-tests.sh [BUILD_DIR]
set -euo pipefail
log="${1:-build}/Testing/Temporary/LastTest.log"
[[ -f "$log" ]] || exit 0
awk '
  /^\[ RUN      \] / { test = $4; next }
  /: Skipped$/ { want = 1; next }
  want { reason[test] = $0; want = 0; next }
  /^\[  SKIPPED \] / && $4 !~ /^[0-9]+$/ { name = $4; if (!(name in seen)) { seen[name] = 1; order[++n] = name } }
  END {
    if (n == 0) exit
    printf "%d test%s skipped:\n", n, n == 1 ? "" : "s"
    for (i = 1; i <= n; ++i) {
      r = order[i] in reason ? reason[order[i]] : "no reason given"
      printf "  %s: %s\n", order[i], r
    }
  }
' "$log"
