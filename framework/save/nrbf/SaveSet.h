/*
 * Holds distinct strings in insertion order, with Add scanning the items before it appends. Code
 * that pushes into items directly bypasses that duplicate check.
 */
#pragma once

#include "framework/save/nrbf/NodePool.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvi::Save::Nrbf {

// HashSet<string>, in insertion order.
class SaveSet {
public:
    PoolVector<std::string> items;
    std::optional<std::int32_t> version;
    std::optional<std::int32_t> capacity;

    // False when already present.
    bool Add(std::string v)
    {
        if (Contains(v)) {
            return false;
        }
        items.push_back(std::move(v));
        return true;
    }
    bool Contains(std::string_view v) const { return std::find(items.begin(), items.end(), v) != items.end(); }
    std::size_t size() const { return items.size(); }

    // Order matters here: {a, b} differs from {b, a}. Version and capacity are ignored.
    bool operator==(const SaveSet& o) const { return items == o.items; }
};

} // namespace Korvi::Save::Nrbf
