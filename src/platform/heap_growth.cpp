#include "platform/heap_growth.h"

#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace lumen {

namespace {

std::mutex holders_lock;
int holders = 0;

// glibc's ceiling for its own moving threshold on 64-bit systems, which it
// reaches after freeing blocks of this size (a large file's text does).
constexpr int GLIBC_CEILING = 32 << 20;

// Small enough that an array is copied once, cheaply, on its way to a
// mapping of its own; large enough that the many mid-sized blocks a render
// makes meanwhile stay on the heap.
constexpr int MAPPED_FROM = 1 << 20;

void map_large_blocks()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, MAPPED_FROM);
    // Free pages at the heap's top would serve a growing array until it
    // outgrew them, and its move to a mapping would then copy all it had
    // grown to: they go back to the system at the next large free.
    mallopt(M_TRIM_THRESHOLD, MAPPED_FROM);
#endif
}

void keep_large_blocks_on_the_heap()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, GLIBC_CEILING);
    // Setting a threshold stops glibc moving either of them. Left where
    // it was (128 KB in a program that has freed no large block yet), the
    // heap's top would go back to the system at every free, and each large
    // copy after it (a recovery record, a render) would fault its pages in
    // anew: 10 MB took 60 ms instead of 2. Twice the mapping threshold is
    // where glibc's own rule puts it.
    mallopt(M_TRIM_THRESHOLD, 2 * GLIBC_CEILING);
#endif
}

} // namespace

GrowInPlace::GrowInPlace()
{
    const std::lock_guard lock(holders_lock);
    if (holders++ == 0) map_large_blocks();
}

GrowInPlace::~GrowInPlace()
{
    const std::lock_guard lock(holders_lock);
    if (--holders == 0) keep_large_blocks_on_the_heap();
}

} // namespace lumen
