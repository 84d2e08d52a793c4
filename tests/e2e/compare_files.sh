#!/usr/bin/env bash
# Comparing two real files with the real binary on its own Xvfb with
# openbox, at 96 and 192 dpi: the program itself and a copy of it with the
# byte at 0x1000 changed.  The title names both, F6 goes to the byte (its
# hex pair drawn in the comparison's pink in both dumps), and Esc ends the comparison (the title names the first
# file alone, no pink left).
set -euo pipefail
build=${1:?usage: compare_files.sh BUILD_DIR}
source "$(dirname "${BASH_SOURCE[0]}")/lib/session.sh"
need_binary "$build"
need_tools Xvfb xdotool openbox import convert xprop python3
make_scratch compare

first="$work/first.bin" second="$work/second.bin"
cp "$build/vexlor" "$first"
python3 - "$first" "$second" <<'PY'
import sys
data = bytearray(open(sys.argv[1], "rb").read())
data[0x1000] ^= 0xFF
open(sys.argv[2], "wb").write(data)
PY

# Pixels of picture $1 in the comparison's colour (Pink: pure magenta).
pink_pixels() {
  convert "$1" -fill black +opaque "#FF00FF" -fill white -opaque "#FF00FF" -format '%[fx:mean*w*h]' info:
}
shot() {
  sleep 0.6
  import -window "$wid" "$1"
  save_shots "$1"
}
title() { xdotool getwindowname "$wid"; }

for dpi in 96 192; do
  start_desktop 1600x1200 "$dpi"
  start_vexlor --compare "$first" "$second"
  sleep 0.5
  [[ $(title) == *"first.bin <> "*"second.bin" ]] || fail "$dpi dpi: the title does not name both files: $(title)"
  xdotool key F6
  # The cursor one byte back: the changed byte is seen uninverted.
  xdotool key Left
  shot "$work/compare-$dpi.png"
  pink=$(pink_pixels "$work/compare-$dpi.png")
  [[ ${pink%.*} -gt 0 ]] || fail "$dpi dpi: no byte drawn in the comparison's colour"
  xdotool key Escape
  shot "$work/ended-$dpi.png"
  [[ $(title) != *" <> "* ]] || fail "$dpi dpi: Esc left the comparison in the title: $(title)"
  pink=$(pink_pixels "$work/ended-$dpi.png")
  [[ ${pink%.*} -eq 0 ]] || fail "$dpi dpi: pink left after the comparison ended"
  end_with_f3
  end_desktop
done
echo "PASS"
