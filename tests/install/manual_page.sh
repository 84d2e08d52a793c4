#!/usr/bin/env bash
# The manual page renders without a single warning and covers what a user
# looks for: the argument, keys, mouse, profile sections, exit codes, files
# and where to report.
set -euo pipefail
source_dir=${2:?usage: manual_page.sh BUILD_DIR SOURCE_DIR}
page="$source_dir/packaging/vexlor.1"
fail() { echo "FAIL: $*"; exit 1; }
command -v groff >/dev/null || fail "groff missing"

warnings=$(groff -ww -z -man "$page" 2>&1)
[[ -z "$warnings" ]] || fail "groff warns: $warnings"
if command -v man >/dev/null; then
  rendered=$(MANWIDTH=80 man -l "$page" 2>"${TMPDIR:-/tmp}/vexlor-man.$$") || fail "man -l failed"
  errors=$(cat "${TMPDIR:-/tmp}/vexlor-man.$$"); rm -f "${TMPDIR:-/tmp}/vexlor-man.$$"
  [[ -z "$errors" ]] || fail "man -l says: $errors"
else
  rendered=$(groff -man -Tutf8 "$page" 2>/dev/null)
fi
for section in NAME SYNOPSIS DESCRIPTION ARGUMENTS KEYS MOUSE PROFILE "EXIT STATUS" FILES BUGS; do
  grep -q "^$section" <<<"$rendered" || fail "no section $section"
done
for word in PM_Drives PM_SPOOLER PM_SPOOLER_PRINTER Tarnix profile.ini "Ctrl+O" F3; do
  grep -qF "$word" <<<"$rendered" || fail "the page never mentions $word"
done
echo "manual page renders cleanly"
