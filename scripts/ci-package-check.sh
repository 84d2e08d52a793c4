#!/usr/bin/env bash
# For CI machines only: builds the Debian package from BUILD_DIR, installs it
# for real with apt-get, checks that `vexlor` runs from the PATH and that
# its desktop entry reached the menu database, then removes it and checks
# that nothing of it is left.  Needs root (or sudo) and apt-get.
set -euo pipefail
build=${1:?usage: ci-package-check.sh BUILD_DIR}
fail() { echo "FAIL: $*"; exit 1; }
sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
if [[ "$(dpkg-query -W -f='${Status}' vexlor 2>/dev/null || true)" == "install ok installed" ]]; then
  fail "a vexlor package is installed already; this check would replace it"
fi
work=$(mktemp -d /tmp/vexlor-ci-deb-XXXXXX)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"  # apt's sandbox user reads the package from here

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 || fail "cpack: $(cat "$work/cpack.log")"
deb=$(ls "$work"/vexlor_*.deb)
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get install -y -qq "$deb" >"$work/apt.log" 2>&1 || fail "apt-get install: $(cat "$work/apt.log")"

status=0
path=$(command -v vexlor) || fail "vexlor is not on the PATH"
[[ "$path" == /usr/bin/vexlor ]] || fail "vexlor runs from $path"
env -u DISPLAY -u WAYLAND_DISPLAY vexlor /dev/null >/dev/null 2>&1 || status=$?
[[ $status -eq 2 ]] || fail "vexlor without a display ended with $status"
[[ -f /usr/share/applications/vexlor.desktop ]] || fail "no desktop entry"
if command -v update-desktop-database >/dev/null; then
  grep -q "vexlor.desktop" /usr/share/applications/mimeinfo.cache || fail "the entry is not in the MIME cache"
fi
man -w vexlor >/dev/null 2>&1 || fail "man cannot find vexlor(1)"

$sudo apt-get remove -y -qq vexlor >"$work/remove.log" 2>&1 || fail "apt-get remove: $(cat "$work/remove.log")"
left=$(ls /usr/bin/vexlor /usr/lib/vexlor /usr/share/applications/vexlor.desktop /usr/share/man/man1/vexlor.1.gz \
  /usr/share/icons/hicolor/*/apps/vexlor.* /usr/share/doc/vexlor 2>/dev/null || true)
[[ -z "$left" ]] || fail "left after removal: $left"
if [[ -f /usr/share/applications/mimeinfo.cache ]] && grep -q "vexlor.desktop" /usr/share/applications/mimeinfo.cache; then
  fail "the MIME cache still names vexlor.desktop"
fi
echo "package $(basename "$deb") installed, ran and was removed cleanly"
