# Sourced by `./test.sh --tsan`: any race ThreadSanitizer finds in Vexlor
# fails the test that ran into it; those inside system libraries, which are
# not built with it, are passed over by name in tsan.supp.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export TSAN_OPTIONS="suppressions=$here/tsan.supp:halt_on_error=1:exitcode=66:second_deadlock_stack=1:print_suppressions=0"
