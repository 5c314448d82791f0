/*
 * Implements calendar arithmetic, formatting and exact parsing on a single tick count from
 * 0001-01-01. Dates become ticks through cumulative month tables and are split back by peeling off
 * 400-, 100-, 4- and 1-year blocks. Formatting and parsing share one tokenizer, so both read a
 * pattern the same way; parsing collects fields first and checks them together once the text is
 * consumed. Numeric range errors surface as std::out_of_range, while pattern and text mismatches
 * surface as FormatException.
 */
#include "framework/time/DateTime.h"

#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace Korvi {

namespace {

// Entry m is the number of days before month m + 1, so month m has days[m] - days[m - 1] days:
// March is 90 - 59 = 31. The leading 0 and the closing year total let that work for January and
// December.
constexpr std::array<int, 13> kDaysToMonth365 = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> kDaysToMonth366 = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr std::array<std::string_view, 12> kMonthNames = {"January", "February", "March",     "April",
                                                           "May",     "June",     "July",      "August",
                                                           "September", "October", "November", "December"};
constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                        "Thursday", "Friday", "Saturday"};

void CheckTicks(int64_t ticks) {
  if (ticks < 0 || ticks > DateTime::MaxTicks) throw std::out_of_range("DateTime ticks out of range");
}

int64_t DateToTicks(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) throw std::out_of_range("DateTime date out of range");
  const auto& days = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  if (day < 1 || day > days[month] - days[month - 1]) throw std::out_of_range("DateTime day out of range");
  int64_t y = year - 1;
  // y counts the full years before this one, and the divisions add their leap days. For
  // 2000-03-01, y is 1999: 729635 + 499 - 19 + 4 + 60 + 1 - 1 = 730179 days since 0001-01-01.
  int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
  return n * DateTime::TicksPerDay;
}

int64_t TimeToTicks(int hour, int minute, int second, int millisecond) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999)
    throw std::out_of_range("DateTime time out of range");
  return hour * DateTime::TicksPerHour + minute * DateTime::TicksPerMinute + second * DateTime::TicksPerSecond +
         millisecond * DateTime::TicksPerMillisecond;
}

struct Ymd {
  int year, month, day, dayOfYear;
};

Ymd SplitDate(int64_t ticks) {
  int n = static_cast<int>(ticks / DateTime::TicksPerDay);
  int y400 = n / 146097;
  n -= y400 * 146097;
  int y100 = n / 36524;
  // The last day of a 400-year block has n = 146096, which divides to 4 full centuries; the cap
  // keeps it in the fourth one. y1 needs the same cap on the last day of a leap year: 2000-12-31
  // passes through both and comes out as year 2000, day 366.
  if (y100 == 4) y100 = 3;
  n -= y100 * 36524;
  int y4 = n / 1461;
  n -= y4 * 1461;
  int y1 = n / 365;
  if (y1 == 4) y1 = 3;
  n -= y1 * 365;
  Ymd r{};
  r.year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
  r.dayOfYear = n + 1;
  // The fourth year of a group is a leap year unless it closes a century, which counts only in the
  // fourth century: 1900 has y4 = 24 and y100 = 2, so it is not.
  bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
  const auto& days = leap ? kDaysToMonth366 : kDaysToMonth365;
  // Dividing by 32 cannot overshoot because no month is longer than 31 days; the loop then steps
  // up. In a common year n = 59 starts at month 2, moves to 3 and gives 1 March.
  int m = (n >> 5) + 1;
  while (n >= days[m]) ++m;
  r.month = m;
  r.day = n - days[m - 1] + 1;
  return r;
}

// One piece of a custom pattern: a run of one pattern letter, or literal text.
struct Token {
  char letter = 0;  // 0: literal
  int count = 0;
  std::string literal;
};

std::vector<Token> Tokenize(std::string_view f) {
  std::vector<Token> out;
  // Neighbouring literal characters share one token, whether plain, quoted or escaped, so the
  // parser can compare them in one go.
  auto addLiteral = [&](char c) {
    if (out.empty() || out.back().letter != 0) out.push_back(Token{});
    out.back().literal.push_back(c);
  };
  size_t i = 0;
  while (i < f.size()) {
    char c = f[i];
    switch (c) {
      case 'y': case 'M': case 'd': case 'H': case 'h': case 'm': case 's': case 'f': case 'F': case 't': {
        size_t j = i;
        while (j < f.size() && f[j] == c) ++j;
        out.push_back(Token{c, static_cast<int>(j - i), {}});
        i = j;
        break;
      }
      case '\'': case '"': {
        size_t j = i + 1;
        bool closed = false;
        while (j < f.size()) {
          if (f[j] == c) { closed = true; break; }
          if (f[j] == '\\' && j + 1 < f.size()) ++j;
          addLiteral(f[j]);
          ++j;
        }
        if (!closed) throw FormatException("unterminated quote in date pattern");
        i = j + 1;
        break;
      }
      case '\\':
        if (i + 1 >= f.size()) throw FormatException("trailing backslash in date pattern");
        addLiteral(f[i + 1]);
        i += 2;
        break;
      // A percent sign yields no token; "%d" is read exactly like "d".
      case '%':
        ++i;
        break;
      case 'z': case 'K': case 'g':
        throw FormatException(std::string("unsupported date pattern letter ") + c);
      default:
        addLiteral(c);
        ++i;
    }
  }
  return out;
}

void AppendNumber(std::string& out, int64_t value, int minDigits) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
  out += digits;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // The casts matter because std::tolower is undefined for negative char values, which bytes
  // outside ASCII can be.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  // Between minDigits and maxDigits digits; nullopt when fewer are there.
  std::optional<int> Digits(int minDigits, int maxDigits, int* count = nullptr) {
    int value = 0, n = 0;
    while (n < maxDigits && pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
      value = value * 10 + (text_[pos_] - '0');
      ++pos_;
      ++n;
    }
    if (count) *count = n;
    // The cursor stays past the digits read even on failure, which does no harm because ParseExact
    // gives up at once.
    if (n < minDigits) return std::nullopt;
    return value;
  }
  // Index of the name that the text continues with (longest match), case-insensitive.
  template <size_t N>
  std::optional<int> Name(const std::array<std::string_view, N>& names, bool abbreviated) {
    std::optional<int> best;
    size_t bestLen = 0;
    for (size_t k = 0; k < N; ++k) {
      std::string_view name = abbreviated ? names[k].substr(0, 3) : names[k];
      if (name.size() > bestLen && pos_ + name.size() <= text_.size() &&
          EqualsIgnoreCase(text_.substr(pos_, name.size()), name)) {
        best = static_cast<int>(k);
        bestLen = name.size();
      }
    }
    pos_ += bestLen;
    return best;
  }
  // Case-sensitive, and the cursor moves only on a match, so the caller can try one spelling after
  // another.
  bool Literal(std::string_view lit) {
    if (text_.substr(pos_, lit.size()) != lit) return false;
    pos_ += lit.size();
    return true;
  }
  bool AtEnd() const { return pos_ == text_.size(); }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

[[noreturn]] void Mismatch(std::string_view text, std::string_view format) {
  throw FormatException("String '" + std::string(text) + "' was not recognized as a valid DateTime for '" +
                        std::string(format) + "'.");
}

}  // namespace

TimeSpan TimeSpan::FromScaled(double value, int64_t scale) {
  // NaN has to be caught first: it fails both range comparisons below, and casting it to an
  // integer is undefined.
  if (std::isnan(value)) throw std::out_of_range("TimeSpan value is not a number");
  // Adding half a unit with the sign of value and then truncating rounds halves away from zero:
  // 1.2346 seconds gives 1235.1 and becomes 1235 ms, and the negative becomes -1235 ms.
  double millis = value * (static_cast<double>(scale) / TicksPerMillisecond) + (value >= 0 ? 0.5 : -0.5);
  // Dividing before the conversion keeps the final multiplication by TicksPerMillisecond within 64
  // bits.
  constexpr double kMaxMillis = static_cast<double>(std::numeric_limits<int64_t>::max() / TicksPerMillisecond);
  if (millis > kMaxMillis || millis < -kMaxMillis) throw std::out_of_range("TimeSpan too long");
  return TimeSpan(static_cast<int64_t>(millis) * TicksPerMillisecond);
}

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) { CheckTicks(ticks); }

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, millisecond)), kind_(kind) {}

bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) throw std::out_of_range("month out of range");
  const auto& days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  return days[month] - days[month - 1];
}

int DateTime::Year() const { return SplitDate(ticks_).year; }
int DateTime::Month() const { return SplitDate(ticks_).month; }
int DateTime::Day() const { return SplitDate(ticks_).day; }
int DateTime::DayOfYear() const { return SplitDate(ticks_).dayOfYear; }

DateTime DateTime::AddTicks(int64_t ticks) const {
  // Compares against the room left instead of adding first, so a huge argument cannot overflow the
  // sum.
  if ((ticks > 0 && ticks > MaxTicks - ticks_) || (ticks < 0 && ticks < -ticks_))
    throw std::out_of_range("DateTime arithmetic leaves the calendar");
  return DateTime(ticks_ + ticks, kind_);
}

DateTime DateTime::AddMonths(int months) const {
  if (months < -120000 || months > 120000) throw std::out_of_range("months out of range");
  Ymd d = SplitDate(ticks_);
  int i = d.month - 1 + months;
  // Subtracting 11 makes the division round down for negative i. From 2024-01-31, months = -2
  // gives i = -2, y = 2023 and m = 11, and the day is clamped from 31 to 30.
  int y = d.year + (i >= 0 ? i / 12 : (i - 11) / 12);
  int m = i - (y - d.year) * 12 + 1;
  if (y < 1 || y > 9999) throw std::out_of_range("DateTime arithmetic leaves the calendar");
  int day = std::min(d.day, DaysInMonth(y, m));
  return DateTime(DateToTicks(y, m, day) + ticks_ % TicksPerDay, kind_);
}

std::string DateTime::ToString(std::string_view format) const {
  const Ymd d = SplitDate(ticks_);
  std::string out;
  for (const Token& t : Tokenize(format)) {
    const int n = t.count;
    switch (t.letter) {
      case 0: out += t.literal; break;
      case 'y':
        if (n <= 2) AppendNumber(out, d.year % 100, n);
        else AppendNumber(out, d.year, n);
        break;
      case 'M':
        if (n <= 2) AppendNumber(out, d.month, n);
        else if (n == 3) out += kMonthNames[d.month - 1].substr(0, 3);
        else out += kMonthNames[d.month - 1];
        break;
      case 'd':
        if (n <= 2) AppendNumber(out, d.day, n);
        else if (n == 3) out += kDayNames[static_cast<int>(DayOfWeek())].substr(0, 3);
        else out += kDayNames[static_cast<int>(DayOfWeek())];
        break;
      case 'H': AppendNumber(out, Hour(), std::min(n, 2)); break;
      case 'h': AppendNumber(out, Hour() % 12 == 0 ? 12 : Hour() % 12, std::min(n, 2)); break;
      case 'm': AppendNumber(out, Minute(), std::min(n, 2)); break;
      case 's': AppendNumber(out, Second(), std::min(n, 2)); break;
      case 'f': case 'F': {
        if (n > 7) throw FormatException("too many fraction digits in date pattern");
        int64_t frac = ticks_ % TicksPerSecond;
        // Drops digits from the right without rounding: with n = 3, a fraction of 1234567 ticks
        // becomes 123.
        for (int k = n; k < 7; ++k) frac /= 10;
        std::string digits;
        AppendNumber(digits, frac, n);
        // Trailing zeros go, and a point left bare goes too: "ss.FFF" prints 5.250 seconds as
        // "05.25" and 5 seconds as "05".
        if (t.letter == 'F') {
          while (!digits.empty() && digits.back() == '0') digits.pop_back();
          if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
        }
        out += digits;
        break;
      }
      case 't': {
        std::string_view ampm = Hour() < 12 ? "AM" : "PM";
        out += n == 1 ? ampm.substr(0, 1) : ampm;
        break;
      }
    }
  }
  return out;
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format, DateTimeKind kind) {
  Parser p(text);
  // Fields the pattern leaves out keep these values, so a time-only pattern gives a time on
  // 0001-01-01. If a letter occurs twice, the later value wins.
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  int64_t fraction = 0;
  std::optional<int> dayOfWeek, hour12;
  std::optional<bool> pm;
  auto need = [&](std::optional<int> v) {
    if (!v) Mismatch(text, format);
    return *v;
  };
  for (const Token& t : Tokenize(format)) {
    const int n = t.count;
    switch (t.letter) {
      case 0:
        if (!p.Literal(t.literal)) Mismatch(text, format);
        break;
      case 'y':
        if (n <= 2) {
          int yy = need(n == 1 ? p.Digits(1, 2) : p.Digits(2, 2));
          // Two-digit years fall in the century ending at 2029, the library's default.
          year = yy <= 29 ? 2000 + yy : 1900 + yy;
        } else {
          int digits = std::max(n, 4);
          year = need(p.Digits(digits, digits));
        }
        break;
      case 'M':
        if (n <= 2) month = need(p.Digits(n, 2));
        else month = need(p.Name(kMonthNames, n == 3)) + 1;
        break;
      case 'd':
        // A weekday name cannot set the date; it is held back and compared once the date is known.
        if (n <= 2) day = need(p.Digits(n, 2));
        else dayOfWeek = need(p.Name(kDayNames, n == 3));
        break;
      case 'H': hour = need(p.Digits(std::min(n, 2), 2)); break;
      case 'h': hour12 = need(p.Digits(std::min(n, 2), 2)); break;
      case 'm': minute = need(p.Digits(std::min(n, 2), 2)); break;
      case 's': second = need(p.Digits(std::min(n, 2), 2)); break;
      case 'f': case 'F': {
        if (n > 7) throw FormatException("too many fraction digits in date pattern");
        int read = 0;
        // f demands exactly n digits, while F accepts from none up to n. For "25" after the point,
        // v is 25 and read is 2, so five multiplications by ten give 2500000 ticks.
        auto v = p.Digits(t.letter == 'f' ? n : 0, n, &read);
        fraction = need(v);
        // The digits read are the leading digits of the seven-digit tick fraction.
        for (int k = read; k < 7; ++k) fraction *= 10;
        break;
      }
      case 't': {
        if (p.Literal(n == 1 ? "A" : "AM") || p.Literal(n == 1 ? "a" : "am")) pm = false;
        else if (p.Literal(n == 1 ? "P" : "PM") || p.Literal(n == 1 ? "p" : "pm")) pm = true;
        else Mismatch(text, format);
        break;
      }
    }
  }
  if (!p.AtEnd()) Mismatch(text, format);
  if (hour12) {
    if (*hour12 < 1 || *hour12 > 12) Mismatch(text, format);
    // 12 maps to 0 before the afternoon shift, so 12 AM is hour 0 and 12 PM is hour 12. Without a
    // marker the hour counts as morning, and a 24-hour field in the same pattern is overridden.
    hour = *hour12 % 12 + (pm.value_or(false) ? 12 : 0);
  } else if (pm && ((*pm && hour < 12) || (!*pm && hour >= 12))) {
    Mismatch(text, format);
  }
  // The month test comes first because DaysInMonth throws std::out_of_range for a bad month, where
  // this function reports a mismatch.
  if (month < 1 || month > 12 || day < 1 || year < 1 || day > DaysInMonth(year, month) || hour > 23 ||
      minute > 59 || second > 59)
    Mismatch(text, format);
  DateTime result(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, 0), kind);
  if (dayOfWeek && static_cast<int>(result.DayOfWeek()) != *dayOfWeek) Mismatch(text, format);
  // Added last because TimeToTicks takes whole milliseconds, while the fraction goes down to
  // single ticks.
  return result.AddTicks(fraction);
}

}  // namespace Korvi
