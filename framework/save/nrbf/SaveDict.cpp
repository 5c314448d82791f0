/*
 * Keeps dictionary entries in one insertion-ordered sequence searched by linear scan, and computes
 * the bucket count a .NET hash table would reach for a number of items. Set, Remove and both Find
 * overloads compare keys in order, so the first match wins. Edits here leave the version and
 * hashSize fields as they were.
 */
#include "framework/save/nrbf/SaveDict.h"

#include <array>

namespace Korvi::Save::Nrbf {

SaveDict::SaveDict(std::initializer_list<Entry> entries)
{
    for (const auto& e : entries) {
        // A repeated key keeps its first position and takes its last value: {a:1, b:2, a:3}
        // becomes a:3, b:2.
        Set(e.first, e.second);
    }
}

SaveValue& SaveDict::Set(std::string key, SaveValue value)
{
    if (SaveValue* existing = Find(key)) {
        *existing = std::move(value);
        return *existing;
    }
    entries_.emplace_back(std::move(key), std::move(value));
    return entries_.back().second;
}

bool SaveDict::Remove(std::string_view key)
{
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->first == key) {
            // Later entries keep their order; erase invalidates the iterator, so the loop must end
            // here.
            entries_.erase(it);
            return true;
        }
    }
    return false;
}

const SaveValue* SaveDict::Find(std::string_view key) const
{
    for (const auto& e : entries_) {
        if (e.first == key) {
            return &e.second;
        }
    }
    return nullptr;
}

SaveValue* SaveDict::Find(std::string_view key)
{
    for (auto& e : entries_) {
        if (e.first == key) {
            return &e.second;
        }
    }
    return nullptr;
}

namespace {

constexpr std::array<std::int32_t, 72> kPrimes{
    3,      7,      11,     17,     23,     29,     37,     47,      59,      71,      89,      107,
    131,    163,    197,    239,    293,    353,    431,    521,     631,     761,     919,     1103,
    1327,   1597,   1931,   2333,   2801,   3371,   4049,   4861,    5839,    7013,    8419,    10103,
    12143,  14591,  17519,  21023,  25229,  30293,  36353,  43627,   52361,   62851,   75431,   90523,
    108631, 130363, 156437, 187751, 225307, 270371, 324449, 389357,  467237,  560689,  672827,  807403,
    968897, 1162687, 1395263, 1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};

bool IsPrime(std::int64_t n)
{
    if (n < 2) {
        return false;
    }
    if (n % 2 == 0) {
        return n == 2;
    }
    for (std::int64_t d = 3; d * d <= n; d += 2) {
        if (n % d == 0) {
            return false;
        }
    }
    return true;
}

std::int64_t GetPrime(std::int64_t min)
{
    for (const auto p : kPrimes) {
        if (p >= min) {
            return p;
        }
    }
    // Past the table, min | 1 starts on an odd number. Primes one above a multiple of 101 are
    // skipped, as .NET does.
    for (std::int64_t i = min | 1; i < 0x7FFFFFFF; i += 2) {
        if (IsPrime(i) && (i - 1) % 101 != 0) {
            return i;
        }
    }
    return min;
}

} // namespace

std::int32_t HashSizeForCount(std::size_t count)
{
    if (count == 0) {
        return 0;
    }
    std::int64_t size = 3;
    // Replays growth from 3 buckets, each step taking the first prime at or above twice the size.
    // Eight items go 3, 7 (from 6), 17 (from 14).
    for (std::int64_t n = static_cast<std::int64_t>(size); n < static_cast<std::int64_t>(count);) {
        // The table grows when an insert finds it full.
        size = GetPrime(2 * n);
        n = size;
    }
    return static_cast<std::int32_t>(size);
}

} // namespace Korvi::Save::Nrbf
