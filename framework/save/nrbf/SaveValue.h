#pragma once

#include "framework/save/nrbf/Box.h"
#include "framework/save/nrbf/Scalars.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace Korvi::Save::Nrbf {

class SaveDict;
class SaveMap;
class SaveList;
class SaveArray;
class SaveSet;
class SaveRecord;
struct SaveEnum;

// One value of a save graph: what a Dictionary<string, object> can hold.
// Containers are held by value: copying a SaveValue copies the whole subtree.
class SaveValue {
public:
    enum class Kind : std::uint8_t {
        Null, Boolean, SByte, Byte, Int16, UInt16, Int32, UInt32, Int64, UInt64, Single, Double,
        Char, TimeSpan, DateTime, Decimal, String, Enum, Dict, Map, List, Array, Set, Record,
    };

    using Storage = std::variant<std::monostate, bool, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t,
                                 std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float, double, Char,
                                 TimeSpan, DateTime, Decimal, std::string, Box<SaveEnum>, Box<SaveDict>,
                                 Box<SaveMap>, Box<SaveList>, Box<SaveArray>, Box<SaveSet>, Box<SaveRecord>>;

    // Scalars are built inline: readers build thousands of them per save.
    SaveValue() : storage_() {}
    SaveValue(std::nullptr_t) : storage_() {}
    SaveValue(bool v) : storage_(v) {}
    SaveValue(std::int8_t v) : storage_(v) {}
    SaveValue(std::uint8_t v) : storage_(v) {}
    SaveValue(std::int16_t v) : storage_(v) {}
    SaveValue(std::uint16_t v) : storage_(v) {}
    SaveValue(std::int32_t v) : storage_(v) {}
    SaveValue(std::uint32_t v) : storage_(v) {}
    SaveValue(std::int64_t v) : storage_(v) {}
    SaveValue(std::uint64_t v) : storage_(v) {}
    SaveValue(float v) : storage_(v) {}
    SaveValue(double v) : storage_(v) {}
    SaveValue(Char v) : storage_(v) {}
    SaveValue(TimeSpan v) : storage_(v) {}
    SaveValue(DateTime v) : storage_(v) {}
    SaveValue(Decimal v) : storage_(std::move(v)) {}
    SaveValue(std::string v) : storage_(std::move(v)) {}
    SaveValue(std::string_view v);
    // A T of the storage built in place from args: readers build thousands.
    template <class T, class... A>
    explicit SaveValue(std::in_place_type_t<T> type, A&&... args) : storage_(type, std::forward<A>(args)...)
    {
    }
    SaveValue(const char* v);
    SaveValue(SaveEnum v);
    SaveValue(SaveDict v);
    SaveValue(SaveMap v);
    SaveValue(SaveList v);
    SaveValue(SaveArray v);
    SaveValue(SaveSet v);
    SaveValue(SaveRecord v);
    // Keep char and long-size integers from picking an arbitrary overload.
    template <class T>
        requires(std::is_same_v<T, char> || std::is_same_v<T, long> || std::is_same_v<T, unsigned long>)
    SaveValue(T) = delete;

    SaveValue(const SaveValue&);
    SaveValue(SaveValue&&) noexcept;
    SaveValue& operator=(const SaveValue&);
    SaveValue& operator=(SaveValue&&) noexcept;
    // Numbers, dates and nulls need no destructor: graphs hold thousands of them.
    ~SaveValue()
    {
        if (storage_.index() > kLastTrivial) {
            Destroy();
        }
    }

    Kind kind() const { return static_cast<Kind>(storage_.index()); }
    bool IsNull() const { return kind() == Kind::Null; }
    // True for every kind that the wire writes as a primitive (numbers, bool, char, dates...).
    bool IsPrimitive() const;

    // The held value when it is exactly of type T, else nullptr. T is one of the
    // storage scalars, std::string, or a container/record class.
    template <class T>
    const T* As() const;
    template <class T>
    T* As();

    const Storage& storage() const { return storage_; }
    Storage& storage() { return storage_; }

    bool operator==(const SaveValue& other) const;

private:
    static constexpr std::size_t kLastTrivial = static_cast<std::size_t>(Kind::DateTime);
    void Destroy() noexcept;

    // In a union so that the destructor can skip values that hold nothing to free.
    union {
        Storage storage_;
    };
};

std::string_view KindName(SaveValue::Kind kind);

namespace detail {
template <class T>
struct Stored {
    using type = T;
};
template <> struct Stored<SaveEnum> { using type = Box<SaveEnum>; };
template <> struct Stored<SaveDict> { using type = Box<SaveDict>; };
template <> struct Stored<SaveMap> { using type = Box<SaveMap>; };
template <> struct Stored<SaveList> { using type = Box<SaveList>; };
template <> struct Stored<SaveArray> { using type = Box<SaveArray>; };
template <> struct Stored<SaveSet> { using type = Box<SaveSet>; };
template <> struct Stored<SaveRecord> { using type = Box<SaveRecord>; };
template <class T>
inline constexpr bool kBoxed = !std::is_same_v<typename Stored<T>::type, T>;
} // namespace detail

template <class T>
const T* SaveValue::As() const
{
    const auto* p = std::get_if<typename detail::Stored<T>::type>(&storage_);
    if constexpr (detail::kBoxed<T>) {
        return p ? p->get() : nullptr;
    } else {
        return p;
    }
}

template <class T>
T* SaveValue::As()
{
    auto* p = std::get_if<typename detail::Stored<T>::type>(&storage_);
    if constexpr (detail::kBoxed<T>) {
        return p ? p->get() : nullptr;
    } else {
        return p;
    }
}

} // namespace Korvi::Save::Nrbf

#include "framework/save/nrbf/SaveArray.h"
#include "framework/save/nrbf/SaveDict.h"
#include "framework/save/nrbf/SaveEnum.h"
#include "framework/save/nrbf/SaveList.h"
#include "framework/save/nrbf/SaveMap.h"
#include "framework/save/nrbf/SaveRecord.h"
#include "framework/save/nrbf/SaveSet.h"

namespace Korvi::Save {
using Nrbf::DateTime;
using Nrbf::DateTimeKind;
using Nrbf::SaveArray;
using Nrbf::SaveDict;
using Nrbf::SaveEnum;
using Nrbf::SaveList;
using Nrbf::SaveMap;
using Nrbf::SaveRecord;
using Nrbf::SaveSet;
using Nrbf::SaveValue;
using Nrbf::TypeRef;
} // namespace Korvi::Save
