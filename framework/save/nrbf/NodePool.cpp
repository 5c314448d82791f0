/*
 * Slow half of the per-thread cell cache, reached when the inline Allocate and Free can't finish
 * alone. It takes new cells from the heap, arms the cache on a thread's first pooled free, and
 * empties it when the thread ends.
 */
#include "framework/save/nrbf/NodePool.h"

namespace Korvi::Save::Nrbf::NodePool {

namespace {

using namespace detail;

void ReleaseAll() noexcept
{
    for (FreeCell*& head : cache.heads) {
        while (head) {
            // The link lives inside the cell, so it must be read before the delete.
            FreeCell* next = head->next;
            ::operator delete(static_cast<void*>(head));
            head = next;
        }
    }
    cache.bytes = 0;
}

struct Releaser {
    bool on = false;
    ~Releaser()
    {
        ReleaseAll();
        // Cells freed later in the thread's teardown then go to the heap, since nothing would
        // empty the cache again.
        cache.released = true;
    }
};
thread_local Releaser releaser;

} // namespace

namespace detail {

void* AllocateSlow(std::size_t bytes)
{
#ifndef ZOLT_NODE_POOL_OFF
    // For 20 bytes, (19 / 16 + 1) * 16 gives 32, the size FreeSlow counts for class 1.
    if (bytes != 0 && bytes <= kMaxPooled) {
        // Cells are always of their class's full size, whichever request made them.
        return ::operator new(((bytes - 1) / kGranule + 1) * kGranule);
    }
#endif
    return ::operator new(bytes);
}

void FreeSlow(void* p, std::size_t bytes) noexcept
{
    if (p == nullptr) {
        return;
    }
#ifndef ZOLT_NODE_POOL_OFF
    if (bytes != 0 && bytes <= kMaxPooled && !cache.released) {
        const std::size_t c = (bytes - 1) / kGranule;
        const std::size_t size = (c + 1) * kGranule;
        if (cache.bytes + size <= kMaxCachedBytes) {
            if (!cache.armed) {
                cache.armed = true;
                releaser.on = true; // constructs it, so the thread's end releases the cache
            }
            auto* cell = static_cast<FreeCell*>(p);
            cell->next = cache.heads[c];
            cache.heads[c] = cell;
            cache.bytes += size;
            return;
        }
    }
#else
    static_cast<void>(bytes);
#endif
    ::operator delete(p);
}

} // namespace detail

std::size_t CachedBytes() noexcept { return cache.bytes; }

} // namespace Korvi::Save::Nrbf::NodePool
