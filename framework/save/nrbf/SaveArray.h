#pragma once

#include "framework/save/nrbf/NodePool.h"
#include "framework/save/nrbf/SaveValue.h"
#include "framework/save/nrbf/TypeRef.h"

#include <cstdint>
#include <vector>

namespace Korvi::Save::Nrbf {

// T[]: primitive arrays (Int32[] ...), string[], object[] and record arrays
// (CellSaveData[]). Multi-dimensional or offset arrays read from a stream keep
// their shape in lengths/lowerBounds (empty for a plain zero-based vector).
class SaveArray {
public:
    SaveArray() = default;
    explicit SaveArray(TypeRef element) : elementType(std::move(element)) {}

    TypeRef elementType = TypeRef::Object();
    PoolVector<SaveValue> items;
    std::vector<std::int32_t> lengths;
    std::vector<std::int32_t> lowerBounds;

    void Add(SaveValue v) { items.push_back(std::move(v)); }
    std::size_t size() const { return items.size(); }

    bool operator==(const SaveArray& o) const
    {
        return elementType == o.elementType && items == o.items && lengths == o.lengths &&
               lowerBounds == o.lowerBounds;
    }
};

} // namespace Korvi::Save::Nrbf
