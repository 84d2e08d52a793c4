# Sourced by `./test.sh --tsan`: any report of ThreadSanitizer about Vexlor
# fails the test that ran into it; those about system libraries' own
# locking, which are not built with it, are passed over by name in
# tsan.supp.  A process is not held a second at its end (the runtime's
# default, for races in exit handlers), which the tests that time the
# program's end would take for a hang: a tenth of a second.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export TSAN_OPTIONS="suppressions=$here/tsan.supp:halt_on_error=1:exitcode=66:second_deadlock_stack=1:atexit_sleep_ms=100:print_suppressions=0"
