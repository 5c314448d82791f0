#pragma once
// A headless engine whose device clock stands still until a test moves it, with
// the save folder in a temporary directory.
#include <memory>

#include "engine/backends/headless/HeadlessBackend.h"
#include "framework/save/SaveManager.h"
#include "framework/time/DeviceClock.h"
#include "framework/time/KorviDateTime.h"
#include "home/plant/PlantClock.h"
#include "tests/engine/TestSupport.h"

namespace plantsupport {

using Korvi::DateTime;
using Korvi::DeviceClock;
using Korvi::TimeSpan;

inline DateTime Local(int y, int mo, int d, int h, int mi = 0, int s = 0) {
  return DateTime(y, mo, d, h, mi, s, 0, Korvi::DateTimeKind::Local);
}

class PlantClockFixture {
 public:
  PlantClockFixture() {
    DeviceClock::SetUtcOffset(TimeSpan::FromHours(9));
    SetLocal(Local(2026, 5, 4, 12));
    Korvi::Save::SaveManager::Initialize();
  }
  ~PlantClockFixture() {
    Korvi::Save::SaveManager::WaitForPendingWrites();
    Korvi::KorviDateTime::ClearOverrideForTests();
    DeviceClock::Reset();
    zolt::PlantClock::SetDebug(false);
  }

  static void SetLocal(const DateTime& local) {
    DeviceClock::SetUtcNow(local.AddHours(-9).WithKind(Korvi::DateTimeKind::Utc));
  }
  static DateTime Now() { return DeviceClock::Now(); }
  // The wall clock and the engine move on together, `step` at a time.
  void RunClock(TimeSpan span, TimeSpan step = TimeSpan::FromSeconds(1)) {
    for (TimeSpan done; done < span; done += step) {
      DeviceClock::Advance(step);
      backend.Step(step.TotalMilliseconds());
    }
  }

  testsupport::TempDir dir;
  engine::HeadlessBackend backend{{dir.path(), 1}};
};

}  // namespace plantsupport
