#include "platform/base/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void mapLargeBuffersApart()
{
#if defined(__GLIBC__)
    constexpr int LargeBufferBytes = 128 * 1024; // the allocator's own starting threshold, now kept
    mallopt(M_MMAP_THRESHOLD, LargeBufferBytes);
#endif
}
