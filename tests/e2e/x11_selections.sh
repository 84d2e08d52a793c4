#!/usr/bin/env bash
# The desktop's selections with the real binary on its own Xvfb under
# openbox, read and offered by xclip as other programs do: Ctrl+Ins of a
# 16 MiB selection reaches xclip whole (48 MiB of hex, in INCR pieces) and
# one byte more is refused with a box; a selection made with Shift is
# PRIMARY, which a middle click elsewhere pastes, as hex; a paste into the
# Go to field from an owner that answers 100 MB in INCR pieces takes the
# field's fill; Ctrl+Ins in an empty file says there is nothing to copy;
# and nothing of a copy is left on the root window when the program ends.
set -euo pipefail
build=${1:?usage: x11_selections.sh BUILD_DIR}
source "$(dirname "${BASH_SOURCE[0]}")/lib/session.sh"
need_binary "$build"
need_tools Xvfb xdotool openbox xclip xprop python3 sha256sum
make_scratch selections
start_xvfb
start_openbox

owner_pid=""
stop_owner() { [[ -n "$owner_pid" ]] && kill "$owner_pid" 2>/dev/null; }
at_exit stop_owner

focus() { xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1" || true; sleep 0.3; }
# The hex that Copy as Hex gives for a file.
hex_of() {
  python3 - "$1" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
lines = [" ".join("%02X" % b for b in data[i:i + 16]) for i in range(0, len(data), 16)]
sys.stdout.write("\n".join(lines))
PY
}

# 16 MiB, then one byte more: everything selected (Shift+Ctrl+End).
for size in 16777216 16777217; do
  data="$work/big-$size.bin"
  python3 - "$data" "$size" <<'PY'
import sys
size = int(sys.argv[2])
with open(sys.argv[1], "wb") as f:
    f.truncate(size - 4)
    f.seek(0x8010); f.write(bytes([0xDE, 0xAD, 0xBE, 0xEF]))
    f.seek(size - 4); f.write(b"tail")
PY
  printf 'before' | xclip -i -selection clipboard
  start_vexlor "$data"
  focus "$wid"
  xdotool key shift+ctrl+End
  sleep 0.3
  xdotool key ctrl+Insert
  if [[ $size -eq 16777216 ]]; then
    # The copy owns the clipboard once its 48 MiB of text are made (much
    # later in a ThreadSanitizer build than in others).
    for _ in $(seq 60); do
      [[ "$(timeout 10 xclip -o -selection clipboard 2>/dev/null | head -c 6)" == "before" ]] || break
      sleep 0.5
    done
    got=$(timeout 60 xclip -o -selection clipboard | sha256sum)
    want=$(hex_of "$data" | sha256sum)
    [[ "$got" == "$want" ]] || fail "xclip read $(timeout 60 xclip -o -selection clipboard | wc -c) bytes of the 16 MiB copy, not its 50331647 bytes of hex"
  else
    box=$(timeout 20 xdotool search --sync --name '^Copy$' | head -n1) || fail "no box refusing a copy of 16 MiB + 1"
    focus "$box"
    xdotool key Return
    sleep 0.3
    [[ "$(xclip -o -selection clipboard)" == "before" ]] || fail "the refused copy changed the clipboard"
  fi
  alive
  focus "$wid"
  end_with_f3
done
root=$(xprop -root 2>/dev/null | grep -c 'CUTBUFFER\|CUT_BUFFER' || true)
[[ "$root" == 0 ]] || fail "a copy is left on the root window: $(xprop -root | grep 'CUT')"

# PRIMARY: four bytes selected with Shift, as hex; and the Go to field
# takes what it can hold of a 100 MB clipboard ("8010" and the rest).
data="$work/big-16777216.bin"
{ printf '8010\n'; head -c 100000000 /dev/zero | tr '\0' 'x'; } >"$work/paste.txt"
start_vexlor "$data"
focus "$wid"
xdotool key ctrl+j
dlg=$(timeout 20 xdotool search --sync --name '^Go to Offset$' | head -n1) || fail "no Go to Offset dialog"
xclip -quiet -i -selection clipboard <"$work/paste.txt" 2>/dev/null &
owner_pid=$!
sleep 1
focus "$dlg"
xdotool key shift+Insert
sleep 0.5
xdotool key Return
sleep 0.5
xdotool search --name '^Go to Offset$' >/dev/null 2>&1 && fail "the pasted offset did not go (the dialog is still up)"
focus "$wid"
xdotool key shift+Right shift+Right shift+Right
sleep 0.5
primary=$(timeout 10 xclip -o -selection primary)
[[ "$primary" == "DE AD BE EF" ]] || fail "PRIMARY holds '$primary', not 'DE AD BE EF'"
stop_owner
owner_pid=""
end_with_f3

# An empty file: Ctrl+Ins says there is nothing to copy.
: >"$work/empty.bin"
start_vexlor "$work/empty.bin"
focus "$wid"
xdotool key ctrl+Insert
box=$(timeout 20 xdotool search --sync --name '^Copy$' | head -n1) || fail "no box for a copy from an empty file"
focus "$box"
xdotool key Return
sleep 0.3
focus "$wid"
end_with_f3
echo "selections: ok"
