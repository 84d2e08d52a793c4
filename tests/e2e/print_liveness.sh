#!/usr/bin/env bash
# During a long printout the real binary still answers the desktop's
# liveness check (_NET_WM_PING) on its own Xvfb: the Print dialog is still
# up, printing a 16 GiB file to /dev/null, when the answer comes.
set -euo pipefail
build=${1:?usage: print_liveness.sh BUILD_DIR}
source "$(dirname "${BASH_SOURCE[0]}")/lib/session.sh"
need_binary "$build"
ping="$build/tests/x11_ping"
[[ -x "$ping" ]] || fail "no x11_ping at $ping"
need_tools Xvfb xdotool
make_scratch alive
start_xvfb

# A sparse file of 16 GiB: printing it takes seconds (2 GiB took under one
# on a fast machine), reading it costs nothing (its holes are not even
# read).
truncate -s 16G "$work/big.bin"
mkdir -p "$work/config/vexlor"
cat >"$work/config/vexlor/profile.ini" <<'INI'
[PM_SPOOLER]
PRINTER = "Null\0"
[PM_SPOOLER_PRINTER]
Null = "/dev/null;;;\0"
INI
export CUPS_SERVER="$work/no-server.sock"

# What the program has written so far (bytes: the printout's, to
# /dev/null), from the kernel's count.
bytes_written() { sed -n 's/^wchar: //p' "/proc/$app_pid/io"; }

start_vexlor "$work/big.bin"
"$ping" "$wid" 2000 || fail "the idle program does not answer the ping"
before=$(bytes_written)
print_default
# The printout is under way once the program has written 64 MiB more
# than it had before: the ping comes while it prints, whenever the Enter
# key was taken, however busy the machine.
started=""
for _ in $(seq 300); do
  (( $(bytes_written) - before >= 64 << 20 )) && { started=1; break; }
  xdotool search --name '^Print$' >/dev/null || break
  sleep 0.05
done
[[ -n "$started" ]] || fail "the printout did not start, or ended too soon to tell (wrote $(( $(bytes_written) - before )) bytes)"
xdotool search --name '^Print$' >/dev/null || fail "the printout ended too soon to tell"
"$ping" "$wid" 1000 || fail "no answer to the ping during the printout"
xdotool search --name '^Print$' >/dev/null || fail "the printout ended before the answer; nothing shown"
echo "PASS"
