#pragma once

#include "framework/save/nrbf/NodePool.h"
#include "framework/save/nrbf/SaveValue.h"
#include "framework/save/nrbf/TypeRef.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Korvi::Save::Nrbf {

// Dictionary<K, V> with K, V other than string/object (DateTime -> Int32,
// SerializableVec2Int -> Int32, ...). Pairs in insertion order.
class SaveMap {
public:
    using Pair = std::pair<SaveValue, SaveValue>;

    SaveMap() = default;
    SaveMap(TypeRef key, TypeRef value) : keyType(std::move(key)), valueType(std::move(value)) {}

    TypeRef keyType = TypeRef::String();
    TypeRef valueType = TypeRef::Object();
    PoolVector<Pair> pairs;
    // Comparer class written for the map; empty picks the library default for the key type.
    std::string comparer;
    std::optional<std::int32_t> version;
    std::optional<std::int32_t> hashSize;

    void Add(SaveValue key, SaveValue value) { pairs.emplace_back(std::move(key), std::move(value)); }
    const SaveValue* Find(const SaveValue& key) const
    {
        for (const auto& p : pairs) {
            if (p.first == key) {
                return &p.second;
            }
        }
        return nullptr;
    }

    bool operator==(const SaveMap& o) const
    {
        return keyType == o.keyType && valueType == o.valueType && pairs == o.pairs;
    }
};

} // namespace Korvi::Save::Nrbf
