#include "platform/heap_growth.h"

#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace lumen {

namespace {

std::mutex holders_lock;
int holders = 0;

void set_map_threshold([[maybe_unused]] int bytes)
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, bytes);
#endif
}

// Small enough that an array is copied once, cheaply, on its way to a
// mapping of its own; large enough that the many mid-sized blocks a render
// makes meanwhile stay on the heap.
constexpr int MAPPED_FROM = 1 << 20;
// glibc's ceiling for its own moving threshold on 64-bit systems, which it
// reaches after freeing blocks of this size (a large file's text does).
constexpr int GLIBC_CEILING = 32 << 20;

} // namespace

GrowInPlace::GrowInPlace()
{
    const std::lock_guard lock(holders_lock);
    if (holders++ == 0) set_map_threshold(MAPPED_FROM);
}

GrowInPlace::~GrowInPlace()
{
    const std::lock_guard lock(holders_lock);
    if (--holders == 0) set_map_threshold(GLIBC_CEILING);
}

} // namespace lumen
