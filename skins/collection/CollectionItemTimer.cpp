/*
 * Draws the time left on a cell's skin and keeps it current through CheckTimer, which writes the
 * label and then arms a one second timer that calls it again. Start enters this loop at once if
 * the cell already has its item, or else when the cell reports one. Disabling drops the pending
 * timer, and OnEnable takes the loop up again.
 */
#include "skins/collection/CollectionItemTimer.h"

#include <fmt/format.h>

#include "engine/reactive/Observable.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "features/items/TimeLimitItemManager.h"
#include "framework/time/DeviceClock.h"
#include "skins/collection/CollectionItem.h"
#include "skin_model/model/IntegratedSkin.h"

namespace zolt {

std::string CollectionItemTimer::FormatTimeLeft(Korvi::TimeSpan left) {
  // A limit whose record has not gone yet reads zero, not a negative time.
  if (left.Ticks() < 0) left = Korvi::TimeSpan(0);
  // The two forms look alike: 90 minutes and 90 seconds both read "01:30".
  if (left.TotalHours() >= 1) return fmt::format("{:02}:{:02}", left.Hours(), left.Minutes());
  return fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds());
}

void CollectionItemTimer::Start() {
  if (!_collectionItem) return;
  if (const auto& item = _collectionItem->Item()) {
    CheckTimer(*item);
    _isInitialized = true;
    return;
  }
  _initialized = _collectionItem->OnInitialized.Subscribe([this](const std::shared_ptr<IntegratedSkin>& item) {
    _initialized.Dispose();
    if (item) CheckTimer(*item);
    _isInitialized = true;
  });
}

// An enable that comes before Start has dealt with the item does nothing here, as Start makes that
// first check itself.
void CollectionItemTimer::OnEnable() {
  if (_isInitialized && _collectionItem && _collectionItem->Item()) CheckTimer(*_collectionItem->Item());
}

void CollectionItemTimer::CheckTimer(const IntegratedSkin& item) {
  // Dropped before each check, so a call from OnEnable cannot leave two timers running side by
  // side.
  _timer.Dispose();
  if (!_timeLimitItemManager || !_timeLimitItemManager->HaveTimeLimit(item)) {
    if (_timerObject) _timerObject->SetActive(false);
    return;
  }
  if (_timerObject) _timerObject->SetActive(true);
  if (_timerText)
    _timerText->SetText(FormatTimeLeft(_timeLimitItemManager->GetTimeLimit(item) - Korvi::DeviceClock::UtcNow()));
  _timer = engine::Observable<>::Timer(1.0, engine::TimeKind::Unscaled).Subscribe([this, &item](int64_t) {
    CheckTimer(item);
  });
}

}  // namespace zolt
