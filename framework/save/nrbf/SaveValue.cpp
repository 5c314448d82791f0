/*
 * Implements the parts of the save value that need the container classes complete: boxing,
 * copying, destruction and comparison, plus kind names and calendar dates turned into ticks. The
 * variant index doubles as the Kind, so the enum, the storage alternatives and the name table must
 * keep the same order.
 */
#include "framework/save/nrbf/SaveValue.h"

#include <array>
#include <utility>

namespace Korvi::Save::Nrbf {

SaveValue::SaveValue(std::string_view v) : storage_(std::string(v)) {}
// v must point to a terminated string; null is not accepted.
SaveValue::SaveValue(const char* v) : storage_(std::string(v)) {}
SaveValue::SaveValue(SaveEnum v) : storage_(Box<SaveEnum>(std::move(v))) {}
SaveValue::SaveValue(SaveDict v) : storage_(Box<SaveDict>(std::move(v))) {}
SaveValue::SaveValue(SaveMap v) : storage_(Box<SaveMap>(std::move(v))) {}
SaveValue::SaveValue(SaveList v) : storage_(Box<SaveList>(std::move(v))) {}
SaveValue::SaveValue(SaveArray v) : storage_(Box<SaveArray>(std::move(v))) {}
SaveValue::SaveValue(SaveSet v) : storage_(Box<SaveSet>(std::move(v))) {}
SaveValue::SaveValue(SaveRecord v) : storage_(Box<SaveRecord>(std::move(v))) {}

// The storage sits in a union, so its copy and move have to be spelled out; defaulted ones would
// be deleted.
SaveValue::SaveValue(const SaveValue& o) : storage_(o.storage_) {}
SaveValue::SaveValue(SaveValue&& o) noexcept : storage_(std::move(o.storage_)) {}
SaveValue& SaveValue::operator=(const SaveValue& o)
{
    storage_ = o.storage_;
    return *this;
}
SaveValue& SaveValue::operator=(SaveValue&& o) noexcept
{
    storage_ = std::move(o.storage_);
    return *this;
}

namespace {
template <std::size_t... I>
constexpr bool TrivialUpTo(std::index_sequence<I...>)
{
    return (std::is_trivially_destructible_v<std::variant_alternative_t<I, SaveValue::Storage>> && ...);
}
} // namespace
// Checks each alternative from Null up to DateTime, so reordering the storage or giving one of
// them a destructor breaks the build instead of leaking.
static_assert(TrivialUpTo(std::make_index_sequence<static_cast<std::size_t>(SaveValue::Kind::DateTime) + 1>()),
              "the destructor skips only values that need none");

void SaveValue::Destroy() noexcept
{
    storage_.~Storage();
}

bool SaveValue::IsPrimitive() const
{
    const auto k = kind();
    // Relies on enum order: everything before Enum except Null and String counts, Decimal
    // included.
    return k != Kind::Null && k != Kind::String && k < Kind::Enum;
}

bool SaveValue::operator==(const SaveValue& other) const
{
    // Kinds must match exactly, so an Int32 5 is not equal to an Int64 5. It also guarantees that
    // the std::get below finds its type.
    if (storage_.index() != other.storage_.index()) {
        return false;
    }
    return std::visit(
        [&](const auto& a) {
            using T = std::decay_t<decltype(a)>;
            const auto& b = std::get<T>(other.storage_);
            if constexpr (std::is_same_v<T, std::monostate>) {
                return true;
            } else if constexpr (requires { a.get(); }) {
                // Boxes are compared by content, which recurses through nested containers.
                return *a == *b;
            } else {
                return a == b;
            }
        },
        storage_);
}

std::string_view KindName(SaveValue::Kind kind)
{
    static constexpr std::array<std::string_view, 24> kNames{
        "null",  "Boolean", "SByte",   "Byte",  "Int16", "UInt16", "Int32", "UInt32",
        "Int64", "UInt64",  "Single",  "Double", "Char", "TimeSpan", "DateTime", "Decimal",
        "String", "Enum",   "Dict",    "Map",   "List",  "Array",  "Set",   "Record"};
    const auto i = static_cast<std::size_t>(kind);
    return i < kNames.size() ? kNames[i] : "?";
}

DateTime DateTime::FromYmd(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
{
    static constexpr std::array<int, 13> kDaysBefore{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const std::int64_t y = year - 1;
    // Whole days since 0001-01-01. The month must be 1 to 12, as it indexes the table directly.
    std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + kDaysBefore[static_cast<std::size_t>(month - 1)] +
                        (day - 1);
    // The table counts 28 days for February. For 2000-03-01 the sum is 730119 + 59 = 730178, and
    // the leap day makes it 730179.
    if (leap && month > 2) {
        ++days;
    }
    const std::int64_t seconds = days * 86400 + hour * 3600 + minute * 60 + second;
    return DateTime{seconds * 10'000'000LL, kind};
}

} // namespace Korvi::Save::Nrbf
