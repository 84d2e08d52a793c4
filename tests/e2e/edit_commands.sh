#!/usr/bin/env bash
# The Edit pull-down of the real binary on its own Xvfb with a window
# manager (openbox), driven by xdotool: Ctrl+F finds a text and the cursor
# and the highlight stand on the match in the window's pixels; Ctrl+J goes
# to a hex offset and Shift+Right three times with Ctrl+Ins puts that
# line's four bytes on the desktop's clipboard (read back with xclip); Esc
# cancels a long search (every match of 00 in 1.5 GiB of zeros), while the
# window answers the desktop's ping throughout.  (Its memory is measured by the benchmark
# bench/find_vs_grep.cpp.)
set -euo pipefail
build=${1:?usage: edit_commands.sh BUILD_DIR}
source "$(dirname "${BASH_SOURCE[0]}")/lib/session.sh"
need_binary "$build"
ping="$build/tests/x11_ping"
[[ -x "$ping" ]] || fail "no x11_ping at $ping"
need_tools Xvfb xdotool openbox xclip import python3 xprop
make_scratch edit
start_xvfb
start_openbox

# 64 KiB of bytes 0-255 over and over, with a text at 0x2A37 (line 0x2A3,
# byte 7) and known bytes at 0x8010.
data="$work/data.bin"
python3 - "$data" <<'PY'
import sys
b = bytearray(i & 0xFF for i in range(65536))
b[0x2A37:0x2A37 + 6] = b"needle"
b[0x8010:0x8014] = bytes([0xDE, 0xAD, 0xBE, 0xEF])
open(sys.argv[1], "wb").write(b)
PY

focus() { xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1" || true; sleep 0.3; }

# The yellow highlight in a screenshot of the main window: prints the
# column of its first byte (from the distance between the hex and the
# character boxes), how many bytes it covers, and at which end of both
# boxes the cursor's inverted cell stands.
highlight() {
  import -window "$wid" "$work/shot.png"
  python3 - "$work/shot.png" <<'PY'
import subprocess, sys
w, h = map(int, subprocess.check_output(["identify", "-format", "%w %h", sys.argv[1]]).split())
raw = subprocess.check_output(["convert", sys.argv[1], "-depth", "8", "rgb:-"])
def px(x, y):
    i = 3 * (y * w + x)
    return raw[i], raw[i + 1], raw[i + 2]
rows = {}
for y in range(h):
    xs = [x for x in range(w) if px(x, y) == (255, 255, 0)]
    if xs: rows[y] = xs
if not rows:
    print("none"); sys.exit()
y = max(rows, key=lambda r: len(rows[r]))
xs = rows[y]
runs = []  # [start, end) runs of yellow on that row, joined over small gaps (the cursor's cell)
for x in xs:
    if runs and x - runs[-1][1] <= 12: runs[-1][1] = x + 1
    else: runs.append([x, x + 1])
if len(runs) != 2:
    print("runs", runs); sys.exit()
(h0, h1), (c0, c1) = runs
# The cursor's inverted cell lies at one end of each box: widen each box
# by the inverted part (blue is the inverse of yellow).
def blue(x): return 0 <= x < w and px(x, y)[2] > 150 and px(x, y)[0] < 100
side = "left" if blue(h0 - 1) and blue(c0 - 1) else "right" if blue(h1) and blue(c1) else "none"
while blue(h0 - 1): h0 -= 1
while blue(c0 - 1): c0 -= 1
while blue(h1): h1 += 1
while blue(c1): c1 += 1
chars = c1 - c0
# n bytes: the hex box is 3n - 1 cells, the character box n cells, of a
# whole number of pixels each.
for n in range(1, 17):
    cw = chars // n
    if chars % n == 0 and (h1 - h0) == (3 * n - 1) * cw:
        col = round((49 - (c0 - h0) / cw) / 2)
        print(col, n, side); sys.exit()
print("shape", h0, h1, c0, c1)
PY
}

start_vexlor "$data"
focus "$wid"

# Find "needle": the highlight covers its 6 bytes from column 7, with the
# cursor on the first.
xdotool key ctrl+f
dlg=$(timeout 20 xdotool search --sync --name '^Find$' | head -n1) || fail "no Find dialog"
focus "$dlg"
xdotool type --delay 20 needle
xdotool key Return
sleep 1
xdotool search --name '^Find$' >/dev/null 2>&1 && fail "the Find dialog is still up"
got=$(highlight)
[[ "$got" == "7 6 left" ]] || fail "after Find the highlight is '$got', not '7 6 left'"

# Go to 8010, select three more bytes, copy as hex.
focus "$wid"
xdotool key ctrl+j
dlg=$(timeout 20 xdotool search --sync --name '^Go to Offset$' | head -n1) || fail "no Go to Offset dialog"
focus "$dlg"
xdotool type --delay 20 8010
xdotool key Return
sleep 0.5
focus "$wid"
xdotool key shift+Right shift+Right shift+Right
sleep 0.3
got=$(highlight)
# The line of 8010 is in view: its first four bytes highlighted, the
# cursor on the last.
[[ "$got" == "0 4 right" ]] || fail "after Go to and Shift+Right the highlight is '$got', not '0 4 right'"
xdotool key ctrl+Insert
sleep 0.5
clip=$(xclip -o -selection clipboard)
[[ "$clip" == "DE AD BE EF" ]] || fail "the clipboard holds '$clip', not 'DE AD BE EF'"

end_with_f3

# A long search: Find All of 00 in 1.5 GiB of written zeros, every byte a
# match to count (a sparse file's holes would be counted at once, unread):
# the window answers the ping while it runs, and Esc in the results window
# ends it.
head -c 1536M /dev/zero >"$work/zeros.bin"
start_vexlor "$work/zeros.bin"
focus "$wid"
"$ping" "$wid" 2000 || fail "the idle program does not answer the ping"
xdotool key ctrl+f
dlg=$(timeout 20 xdotool search --sync --name '^Find$' | head -n1) || fail "no Find dialog"
focus "$dlg"
xdotool type --delay 20 00
xdotool key alt+h alt+a
results=""
for _ in $(seq 50); do
  results=$(xdotool search --onlyvisible --name '^Find All: .* \(searching\)$' | head -n1) && [[ -n "$results" ]] && break
  sleep 0.1
done
[[ -n "$results" ]] || fail "no Find All window searching"
cpu() { awk '{print $14 + $15}' "/proc/$app_pid/stat"; }
before=$(cpu)
for _ in 1 2 3; do
  "$ping" "$wid" 1000 || fail "no answer to the ping during the search"
  sleep 0.3
done
busy=$(( $(cpu) - before ))
[[ $busy -gt 20 ]] || fail "the search does not seem to run (only $busy ticks of CPU)"
focus "$results"
xdotool key Escape
sleep 0.5
[[ -n $(xdotool search --name '^Find All: .* \(cancelled\)$') ]] || fail "Esc did not cancel Find All: $(xdotool getwindowname "$results")"
before=$(cpu)
sleep 1
idle=$(( $(cpu) - before ))
[[ $idle -lt 20 ]] || fail "after Esc the search still runs ($idle ticks in a second)"
"$ping" "$wid" 1000 || fail "no answer to the ping after Esc"
focus "$wid"
end_with_f3
rm -f "$work/zeros.bin"
echo "PASS"
