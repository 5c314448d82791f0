#pragma once

#include "framework/save/nrbf/NodePool.h"
#include "framework/save/nrbf/SaveValue.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvi::Save::Nrbf {

// Dictionary<string, object>: keys in insertion order.
class SaveDict {
public:
    using Entry = std::pair<std::string, SaveValue>;

    SaveDict() = default;
    SaveDict(std::initializer_list<Entry> entries);

    // Replaces the value of an existing key in place, else appends.
    SaveValue& Set(std::string key, SaveValue value);
    // Appends without looking for the key; the caller knows it is new.
    void Append(std::string key, SaveValue value) { entries_.emplace_back(std::move(key), std::move(value)); }
    bool Remove(std::string_view key);
    void Clear() { entries_.clear(); }

    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    const SaveValue* Find(std::string_view key) const;
    SaveValue* Find(std::string_view key);

    // The value under key when present and exactly of type T.
    template <class T>
    const T* Get(std::string_view key) const
    {
        const SaveValue* v = Find(key);
        return v ? v->As<T>() : nullptr;
    }
    template <class T>
    T* Get(std::string_view key)
    {
        SaveValue* v = Find(key);
        return v ? v->As<T>() : nullptr;
    }
    // Copy of a scalar under key when present and of type T.
    template <class T>
    std::optional<T> GetValue(std::string_view key) const
    {
        const T* p = Get<T>(key);
        return p ? std::optional<T>(*p) : std::nullopt;
    }
    template <class T>
    T GetOr(std::string_view key, T fallback) const
    {
        const T* p = Get<T>(key);
        return p ? *p : fallback;
    }
    std::optional<std::int32_t> GetInt32(std::string_view key) const { return GetValue<std::int32_t>(key); }
    std::optional<bool> GetBool(std::string_view key) const { return GetValue<bool>(key); }
    std::optional<float> GetSingle(std::string_view key) const { return GetValue<float>(key); }
    const std::string* GetString(std::string_view key) const { return Get<std::string>(key); }
    const SaveDict* GetDict(std::string_view key) const { return Get<SaveDict>(key); }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    const PoolVector<Entry>& entries() const { return entries_; }
    void Reserve(std::size_t n) { entries_.reserve(n); }

    // Dictionary state as written: mutation count and bucket count. Unset means
    // "as if built by plain inserts".
    std::optional<std::int32_t> version;
    std::optional<std::int32_t> hashSize;

    bool operator==(const SaveDict& other) const { return entries_ == other.entries_; }

private:
    PoolVector<Entry> entries_;
};

// Bucket count of a .NET Dictionary/HashSet built by inserting count items.
std::int32_t HashSizeForCount(std::size_t count);

} // namespace Korvi::Save::Nrbf
