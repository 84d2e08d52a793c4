#!/usr/bin/env bash
# Bookmarks in the real binary on its own Xvfb with openbox, at 96 and 192
# dpi: Ctrl+J to line 0x3000, Ctrl+B, and the line shows the bookmark's
# cyan tint; F3 ends the program, and in the next run on the same file
# (its store under the scratch XDG_DATA_HOME) the line is out of view until
# F2 brings the cursor to it, tint and all.
set -euo pipefail
build=${1:?usage: bookmarks.sh BUILD_DIR}
source "$(dirname "${BASH_SOURCE[0]}")/lib/session.sh"
need_binary "$build"
need_tools Xvfb xdotool openbox import convert xprop python3
make_scratch bookmarks
data="$work/data.bin"
python3 - "$data" <<'PY'
import sys
open(sys.argv[1], "wb").write(bytes(i & 0xFF for i in range(1 << 20)))
PY
export XDG_DATA_HOME="$work/data-home"

shot() { sleep 0.6; import -window "$wid" "$1"; }
cyan="#00FFFF"

for dpi in 96 192; do
  start_desktop 1600x1000 "$dpi"
  rm -rf "$XDG_DATA_HOME"
  start_vexlor "$data"
  xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true
  # The cyan there is before any bookmark (the window manager's own, at
  # some resolutions) is the baseline.
  shot "$work/none-$dpi.png"
  base=$(pixels "$work/none-$dpi.png" "$cyan")
  xdotool key ctrl+j
  sleep 0.5
  xdotool type --delay 20 30000
  xdotool key Return
  sleep 0.3
  xdotool key ctrl+b
  shot "$work/bookmarked-$dpi.png"
  (( $(pixels "$work/bookmarked-$dpi.png" "$cyan") > base + 50 )) || fail "$dpi dpi: no tint on the bookmarked line"
  end_with_f3
  [[ -s "$XDG_DATA_HOME/vexlor/bookmarks" ]] || fail "$dpi dpi: no bookmark store"
  start_vexlor "$data"
  xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true
  shot "$work/again-$dpi.png"
  (( $(pixels "$work/again-$dpi.png" "$cyan") <= base )) || fail "$dpi dpi: the bookmarked line shows before F2"
  xdotool key F2
  shot "$work/f2-$dpi.png"
  (( $(pixels "$work/f2-$dpi.png" "$cyan") > base + 50 )) || fail "$dpi dpi: F2 did not bring the bookmark into view"
  end_with_f3
  end_desktop
  save_shots "$work"/*-"$dpi".png
done
echo "PASS"
