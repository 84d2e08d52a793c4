#!/usr/bin/env bash
# The character column of the real binary in each character set, on its
# own Xvfb with openbox: the same file (text in UTF-8, EBCDIC and code page
# 437 bytes) shown with --charset NAME for every set, each picture taken;
# the hex column is the same in all of them and the character column of
# every set but ASCII differs from ASCII's.  An unknown set exits 64.
set -euo pipefail
build=${1:?usage: charsets.sh BUILD_DIR}
source "$(dirname "${BASH_SOURCE[0]}")/lib/session.sh"
need_binary "$build"
need_tools Xvfb xdotool openbox import convert compare python3
make_scratch charsets

data="$work/text.bin"
python3 - "$data" <<'PY'
import sys
text = "na\u00efve caf\u00e9 \u2014 \u263a "
b = text.encode("utf-8") * 2 + text.encode("utf-16-le") + "HELLO WORLD".encode("cp037") + bytes(range(0x80, 0x100))
open(sys.argv[1], "wb").write(b)
PY

status=0
"$binary" --charset klingon "$data" >/dev/null 2>"$work/unknown.log" || status=$?
[[ $status -eq 64 ]] || fail "an unknown set exited $status, not 64"
grep -q 'utf-16be' "$work/unknown.log" || fail "the unknown set's message lists no sets: $(cat "$work/unknown.log")"

xvfb_screen=1280x1024x24 start_xvfb
start_openbox
export XDG_CONFIG_HOME="$work/config"
shoot() {
  local name=$1 pid wid
  "$binary" --charset "$name" "$data" >"$work/app-$name.log" 2>&1 &
  pid=$!
  wid=$(timeout 20 xdotool search --sync --name '^Vexlor:  ' | head -n1) || fail "$name: no main window"
  sleep 0.8
  import -window "$wid" "$work/$name.png"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}
# The hex pairs and the character cells of the first lines, from the
# window's own picture (the dump's cells start a few pixels in).
part() { convert "$1" -crop "$2" +repage "$3"; }
sets=(ascii latin1 cp1252 cp437 cp037 cp1047 utf-8 utf-16le utf-16be)
for name in "${sets[@]}"; do shoot "$name"; done
read -r w h < <(identify -format '%w %h\n' "$work/ascii.png")
hex="$((w * 11 / 100))x$((h / 4))+$((w * 6 / 100))+$((h / 20))"
chars="$((w * 16 / 100))x$((h / 4))+$((w * 38 / 100))+$((h / 20))"
part "$work/ascii.png" "$hex" "$work/ascii-hex.png"
part "$work/ascii.png" "$chars" "$work/ascii-chars.png"
for name in "${sets[@]:1}"; do
  part "$work/$name.png" "$hex" "$work/$name-hex.png"
  part "$work/$name.png" "$chars" "$work/$name-chars.png"
  [[ $(compare -metric AE "$work/ascii-hex.png" "$work/$name-hex.png" null: 2>&1) == 0 ]] ||
    fail "$name: the hex column differs from ASCII's"
  [[ $(compare -metric AE "$work/ascii-chars.png" "$work/$name-chars.png" null: 2>&1) != 0 ]] ||
    fail "$name: the character column is ASCII's"
done
if [[ -n "${VEXLOR_E2E_SHOTS:-}" ]]; then cp "$work"/*.png "$VEXLOR_E2E_SHOTS"/; fi
echo "PASS"
