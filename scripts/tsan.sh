#!/usr/bin/env bash
# ThreadSanitizer on the tests whose threads meet through synchronisation it
# can see. Qt 6's mutexes, semaphores and event queues are futex-based and
# invisible to it, so a Qt-driven hand-over would be reported as a race on
# every render; these tests exercise our shared data across std::thread and
# std::mutex instead:
#   test_preview_thread_sharing  documents read on one thread while the next
#                                are built from the same section contents on
#                                another, and recycled there (the render
#                                thread's hand-over)
#   test_workspace_recovery      the recovery folder's disk lane: saves,
#                                removes, flushes and the folder it creates
#   test_background_service      the background service's lanes, and readers
#                                on its threads going through text snapshots
#                                while the store they came from takes edits
# The preview renderer's own hand-over of results (QSemaphore, posted
# events) is Qt's and stays out.
set -euo pipefail
cd "$(dirname "$0")/.."
tests=(test_preview_thread_sharing test_workspace_recovery test_background_service)
cmake --preset tsan
cmake --build --preset tsan --target "${tests[@]}"
export QT_QPA_PLATFORM=offscreen
# Qt is not instrumented: what its own threads (Qt Test's watchdog, for one)
# do through its interceptors is ordered by futexes the sanitizer cannot
# see, so calls from uninstrumented libraries are not checked; ours are.
# The fixtures start helper programs (QProcess: a child that runs exec at
# once), after which the services start their threads; the sanitizer takes
# that for threads in a forked child unless told otherwise.
export TSAN_OPTIONS="die_after_fork=0:halt_on_error=1:second_deadlock_stack=1:ignore_noninstrumented_modules=1:suppressions=$PWD/tests/sanitizers/tsan.supp${TSAN_OPTIONS:+:$TSAN_OPTIONS}"
regex=$(printf '^%s$|' "${tests[@]}")
ctest --test-dir build-tsan --output-on-failure -R "${regex%|}"
