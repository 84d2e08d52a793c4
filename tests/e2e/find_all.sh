#!/usr/bin/env bash
# Find All in the real binary on its own Xvfb with openbox, at 96 and 192
# dpi: on a copy of /usr/bin/bash, "GNU" with Match case ticked lists as
# many matches as `grep -obUa GNU` gives offsets (the results window's
# title counts them), Down chooses the second row (drawn in the highlight
# colour), and Enter puts the dump's cursor on it with the match in the
# dump's yellow highlight.  The pictures are looked at through the colours
# of the windows.
set -euo pipefail
build=${1:?usage: find_all.sh BUILD_DIR}
source "$(dirname "${BASH_SOURCE[0]}")/lib/session.sh"
need_binary "$build"
need_tools Xvfb xdotool openbox import convert xprop grep
make_scratch findall
[[ -r /usr/bin/bash ]] || { echo "SKIP: no /usr/bin/bash"; exit 0; }
data="$work/bash.bin"
cp /usr/bin/bash "$data"
count=$(LC_ALL=C grep -obUa GNU "$data" | wc -l)
(( count > 1 )) || fail "grep finds no GNU in bash"
title="Find All: $count matches for \"GNU\""

shot() { sleep 0.6; import -window "$1" "$2"; }

for dpi in 96 192; do
  start_desktop 1600x1000 "$dpi"
  start_vexlor "$data"
  xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true
  xdotool key ctrl+f
  sleep 0.5
  xdotool type --delay 20 GNU
  xdotool key alt+m alt+a
  results=$(wait_for_window "$title") || true
  [[ -n "$results" ]] || fail "$dpi dpi: no window titled '$title': $(xdotool search --name 'Find All' getwindowname %@ 2>/dev/null)"
  xdotool key Down
  shot "$results" "$work/results-$dpi.png"
  (( $(pixels "$work/results-$dpi.png" "#000080") > 100 )) || fail "$dpi dpi: no chosen row in the results"
  xdotool key Return
  shot "$wid" "$work/match-$dpi.png"
  (( $(pixels "$work/match-$dpi.png" "#FFFF00") > 20 )) || fail "$dpi dpi: the match is not highlighted in the dump"
  xdotool key Escape
  sleep 0.3
  [[ -z $(window_named "$title") ]] || fail "$dpi dpi: Esc left the results window open"
  end_with_f3
  end_desktop
  save_shots "$work"/*-"$dpi".png
done
echo "PASS"
