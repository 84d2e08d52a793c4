#!/usr/bin/env bash
# The real binary read by a screen reader's library: a private session bus
# (dbus-run-session) with at-spi2-core's accessibility bus and registry, a
# private Xvfb with openbox, and accessibility.py reading the program through
# pyatspi as Orca does: the application and its frame, the action bar
# against the resources, the Open File dialog with its lists, entry field
# and labels, the dump's caret and description after Right, a message box
# as an alert with its text, a check box's state following Space, and a
# comparison's second dump with the differing bytes marked.
set -euo pipefail
build=${1:?usage: accessibility.sh BUILD_DIR}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The whole test runs in a session bus of its own.
if [[ -z "${VEXLOR_A11Y_SESSION:-}" ]]; then
  command -v dbus-run-session >/dev/null || { echo "missing dbus-run-session"; exit 1; }
  VEXLOR_A11Y_SESSION=1 exec dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
fi
source "$here/lib/session.sh"
need_binary "$build"
need_tools Xvfb openbox xdotool xprop dbus-send
launcher=/usr/libexec/at-spi-bus-launcher
[[ -x "$launcher" ]] || { echo "missing $launcher (at-spi2-core)"; exit 1; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "missing python3-pyatspi"; exit 1; }
make_scratch access
# The bookmarks' store, away from the user's own.
export XDG_DATA_HOME="$work/data-home"

# The accessibility bus's socket goes into the runtime folder: a private
# one, so that runs side by side do not share a bus.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
"$launcher" --launch-immediately >"$work/bus.log" 2>&1 &
launcher_pid=$!
stop_launcher() { kill "$launcher_pid" 2>/dev/null || true; }
at_exit stop_launcher
# The program asks for the bus as it starts: it must be there by then.
# Asked by name before the launcher above holds the name, the session bus
# would start a second launcher of its own (its service file), outside the
# private runtime folder; the two race for the name, and the loser takes
# its accessibility bus down with it, connections and all.  So the name's
# owner is asked for without starting anyone, and only then the address.
bus_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' &&
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
}
for _ in $(seq 100); do bus_up && break; sleep 0.1; done
bus_up || fail "the accessibility bus did not start: $(cat "$work/bus.log")"

start_xvfb
start_openbox

data="$work/data.bin"
printf 'Hello, screen reader!\n%.0s' $(seq 40) >"$data"
# The second file differs in one byte, 0x24 ("r" there, "R" here).
second="$work/second.bin"
python3 - "$data" "$second" <<'PY'
import sys
data = bytearray(open(sys.argv[1], "rb").read())
data[0x24] = ord("R")
open(sys.argv[2], "wb").write(data)
PY
start_vexlor "$data"
title=$(xdotool getwindowname "$wid")
xdotool windowfocus --sync "$wid" || true

VEXLOR_SOURCE_DIR="$here/../.." timeout 90 /usr/bin/python3 "$here/accessibility.py" "$title" "$wid" "$second" ||
  fail "the screen reader's reading failed: $(cat "$work/app.log")"
alive
end_with_f3
echo "PASS"
