#pragma once

#include <cstddef>
#include <new>
#include <vector>

namespace Korvi::Save::Nrbf {

// Heap cells of save values (records, member lists, dictionary entries...) come
// and go in the hundreds for each save built, encoded or decoded. Freed cells of
// the small sizes these use are kept in a per-thread cache and handed out again,
// which costs a fraction of the general allocator's slow paths. The cache holds
// at most a fixed number of bytes per thread and is released when the thread ends.
namespace NodePool {

void* Allocate(std::size_t bytes);
void Free(void* p, std::size_t bytes) noexcept;
// Bytes the calling thread's cache holds now (for tests).
std::size_t CachedBytes() noexcept;
inline constexpr std::size_t kMaxCachedBytes = std::size_t{1} << 20;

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
