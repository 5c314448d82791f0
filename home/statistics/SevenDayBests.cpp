/*
 * Asks the callback for seven days' bests and finds the highest.
 */
#include "home/statistics/SevenDayBests.h"

namespace zolt {

SevenDayBests SevenDayBests::Read(const DailyBest& dailyBest, const Korvi::DateTime& today) {
  SevenDayBests out;
  // Counting down from 6 puts today last, and the seven entries guarantee that front() below
  // exists.
  for (int n = 6; n >= 0; --n) {
    const Korvi::DateTime date = today.Date().AddDays(-n);
    out.data.push_back({static_cast<float>(dailyBest(date)), date});
  }
  out.weeklyBest = out.data.front().value;
  for (size_t i = 1; i < out.data.size(); ++i)
    if (out.data[i].value > out.weeklyBest) {
      // Only a strictly higher value moves the index: 300, 500, 500 gives 1.
      out.weeklyBest = out.data[i].value;
      out.earliestBestIndex = static_cast<int>(i);
    }
  return out;
}

}  // namespace zolt
