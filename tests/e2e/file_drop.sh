#!/usr/bin/env bash
# A file dropped on the real binary's window under openbox, through XDND
# as a file manager drops it (tests/x11_drop), opens as Open File opens it:
# the title names it and the dump shows it from its first line.  A name
# holding "\" and ":" is the host's name.
set -euo pipefail
build=${1:?usage: file_drop.sh BUILD_DIR}
source "$(dirname "${BASH_SOURCE[0]}")/lib/session.sh"
need_binary "$build"
need_tools Xvfb xdotool openbox xprop
make_scratch drop
drop="$build/tests/x11_drop"
[[ -x "$drop" ]] || fail "no x11_drop at $drop"

start_xvfb
start_openbox

first="$work/first.bin"
head -c 4000 /dev/zero >"$first"
start_vexlor "$first"
sleep 0.5

for name in "dropped file.bin" 'back\slash:colon.bin'; do
  dropped="$work/$name"
  printf 'dropped on the window: %s\n' "$name" >"$dropped"
  "$drop" "$wid" "$dropped" 5000 || fail "the window did not take the drop of '$name'"
  expected="Vexlor:  C:$(printf '%s' "$dropped" | tr '/' '\\')"
  for _ in $(seq 30); do [[ "$(xdotool getwindowname "$wid")" == "$expected" ]] && break; sleep 0.1; done
  title=$(xdotool getwindowname "$wid")
  [[ "$title" == "$expected" ]] || fail "after dropping '$name' the title is '$title', expected '$expected'"
done

xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus --sync "$wid" || true
sleep 0.2
end_with_f3
echo "file drop: ok"
