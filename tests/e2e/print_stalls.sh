#!/usr/bin/env bash
# Printing to outputs that stall, with the real binary on its own Xvfb:
#  - a pty nobody reads takes no more output: the window keeps answering
#    the desktop's liveness check (_NET_WM_PING), and Esc stops the printout
#    with the failure box, after which the program goes on normally;
#  - a print server that takes the job's connection and never answers: the
#    window answers throughout, and the printout fails within a bounded time
#    with the failure box.
set -euo pipefail
build=${1:?usage: print_stalls.sh BUILD_DIR}
source "$(dirname "${BASH_SOURCE[0]}")/lib/session.sh"
need_binary "$build"
ping="$build/tests/x11_ping"
[[ -x "$ping" ]] || fail "no x11_ping at $ping"
need_tools Xvfb xdotool python3
make_scratch stalls
start_xvfb

# The program's visible top-level windows.
windows() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l; }
wait_windows() {  # COUNT SECONDS
  for _ in $(seq $(($2 * 10))); do [[ $(windows) -eq $1 ]] && return 0; sleep 0.1; done
  return 1
}

# A pty whose master is held open and never read.
python3 -c 'import os, pty, time; m, s = pty.openpty(); print(os.ttyname(s), flush=True); time.sleep(300)' \
  >"$work/pty" 2>/dev/null &
pty_pid=$!
stop_pty() { kill "$pty_pid" 2>/dev/null; }
at_exit stop_pty
for _ in $(seq 50); do [[ -s "$work/pty" ]] && break; sleep 0.1; done
pty=$(cat "$work/pty")
[[ -n "$pty" ]] || fail "no pty"

# A listener that never accepts: the host completes the connection in its
# backlog and nothing ever answers.
python3 -c '
import socket, sys, time
s = socket.socket(); s.bind(("127.0.0.1", 0)); s.listen(16)
print(s.getsockname()[1], flush=True); time.sleep(300)' >"$work/silent" 2>/dev/null &
silent_pid=$!
stop_silent() { kill "$silent_pid" 2>/dev/null; }
at_exit stop_silent
for _ in $(seq 50); do [[ -s "$work/silent" ]] && break; sleep 0.1; done
export CUPS_SERVER="127.0.0.1:$(cat "$work/silent")"

head -c 2000000 /dev/urandom >"$work/data.bin"
mkdir -p "$work/config/vexlor"
write_profile() {  # DEFAULT
  cat >"$work/config/vexlor/profile.ini" <<INI
[PM_SPOOLER]
PRINTER = "$1"
[PM_SPOOLER_PRINTER]
Pty = "$pty;;;"
Silent = "cups:Q;;;"
INI
}

# The pty.
write_profile Pty
start_vexlor "$work/data.bin"
print_default
sleep 1.5
xdotool search --name '^Print$' >/dev/null || fail "the printout to the pty ended; it should be stuck"
"$ping" "$wid" 2000 || fail "no answer to the ping while the pty takes no output"
xdotool key Escape
wait_windows 3 5 || fail "no failure box after Esc (windows: $(windows))"
xdotool key Return
wait_windows 1 5 || fail "the box and the dialog did not close (windows: $(windows))"
"$ping" "$wid" 2000 || fail "no answer to the ping after the stopped printout"
xdotool windowfocus --sync "$wid" 2>/dev/null || true
end_with_f3

# The silent print server.
write_profile Silent
start_vexlor "$work/data.bin"
print_default
start=$(date +%s)
sleep 1
for _ in 1 2 3; do
  "$ping" "$wid" 1500 || fail "no answer to the ping while the print server is silent"
  sleep 1
done
xdotool search --name '^Print$' >/dev/null || fail "the printout ended too soon to tell"
wait_windows 3 20 || fail "no failure box while the print server stays silent (windows: $(windows))"
(( $(date +%s) - start <= 15 )) || fail "the failure box took more than 15 seconds"
xdotool key Return
wait_windows 1 5 || fail "the box and the dialog did not close"
xdotool windowfocus --sync "$wid" 2>/dev/null || true
end_with_f3
echo "PASS"
