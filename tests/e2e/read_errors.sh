#!/usr/bin/env bash
# The real binary on its own Xvfb with openbox, showing a file on a FUSE
# file system whose middle fails with EIO (lib/failing_fs.py: bytes
# 100,000-104,095 cannot be read, "needle" lies behind them): a copy of the
# whole file copies nothing and says so in a box, leaving the clipboard as
# it was (xclip); the printout to a file device holds the 6,250 whole lines
# before the bad place and its failure box appears; a search for the
# needle ends with a box, and the window still answers.
set -euo pipefail
build=${1:?usage: read_errors.sh BUILD_DIR}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib/session.sh"
need_binary "$build"
need_tools Xvfb xdotool openbox xclip xprop fusermount import
[[ -e /dev/fuse ]] || { echo "SKIP: no /dev/fuse here"; exit 0; }
/usr/bin/python3 -c 'import fusepy' || fail "python3-fusepy is missing (scripts/install-deps.sh installs it)"
make_scratch unreadable
mkdir "$work/mnt"
/usr/bin/python3 "$here/lib/failing_fs.py" "$work/mnt" >"$work/fs.log" 2>&1 &
fs_pid=$!
unmount() { fusermount -u "$work/mnt" 2>/dev/null || kill "$fs_pid" 2>/dev/null || true; }
at_exit unmount
for _ in $(seq 100); do [[ -f "$work/mnt/disk.bin" ]] && break; sleep 0.1; done
if [[ ! -f "$work/mnt/disk.bin" ]]; then
  grep -qi "permission\|not permitted\|fuse: device not found" "$work/fs.log" && { echo "SKIP: no FUSE mount here: $(cat "$work/fs.log")"; exit 0; }
  fail "the FUSE file system did not start: $(cat "$work/fs.log")"
fi
start_xvfb
start_openbox
# The printer is a file of a short name (a device name has at most 31
# characters).
printout=$(mktemp /tmp/vx-XXXXXX.prn)
remove_printout() { rm -f "$printout"; }
at_exit remove_printout
mkdir -p "$work/config/vexlor"
cat >"$work/config/vexlor/profile.ini" <<INI
[PM_SPOOLER]
PRINTER = "File\0"
[PM_SPOOLER_PRINTER]
File = "$printout;;;\0"
INI
export CUPS_SERVER="$work/no-server.sock"
start_vexlor "$work/mnt/disk.bin"

focus() { xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1" || true; sleep 0.3; }
# A box over the main window: a shown window other than the main one, the
# Print dialog and the window manager's, with the caption given.
box_named() { wait_for_window "$1" || fail "no box \"$1\": $(cat "$work/app.log")"; }
close_box() { focus "$1"; xdotool key Return; sleep 0.3; }

# The copy: everything selected, Ctrl+Ins.
printf 'before' | xclip -i -selection clipboard
focus "$wid"
xdotool key ctrl+shift+End ctrl+Insert
box=$(box_named Copy)
[[ -n "${VEXLOR_E2E_SHOTS:-}" ]] && import -window root "$VEXLOR_E2E_SHOTS/copy.png"
clip=$(xclip -o -selection clipboard)
[[ "$clip" == before ]] || fail "the copy changed the clipboard (${#clip} characters)"
close_box "$box"
alive

# The printout: the lines before the bad place, then its failure box (no
# caption): one shown window more than before.
windows() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l; }
before=$(windows)
print_default
for _ in $(seq 100); do [[ -z $(window_named Print) ]] && (($(windows) > before)) && break; sleep 0.1; done
(($(windows) > before)) || fail "no failure box after the printout"
[[ -n "${VEXLOR_E2E_SHOTS:-}" ]] && import -window root "$VEXLOR_E2E_SHOTS/print.png"
size=$(stat -c %s "$printout")
[[ "$size" -eq $((6250 * 78)) ]] || fail "the printout holds $size bytes, not the 6250 lines before the bad place"
xdotool key Return
sleep 0.3
(($(windows) == before)) || fail "the failure box did not close"
alive

# The search: Ctrl+F "needle", a box at its end.
focus "$wid"
xdotool key ctrl+Home ctrl+f
dlg=$(box_named Find)
focus "$dlg"
xdotool type needle
xdotool key Return
# The box comes over the Find dialog, under the same caption.
for _ in $(seq 100); do (($(xdotool search --onlyvisible --name '^Find$' | wc -l) == 2)) && break; sleep 0.1; done
(($(xdotool search --onlyvisible --name '^Find$' | wc -l) == 2)) || fail "no box at the search's end"
[[ -n "${VEXLOR_E2E_SHOTS:-}" ]] && import -window root "$VEXLOR_E2E_SHOTS/search.png"
xdotool key Return
sleep 0.3
xdotool key Escape  # the Find dialog
for _ in $(seq 100); do [[ -z $(window_named Find) ]] && break; sleep 0.1; done
alive
focus "$wid"
end_with_f3
echo "PASS"
