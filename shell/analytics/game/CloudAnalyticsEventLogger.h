#pragma once
#include "core/events/EconomyEvents.h"
#include "core/events/GameEvents.h"
#include "core/events/TutorialEvents.h"
#include "engine/scene/Component.h"
#include "shell/analytics/game/ClientIdSource.h"

namespace zolt {

// Configures the analytics service for the app and turns bus events into analytics
// events. Does all its work when first activated (the cloud start-up activates it
// only when the service is usable), once per run.
class CloudAnalyticsEventLogger : public engine::Component {
 public:
  static constexpr const char* kFirstVersionKey = "first_version";
  static constexpr const char* kAppName = "Zolt";

  void SetClientIdSource(ClientIdSource source) { _clientId = std::move(source); }

  // The handlers, public for their table in the tests.
  static void OnAdEvent(const AdEvent& e);
  static void OnTutorialEvent(const TutorialEvent& e);
  static void OnAssetEvent(const AssetEvent& e);
  static void OnItemEvent(const ItemEvent& e);
  static void OnRatingPopupEvent(const RatingPopupEvent& e);
  static void OnRankUpEvent(const RankUpEvent& e);
  static void OnQuestCompleteEvent(const QuestCompleteEvent& e);

  // Forgets that the handlers are on the bus (tests that reset the bus).
  static void ResetForTests();

 protected:
  void Awake() override;

 private:
  ClientIdSource _clientId;
};

}  // namespace zolt
