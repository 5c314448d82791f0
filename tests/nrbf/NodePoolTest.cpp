#include "framework/save/nrbf/NodePool.h"
#include "framework/save/nrbf/SaveValue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace Korvi::Save::Nrbf {
namespace {

// Freeing far more cells than the cache may hold must leave it at its bound:
// the rest goes back to the heap instead of piling up on the thread.
TEST(NodePool, CacheStaysWithinItsBound)
{
    std::vector<void*> cells;
    const std::size_t count = 4 * NodePool::kMaxCachedBytes / 512;
    for (std::size_t i = 0; i < count; ++i) {
        cells.push_back(NodePool::Allocate(512));
    }
    for (void* c : cells) {
        NodePool::Free(c, 512);
    }
    EXPECT_LE(NodePool::CachedBytes(), NodePool::kMaxCachedBytes);
}

// A save built on one thread and dropped on another (the save worker) frees
// cells into the other thread's cache; they must stay usable and intact.
TEST(NodePool, ValuesCrossThreads)
{
    auto build = [] {
        SaveDict d;
        for (int i = 0; i < 200; ++i) {
            SaveRecord r("CellSaveData");
            r.Add("count", i).Add("name", std::string(40, static_cast<char>('a' + i % 26)));
            d.Set("cell" + std::to_string(i), std::move(r));
        }
        return d;
    };
    SaveDict expected = build();
    SaveDict built;
    std::thread([&] { built = build(); }).join();
    EXPECT_EQ(built, expected);
    std::thread([moved = std::move(built)]() mutable { moved.Clear(); }).join();
    SaveDict again = build();
    EXPECT_EQ(again, expected);
}

} // namespace
} // namespace Korvi::Save::Nrbf
