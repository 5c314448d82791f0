#include "shell/rating/RatingSystem.h"

#include "core/events/EconomyEvents.h"
#include "core/events/EventBroadcaster.h"
#include "engine/core/Engine.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/ComponentRef.h"
#include "framework/time/KorviStd.h"
#include "platform/device/DeviceInfo.h"
#include "shell/rating/RatingRequestHandler.h"

namespace zolt {

int RatingSystem::GetHourOffset(const Korvi::DateTime& time) {
  static const Korvi::DateTime origin(2019, 8, 9);
  return static_cast<int>((time - origin).Ticks() / Korvi::TimeSpan::TicksPerHour);
}

engine::Task<> RatingSystem::Request() {
  switch (platform::DeviceInfo::Platform()) {
    case platform::RuntimePlatform::Android: url = urlAndroid; break;
    case platform::RuntimePlatform::IPhonePlayer: url = urlIOS; break;
    default: co_return;
  }
  const Korvi::DateTime now = Korvi::KorviStd::UtcNow();
  if (!engine::Settings::HasKey(kLastRequestKey))
    engine::Settings::SetInt(kLastRequestKey, GetHourOffset(now.AddDays(-2)));
  if (!engine::Settings::HasKey(kRequestCountKey)) engine::Settings::SetInt(kRequestCountKey, 0);
  const int hour = GetHourOffset(now);
  if (hour - engine::Settings::GetInt(kLastRequestKey) < 24) co_return;
  // Written before the popup opens: a second request while it shows stops above.
  engine::Settings::SetInt(kRequestCountKey, engine::Settings::GetInt(kRequestCountKey) + 1);
  engine::Settings::SetInt(kLastRequestKey, hour);

  engine::Engine* e = engine::Engine::Current();
  if (!e || !ratingRequestHandlerPrefab.Valid()) co_return;
  engine::GameObject& go = e->Instantiate(ratingRequestHandlerPrefab);
  auto* handler = go.GetComponent<RatingRequestHandler>();
  if (!handler) {
    e->Destroy(go);
    co_return;
  }
  engine::ComponentRef<RatingRequestHandler> ref(handler);
  const RatingPopupEvent::Result result = co_await handler->Request(url);
  if (result == RatingPopupEvent::Result::yes)
    engine::Settings::SetInt(kLastRequestKey, GetHourOffset(Korvi::KorviStd::UtcNow().AddDays(1000)));
  EventBroadcaster::Broadcast(RatingPopupEvent(engine::Settings::GetInt(kRequestCountKey, 1), result));
  if (RatingRequestHandler* h = ref.get()) e->Destroy(h->gameObject());
}

}  // namespace zolt
