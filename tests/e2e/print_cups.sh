#!/usr/bin/env bash
# The real vexlor binary on its own Xvfb prints through a real print server:
# cupsd on a private configuration and port with a raw queue Q (the default
# destination) whose printer is a listener on 127.0.0.1.  Ctrl+P opens the
# Print dialog, Enter prints to Q, and the listener must receive exactly the
# dump lines, each ended by LF CR.
set -euo pipefail
build=${1:?usage: print_cups.sh BUILD_DIR}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/session.sh"
need_binary "$build"
need_tools Xvfb xdotool cupsd lpadmin python3
if [[ $(id -u) -ne 0 ]]; then echo "SKIP: cupsd needs root here"; exit 0; fi

make_scratch print
chmod 755 "$work"
stop_cups() { bash "$here/../cups/cups_server.sh" stop "$work/cups"; }
at_exit stop_cups

bash "$here/../cups/cups_server.sh" start "$work/cups" || fail "the print server did not start"
export CUPS_SERVER="127.0.0.1:$(cat "$work/cups/port")"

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

start_vexlor "$data"
print_default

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
end_with_f3
echo "PASS"
