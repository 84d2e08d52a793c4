#!/usr/bin/env bash
# Comparing two real files with the real binary on its own Xvfb with
# openbox, at 96 and 192 dpi: the program itself and a copy of it with the
# byte at 0x1000 changed.  The title names both, F6 goes to the byte (its
# hex pair drawn in the comparison's pink in both dumps), View > Difference
# Colour... makes it green, and Esc ends the comparison (the title names
# the first file alone, no pink or green left).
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

# Pixels of picture $1 in colour $2; in the comparison's colour (Pink:
# pure magenta).
colour_pixels() {
  convert "$1" -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:mean*w*h]' info:
}
pink_pixels() { colour_pixels "$1" "#FF00FF"; }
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
  # View > Difference Colour..., two colours down from Pink: Green, for
  # both dumps at once and in the profile.
  xdotool key alt+v
  sleep 0.3
  xdotool key d
  sleep 0.5
  xdotool key Down Down Return
  shot "$work/green-$dpi.png"
  green=$(colour_pixels "$work/green-$dpi.png" "#00FF00")
  pink=$(pink_pixels "$work/green-$dpi.png")
  [[ ${green%.*} -gt 0 && ${pink%.*} -eq 0 ]] || fail "$dpi dpi: the differing bytes are not green after OK"
  grep -q 'difference=8' "$work/config/vexlor/profile.ini" || fail "$dpi dpi: the colour is not in the profile"
  xdotool key Escape
  shot "$work/ended-$dpi.png"
  [[ $(title) != *" <> "* ]] || fail "$dpi dpi: Esc left the comparison in the title: $(title)"
  pink=$(pink_pixels "$work/ended-$dpi.png")
  green=$(colour_pixels "$work/ended-$dpi.png" "#00FF00")
  [[ ${pink%.*} -eq 0 && ${green%.*} -eq 0 ]] || fail "$dpi dpi: the comparison's colour left after it ended"
  end_with_f3
  end_desktop
done
echo "PASS"
