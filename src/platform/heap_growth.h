#pragma once
// Qt's text document keeps its blocks and its text in arrays that double
// when full. An array on the heap is doubled by a copy into fresh pages:
// at 500,000 lines that is a 32 MB copy, some 8,000 page faults, and the
// UI thread stops for 50 to 100 ms at a time while a large file goes into
// the editor. An array mapped on its own grows where it lies (mremap),
// without a copy or a fault.
//
// glibc maps an allocation on its own above a threshold, which it raises
// as the program frees large blocks, so after the text of a large file
// has been read and freed the editor's arrays stay on the heap. While a
// GrowInPlace lives, allocations of a megabyte or more are mapped. An
// array still moves once, by a copy, from the heap to its own mapping;
// the free pages at the heap's top go back to the system meanwhile, so
// that the move comes while the array is small instead of when it has
// outgrown them. Once the last one ends, both thresholds go where glibc's
// own rule puts them after a large file, so the large copies typing and
// saving make reuse heap pages again.
//
// Here because it is a call to the C library, like the thread priority.
namespace lumen {

class GrowInPlace {
public:
    GrowInPlace();
    ~GrowInPlace();
    GrowInPlace(const GrowInPlace &) = delete;
    GrowInPlace &operator=(const GrowInPlace &) = delete;
};

} // namespace lumen
