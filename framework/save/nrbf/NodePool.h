#pragma once

#include <array>
#include <cstddef>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define ZOLT_NODE_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZOLT_NODE_POOL_OFF 1
#endif
#endif

namespace Korvi::Save::Nrbf {

// Heap cells of save values (records, member lists, dictionary entries...) come
// and go in the hundreds for each save built, encoded or decoded. Freed cells of
// the small sizes these use are kept in a per-thread cache and handed out again,
// which costs a fraction of the general allocator's slow paths. The cache holds
// at most a fixed number of bytes per thread and is released when the thread ends.
namespace NodePool {

// Bytes the calling thread's cache holds now (for tests).
std::size_t CachedBytes() noexcept;
inline constexpr std::size_t kMaxCachedBytes = std::size_t{1} << 20;

namespace detail {

inline constexpr std::size_t kGranule = 16;
inline constexpr std::size_t kMaxPooled = 1024;
inline constexpr std::size_t kClasses = kMaxPooled / kGranule;

struct FreeCell {
    FreeCell* next;
};

// Trivially destructible, so a cell freed while the thread's other statics are
// being torn down still finds valid storage (and then goes to the heap).
struct Cache {
    std::array<FreeCell*, kClasses> heads;
    std::size_t bytes;
    bool released;
    bool armed; // the thread's end will release the cache
};
// Constant-initialised, so the inline paths below reach it without a guard.
inline constinit thread_local Cache cache{};

void* AllocateSlow(std::size_t bytes);
void FreeSlow(void* p, std::size_t bytes) noexcept;

} // namespace detail

// Taking a cell from the cache and giving one back are inline: saves built,
// encoded or decoded do it hundreds of times; the rest is out of line.
inline void* Allocate(std::size_t bytes)
{
#ifndef ZOLT_NODE_POOL_OFF
    using namespace detail;
    if (bytes - 1 < kMaxPooled) {
        const std::size_t c = (bytes - 1) / kGranule;
        if (FreeCell* cell = cache.heads[c]) {
            cache.heads[c] = cell->next;
            cache.bytes -= (c + 1) * kGranule;
            return cell;
        }
    }
#endif
    return detail::AllocateSlow(bytes);
}

inline void Free(void* p, std::size_t bytes) noexcept
{
#ifndef ZOLT_NODE_POOL_OFF
    using namespace detail;
    if (p != nullptr && bytes - 1 < kMaxPooled && cache.armed && !cache.released) {
        const std::size_t c = (bytes - 1) / kGranule;
        const std::size_t size = (c + 1) * kGranule;
        if (cache.bytes + size <= kMaxCachedBytes) {
            auto* cell = static_cast<FreeCell*>(p);
            cell->next = cache.heads[c];
            cache.heads[c] = cell;
            cache.bytes += size;
            return;
        }
    }
#endif
    detail::FreeSlow(p, bytes);
}

} // namespace NodePool

template <class T>
struct PoolAllocator {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "pooled cells are only default-aligned");
    using value_type = T;

    PoolAllocator() noexcept = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t n) { return static_cast<T*>(NodePool::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { NodePool::Free(p, n * sizeof(T)); }

    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept
    {
        return true;
    }
};

template <class T>
using PoolVector = std::vector<T, PoolAllocator<T>>;

} // namespace Korvi::Save::Nrbf
