#!/usr/bin/env bash
# The X server goes away under the running binary (the session ends, a
# forwarded connection drops): the program ends within a second with a
# message and an exit code of its own (8, no signal), and the colour record
# is written first.  Several times in a row, since the fault it mends came
# and went.
set -euo pipefail
build=${1:?usage: display_lost.sh BUILD_DIR}
source "$(dirname "${BASH_SOURCE[0]}")/lib/session.sh"
need_binary "$build"
need_tools Xvfb xdotool
make_scratch lost
printf 'sixteen bytes...' >"$work/data.bin"

for round in 1 2 3 4 5; do
  rm -f "$work/display" "$work/config/vexlor/profile.ini"
  start_xvfb
  start_vexlor "$work/data.bin"
  sleep 0.3
  kill -KILL "$xvfb_pid"
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
  for _ in $(seq 10); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$app_pid" 2>/dev/null; then fail "round $round: vexlor still runs a second after its X server went"; fi
  status=0
  wait "$app_pid" || status=$?
  app_pid=""
  [[ $status -eq 8 ]] || fail "round $round: exit code $status, not 8: $(cat "$work/app.log")"
  grep -q "connection to the X display .* was lost" "$work/app.log" || fail "round $round: no message: $(cat "$work/app.log")"
  grep -q '^Preferences = ' "$work/config/vexlor/profile.ini" 2>/dev/null || fail "round $round: the colours were not saved"
done
echo "PASS"
