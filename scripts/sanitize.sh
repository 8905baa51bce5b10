#!/usr/bin/env bash
# The whole test suite built with AddressSanitizer and UndefinedBehaviorSanitizer
# (CMake preset "asan", into build-asan/), headless as the default run. Any
# report fails the test that made it. Tests that cannot run instrumented are
# named, each with its reason, in tests/sanitizers/asan-excluded.txt; leaks
# inside the uninstrumented system libraries are in tests/sanitizers/lsan.supp.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset asan
cmake --build --preset asan

here="$PWD"
export QT_QPA_PLATFORM=offscreen
# Qt WebEngine cannot use its sandbox when the tests run as root (CI does).
export QTWEBENGINE_DISABLE_SANDBOX=1
# LeakSanitizer tells glibc's dynamic TLS blocks apart by where they start in
# their page; with glibc 2.36 a block can look like the old layout, and its
# scan then reads a range that is no memory at all and dies at exit
# ("Tracer caught signal 11"), whichever test happened to lay its heap out
# that way. Without the __tls_get_addr hook those blocks are not scanned as
# roots: that could only report a leak that is none, never hide one.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=0:detect_stack_use_after_return=0:check_initialization_order=1:strict_init_order=1:intercept_tls_get_addr=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$here/tests/sanitizers/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$here/tests/sanitizers/ubsan.supp${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

# "name  reason" and "name  option  reason" lines; '#' starts a comment.
names() { sed -e 's/#.*//' "$1" | awk 'NF { printf "%s^%s$", sep, $1; sep = "|" }'; }
left_out="$(names tests/sanitizers/asan-excluded.txt)|$(names tests/sanitizers/asan-relaxed.txt)"
ctest --test-dir build-asan --output-on-failure -j2 -E "$left_out"

# The tests that need one check off, each on its own with that option.
sed -e 's/#.*//' tests/sanitizers/asan-relaxed.txt | awk 'NF { print $1, $2 }' | while read -r name option; do
  ASAN_OPTIONS="$ASAN_OPTIONS:$option" ctest --test-dir build-asan --output-on-failure -R "^$name\$"
done
