// Large blocks grow where they lie while a large text goes into the editor,
// and come from the heap again once nothing holds that open.
#include "platform/heap_growth.h"

#include <QtTest>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define GLIBC_ALLOCATOR 1
#endif

using namespace lumen;

namespace {

[[maybe_unused]] constexpr size_t MB = 1 << 20;

[[maybe_unused]] long page_faults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Keeps the optimiser from dropping a block nothing reads.
[[maybe_unused]] void keep(void *p) { asm volatile("" : : "r"(p) : "memory"); }

// The page faults of the reallocations that grow a filled block from 64 KB
// to `end` by doubling, as Qt's text document grows its arrays, with small
// blocks allocated in between so it cannot simply grow at the heap's end.
[[maybe_unused]] long faults_growing_to(size_t end)
{
    size_t size = 64 * 1024;
    auto *block = static_cast<char *>(std::malloc(size));
    std::memset(block, 1, size);
    std::vector<void *> neighbours;
    long faults = 0;
    for (; size < end; size *= 2) {
        neighbours.push_back(std::malloc(64));
        const long before = page_faults();
        block = static_cast<char *>(std::realloc(block, 2 * size));
        faults += page_faults() - before;
        std::memset(block + size, 1, size);
        keep(block);
    }
    std::free(block);
    for (void *n : neighbours) std::free(n);
    return faults;
}

} // namespace

class TestHeapGrowth : public QObject {
    Q_OBJECT
private slots:
    // First, while the program has freed no large block: glibc's threshold
    // for giving the heap's top back is still its lowest.
    void after_a_hold_a_freed_block_leaves_its_pages_for_the_next()
    {
#ifndef GLIBC_ALLOCATOR
        QSKIP("glibc's own allocator only");
#else
        { GrowInPlace hold; }
        const auto fill_and_free = [] {
            void *block = std::malloc(8 * MB);
            std::memset(block, 1, 8 * MB);
            keep(block);
            std::free(block);
        };
        fill_and_free();
        const long before = page_faults();
        fill_and_free();
        const long again = page_faults() - before;
        QVERIFY2(again < 100, qPrintable(QString::number(again)));
#endif
    }

    void large_blocks_grow_in_place_while_held()
    {
#ifndef GLIBC_ALLOCATOR
        QSKIP("glibc's own allocator only");
#else
        // A large file's text, read and freed, lifts glibc's threshold for
        // mapping a block on its own above the size of the arrays to come.
        void *text = std::malloc(24 * MB);
        std::memset(text, 1, 24 * MB);
        keep(text);
        std::free(text);
        // Without a copy, only the pages of a block's move to its own
        // mapping (at a megabyte or two) fault.
        constexpr long FEW = 1000;
        {
            GrowInPlace outer;
            {
                GrowInPlace inner; // a second tab loading at the same time
                const long both = faults_growing_to(32 * MB);
                QVERIFY2(both < FEW, qPrintable(QString::number(both)));
            }
            const long outer_only = faults_growing_to(32 * MB);
            QVERIFY2(outer_only < FEW, qPrintable(QString::number(outer_only)));
        }
        // Released, mid-sized blocks are back on the heap, where typing and
        // saving reuse pages already in.
        const size_t mapped = mallinfo2().hblks;
        void *block = std::malloc(2 * MB);
        QCOMPARE(mallinfo2().hblks, mapped);
        std::free(block);
#endif
    }
};

QTEST_APPLESS_MAIN(TestHeapGrowth)
#include "test_heap_growth.moc"
