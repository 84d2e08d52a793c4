#!/usr/bin/env bash
# The real vexlor binary on its own Xvfb prints through a real print server:
# cupsd on a private configuration and port with a raw queue Q (the default
# destination) whose printer is a listener on 127.0.0.1.  Ctrl+P opens the
# Print dialog, Enter prints to Q, and the listener must receive exactly the
# dump lines, each ended by LF CR.
set -euo pipefail
build=${1:?usage: print_cups.sh BUILD_DIR}
binary="$(cd "$build" && pwd)/vexlor"
here=$(cd "$(dirname "$0")" && pwd)
[[ -x "$binary" ]] || { echo "no binary at $binary"; exit 1; }
for tool in Xvfb xdotool cupsd lpadmin python3; do
  command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done
if [[ $(id -u) -ne 0 ]]; then echo "SKIP: cupsd needs root here"; exit 0; fi

work=$(mktemp -d /tmp/vexlor-e2e-print-XXXXXX)
chmod 755 "$work"
xvfb_pid=""
app_pid=""
cleanup() {
  [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  bash "$here/../cups/cups_server.sh" stop "$work/cups" || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

bash "$here/../cups/cups_server.sh" start "$work/cups" || fail "the print server did not start"
export CUPS_SERVER="127.0.0.1:$(cat "$work/cups/port")"

source "$(dirname "${BASH_SOURCE[0]}")/lib/start_xvfb.sh"
start_xvfb

# 1000 bytes: every byte value, a short last line.
data="$work/data.bin"
python3 -c 'import sys; sys.stdout.buffer.write(bytes((i * 7 + 3) & 0xFF for i in range(1000)))' >"$data"
# The printout as it must arrive, built here on its own.
python3 - "$data" >"$work/expected" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
out = bytearray()
for at in range(0, len(data), 16):
    chunk = data[at:at + 16]
    line = "%04X:%03X- " % (at >> 16, (at & 0xFFFF) >> 4)
    line += "".join("%02X " % b for b in chunk).ljust(48) + " "
    line += "".join(chr(b) if 0x20 <= b <= 0x7E else "." for b in chunk).ljust(16) + " "
    assert len(line) == 76
    out += line.encode("ascii") + b"\n\r"
sys.stdout.buffer.write(out)
PY

export XDG_CONFIG_HOME="$work/config"
cd "$work"
"$binary" "$data" >"$work/app.log" 2>&1 &
app_pid=$!
wid=$(timeout 20 xdotool search --sync --name '^Vexlor:  ' | head -n1) || fail "no main window: $(cat "$work/app.log")"
xdotool windowfocus --sync "$wid" || true
sleep 0.3
xdotool key ctrl+p
dlg=$(timeout 20 xdotool search --sync --name '^Print$' | head -n1) || fail "no Print dialog: $(cat "$work/app.log")"
xdotool windowfocus --sync "$dlg" || true
sleep 0.3
xdotool key Return

expected_size=$(stat -c %s "$work/expected")
for _ in $(seq 300); do
  [[ $(stat -c %s "$work/cups/received") -ge $expected_size ]] && break
  sleep 0.1
done
cmp "$work/expected" "$work/cups/received" || fail "the printer received $(stat -c %s "$work/cups/received") bytes, not the $expected_size expected"
# The dialog has closed; the program is still there and ends normally.
for _ in $(seq 50); do xdotool search --name '^Print$' >/dev/null 2>&1 || break; sleep 0.1; done
xdotool search --name '^Print$' >/dev/null 2>&1 && fail "the Print dialog is still open"
xdotool windowfocus --sync "$wid" || true
xdotool key F3
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "vexlor did not end after F3"
status=0
wait "$app_pid" || status=$?
app_pid=""
[[ $status -eq 0 ]] || fail "exit code $status: $(cat "$work/app.log")"
echo "PASS"
