#!/usr/bin/env bash
# The value inspector of the real binary on its own Xvfb with openbox, at
# 96 and 192 dpi: on a screen wide enough the first window shows the pane
# (its pale grey face) right of the dump, F8 hides it and the dump's white
# takes the room, and in a narrow window the pane lies below the dump
# across the whole width.  The pictures are looked at through the
# dominant colour of strips of the main window.
set -euo pipefail
build=${1:?usage: value_inspector.sh BUILD_DIR}
source "$(dirname "${BASH_SOURCE[0]}")/lib/session.sh"
need_binary "$build"
need_tools Xvfb xdotool openbox import convert xprop python3
make_scratch inspector

data="$work/elf.bin"
python3 - "$data" <<'PY'
import sys
open(sys.argv[1], "wb").write(b"\x7fELF\x02\x01\x01" + bytes(range(256)) * 16)
PY

# The most common colour of a strip of picture $1: width%, height% and the
# offsets in percent of the picture's own size.
strip() {
  local w h
  read -r w h < <(identify -format '%w %h\n' "$1")
  convert "$1" -crop "$(($2 * w / 100))x$(($3 * h / 100))+$(($4 * w / 100))+$(($5 * h / 100))" +repage \
    -format %c histogram:info:- | sort -rn | awk 'NR == 1 { print $3 }'
}
shot() { sleep 0.6; import -window "$wid" "$1"; }
face="#CCCCCC" white="#FFFFFF"

for dpi in 96 192; do
  narrow="$((600 * dpi / 96)) $((900 * dpi / 96))"
  start_desktop 1280x1024 "$dpi"
  start_vexlor "$data"
  shot "$work/beside-$dpi.png"
  [[ $(strip "$work/beside-$dpi.png" 8 40 88 30) == "$face" ]] || fail "$dpi dpi: no pane right of the dump"
  [[ $(strip "$work/beside-$dpi.png" 20 40 5 30) == "$white" ]] || fail "$dpi dpi: no dump on the left"
  xdotool key F8
  shot "$work/hidden-$dpi.png"
  [[ $(strip "$work/hidden-$dpi.png" 8 40 88 30) == "$white" ]] || fail "$dpi dpi: F8 left the pane shown"
  xdotool key F8
  # shellcheck disable=SC2086
  xdotool windowsize "$wid" $narrow
  shot "$work/below-$dpi.png"
  [[ $(strip "$work/below-$dpi.png" 90 10 5 80) == "$face" ]] || fail "$dpi dpi: no pane below the dump"
  [[ $(strip "$work/below-$dpi.png" 40 20 5 15) == "$white" ]] || fail "$dpi dpi: no dump above the pane"
  end_with_f3
  # The choice was written to the profile as it changed: shown again.
  grep -q 'inspector=shown' "$work/config/vexlor/profile.ini" || fail "$dpi dpi: the profile lacks the choice"
  end_desktop
  save_shots "$work"/*-"$dpi".png
done
echo "PASS"
