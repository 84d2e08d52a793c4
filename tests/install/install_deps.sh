#!/usr/bin/env bash
# scripts/install-deps.sh waits for apt's lock when another package manager
# holds it (as unattended upgrades do on a fresh machine), saying so once,
# and gives up with apt's own error when the lock stays held; apt, dpkg and
# id are stand-ins here, so nothing is installed.
set -euo pipefail
source_dir=${2:?usage: install_deps.sh BUILD_DIR SOURCE_DIR}
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/vexlor-install-deps-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
# Nothing is installed; the caller is root (no sudo).
printf '#!/bin/sh\necho "unknown ok not-installed"\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\necho 0\n' >"$work/bin/id"
# apt-get fails on the lock while $work/held holds a number above 0,
# counting it down at each call, and logs its arguments.
cat >"$work/bin/apt-get" <<'APT'
#!/bin/bash
echo "$*" >>"$STUB_DIR/calls"
held=$(cat "$STUB_DIR/held")
if ((held > 0)); then
  echo $((held - 1)) >"$STUB_DIR/held"
  echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (unattended-upgr)" >&2
  exit 100
fi
APT
chmod +x "$work/bin/"*

run() {  # HELD_TIMES WAIT_LIMIT: sets out and status
  echo "$1" >"$work/held"
  : >"$work/calls"
  status=0
  out=$(STUB_DIR=$work PATH="$work/bin:$PATH" VEXLOR_APT_LOCK_WAIT=$2 bash "$source_dir/scripts/install-deps.sh" 2>&1) ||
    status=$?
}

# The lock is freed after three tries: the script waits, says so once, and
# installs.
run 3 10
((status == 0)) || fail "exit $status with the lock freed: $out"
[[ $(grep -c "waiting for it" <<<"$out") -eq 1 ]] || fail "no single line saying it waits: $out"
grep -q "^install " "$work/calls" || fail "apt-get install never ran: $(cat "$work/calls")"
grep -q "Could not get lock" <<<"$out" && fail "apt's lock error shown though the lock came free: $out"

# The lock stays held: after the limit, apt's own error and its code.
run 1000 2
((status == 100)) || fail "exit $status with the lock held, not apt's 100: $out"
grep -q "Could not get lock" <<<"$out" || fail "apt's reason not shown: $out"
grep -q "^install " "$work/calls" && fail "apt-get install ran after update failed"

# Free at once: no word of waiting.
run 0 10
((status == 0)) || fail "exit $status: $out"
grep -q "waiting" <<<"$out" && fail "a wait announced with no lock held: $out"
echo "install-deps waits for apt's lock"
