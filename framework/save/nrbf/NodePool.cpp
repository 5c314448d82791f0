#include "framework/save/nrbf/NodePool.h"

#include <array>

#if defined(__SANITIZE_ADDRESS__)
#define ZOLT_NODE_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZOLT_NODE_POOL_OFF 1
#endif
#endif

namespace Korvi::Save::Nrbf::NodePool {

namespace {

constexpr std::size_t kGranule = 16;
constexpr std::size_t kMaxPooled = 1024;
constexpr std::size_t kClasses = kMaxPooled / kGranule;

struct FreeCell {
    FreeCell* next;
};

// Trivially destructible, so a cell freed while the thread's other statics are
// being torn down still finds valid storage (and then goes to the heap).
struct Cache {
    std::array<FreeCell*, kClasses> heads;
    std::size_t bytes;
    bool released;
    bool armed;
};
thread_local Cache cache{};

void ReleaseAll() noexcept
{
    for (FreeCell*& head : cache.heads) {
        while (head) {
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
        cache.released = true;
    }
};
thread_local Releaser releaser;

#ifndef ZOLT_NODE_POOL_OFF
std::size_t ClassOf(std::size_t bytes) { return (bytes - 1) / kGranule; }
#endif

} // namespace

void* Allocate(std::size_t bytes)
{
#ifndef ZOLT_NODE_POOL_OFF
    if (bytes != 0 && bytes <= kMaxPooled) {
        const std::size_t c = ClassOf(bytes);
        if (FreeCell* cell = cache.heads[c]) {
            cache.heads[c] = cell->next;
            cache.bytes -= (c + 1) * kGranule;
            return cell;
        }
        // Cells are always of their class's full size, whichever request made them.
        return ::operator new((c + 1) * kGranule);
    }
#endif
    return ::operator new(bytes);
}

void Free(void* p, std::size_t bytes) noexcept
{
    if (p == nullptr) {
        return;
    }
#ifndef ZOLT_NODE_POOL_OFF
    if (bytes != 0 && bytes <= kMaxPooled && !cache.released) {
        const std::size_t c = ClassOf(bytes);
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

std::size_t CachedBytes() noexcept { return cache.bytes; }

} // namespace Korvi::Save::Nrbf::NodePool
