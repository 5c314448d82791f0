#pragma once

#include <cstdint>
#include <string>

namespace Korvi::Save::Nrbf {

enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

// A .NET DateTime: 100 ns ticks since 0001-01-01 plus its kind.
struct DateTime {
    static constexpr std::int64_t kMaxTicks = 3155378975999999999LL;
    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    static DateTime FromYmd(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                            DateTimeKind kind = DateTimeKind::Unspecified);
    bool operator==(const DateTime&) const = default;
};

// A UTF-16 code unit (System.Char).
struct Char {
    char16_t unit = 0;
    bool operator==(const Char&) const = default;
};

struct TimeSpan {
    std::int64_t ticks = 0;
    bool operator==(const TimeSpan&) const = default;
};

// System.Decimal travels as its invariant text.
struct Decimal {
    std::string text;
    bool operator==(const Decimal&) const = default;
};

} // namespace Korvi::Save::Nrbf
