#!/usr/bin/env bash
# The installed desktop entry opens a file whose name holds blanks, quotes
# and non-ASCII bytes exactly as the command line does: launched through the
# entry (gio launch expands its Exec line), the window names the same file.
set -euo pipefail
build=${1:?usage: desktop_launch.sh BUILD_DIR SOURCE_DIR}
fail() { echo "FAIL: $*"; exit 1; }
for tool in Xvfb xdotool gio; do
  command -v "$tool" >/dev/null || fail "missing $tool"
done
work=$(mktemp -d /tmp/vexlor-launch-XXXXXX)
xvfb_pid=""
app_pids=()
cleanup() {
  for pid in "${app_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 || fail "install: $(cat "$work/install.log")"
entry="$work/prefix/share/applications/vexlor.desktop"

source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib/start_xvfb.sh"
start_xvfb
export PATH="$work/prefix/bin:$PATH" XDG_CONFIG_HOME="$work/config"
unset WAYLAND_DISPLAY

# Blanks, both quotes, a backslash-free UTF-8 "é" and a byte that is not
# UTF-8 at all (code page 850 shows it).
name=$'two  blanks \'single\' "double" caf\xc3\xa9 \xff.bin'
file="$work/$name"
printf 'Hello, desktop!\n' >"$file"

# Waits for the main window of vexlor, notes its process and prints its title.
title_of() {
  local wid pid
  wid=$(timeout 20 xdotool search --sync --name '^Vexlor:  ' | awk 'NR == 1') || return 1
  pid=$(xdotool getwindowpid "$wid" 2>/dev/null) && echo "$pid" >>"$work/pids"
  xdotool getwindowname "$wid"
}
# F3 goes to the window shown under the title at the time: one found just
# as the program starts may already be gone when the key is sent (the key
# is then lost), so F3 is sent again to the window there is, until none is.
end_vexlor() {
  local wid
  for _ in $(seq 10); do
    wid=$(xdotool search --onlyvisible --name '^Vexlor:  ' 2>/dev/null | awk 'NR == 1')
    [[ -n "$wid" ]] || return 0
    xdotool windowfocus --sync "$wid" 2>/dev/null || true
    xdotool key --window "$wid" F3 2>/dev/null || true
    for _ in $(seq 10); do xdotool search --name '^Vexlor:  ' >/dev/null 2>&1 || return 0; sleep 0.1; done
  done
  fail "vexlor did not end after F3"
}

# From the command line.
(cd "$work" && vexlor "$file" >"$work/cli.log" 2>&1 &)
cli_title=$(title_of) || fail "no window from the command line: $(cat "$work/cli.log")"
[[ -s "$work/pids" ]] && mapfile -t app_pids <"$work/pids"
end_vexlor

# From the desktop entry.
gio launch "$entry" "$file" >"$work/gio.log" 2>&1 || fail "gio launch: $(cat "$work/gio.log")"
entry_title=$(title_of) || fail "no window from the desktop entry: $(cat "$work/gio.log")"
[[ -s "$work/pids" ]] && mapfile -t app_pids <"$work/pids"
end_vexlor

[[ "$entry_title" == "$cli_title" ]] || fail "desktop entry title '$entry_title', command line '$cli_title'"
# The title names the file itself (C: is "/"), blanks and quotes kept.
[[ "$cli_title" == *"two  blanks 'single' \"double\" caf"* ]] || fail "title '$cli_title' does not name the file"
echo "opened from the desktop entry as from the command line: $entry_title"
