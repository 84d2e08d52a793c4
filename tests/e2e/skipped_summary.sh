#!/usr/bin/env bash
# The summary that ./test.sh ends with names every test that skipped itself
# and the reason it gave, once each, and nothing for a run without skips.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work=$(mktemp -d /tmp/vexlor-skips-XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$work/Testing/Temporary"
cat >"$work/Testing/Temporary/LastTest.log" <<'LOG'
[ RUN      ] SdlDisplay.ReportsTheScreen
/src/tests/display/sdl_display_test.cpp:42: Skipped
DISPLAY is not set
[  SKIPPED ] SdlDisplay.ReportsTheScreen (0 ms)
[  SKIPPED ] 1 test, listed below:
[  SKIPPED ] SdlDisplay.ReportsTheScreen
[ RUN      ] DrivesTest.Passes
[       OK ] DrivesTest.Passes (1 ms)
[ RUN      ] DrivesTest.ReadOnly
/src/tests/kernel/drives_test.cpp:222: Skipped
the superuser may write every file
[  SKIPPED ] DrivesTest.ReadOnly (43 ms)
LOG
got=$("$root/scripts/skipped-tests.sh" "$work")
expected="2 tests skipped:
  SdlDisplay.ReportsTheScreen: DISPLAY is not set
  DrivesTest.ReadOnly: the superuser may write every file"
[[ "$got" == "$expected" ]] || fail "summary was:
$got"

printf '[ RUN      ] A.B\n[       OK ] A.B (1 ms)\n' >"$work/Testing/Temporary/LastTest.log"
got=$("$root/scripts/skipped-tests.sh" "$work")
[[ -z "$got" ]] || fail "a run without skips gave: $got"
echo "ok"
