#include "shell/boot/cloud/CloudServicesLoader.h"

#include <vector>

#include "core/records/DebugModeSettings.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "platform/analytics/Analytics.h"
#include "platform/messaging/Messaging.h"

namespace zolt {

engine::Task<> CloudServicesLoader::Load() {
  // The children it switches on are its own: a loader gone mid-start ends the start.
  co_await engine::BindTo(LifetimeToken());
  platform::Analytics::SetLogLevel(platform::AnalyticsLogLevel::Warning);
  const platform::DependencyStatus status = co_await platform::Analytics::CheckAndFixDependenciesAsync();
  if (status == platform::DependencyStatus::Available) {
    platform::Analytics::SetUserProperty("debug", DebugModeSettings::IsDebugMode() ? "true" : "false");
    // A logger switched on may add objects of its own; the list is taken first.
    std::vector<engine::GameObject*> children;
    for (const auto& child : gameObject().children()) children.push_back(child.get());
    for (engine::GameObject* child : children) child->SetActive(true);
  } else {
    engine::Log::Error("Could not resolve all analytics dependencies: {0}", platform::ToString(status));
  }
  // Only the request matters here: the token is a secret, so neither it nor its
  // absence goes further than this line.
  bool tokenReceived = false;
  try {
    (void)co_await platform::Messaging::GetTokenAsync();
    tokenReceived = true;
  } catch (...) {
  }
  engine::Log::Info(tokenReceived ? "Push token received" : "Push token request did not succeed");
}

}  // namespace zolt
