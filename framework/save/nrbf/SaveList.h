#pragma once

#include "framework/save/nrbf/NodePool.h"
#include "framework/save/nrbf/SaveValue.h"
#include "framework/save/nrbf/TypeRef.h"

#include <optional>
#include <vector>

namespace Korvi::Save::Nrbf {

// List<T> with its element type.
class SaveList {
public:
    SaveList() = default;
    explicit SaveList(TypeRef element) : elementType(std::move(element)) {}

    TypeRef elementType = TypeRef::Object();
    PoolVector<SaveValue> items;
    // List state as written; unset means "built by Add" (capacity 0 or 4, 8, 16...; version = count).
    std::optional<std::int32_t> capacity;
    std::optional<std::int32_t> version;

    void Add(SaveValue v) { items.push_back(std::move(v)); }
    std::size_t size() const { return items.size(); }

    bool operator==(const SaveList& o) const { return elementType == o.elementType && items == o.items; }
};

} // namespace Korvi::Save::Nrbf
