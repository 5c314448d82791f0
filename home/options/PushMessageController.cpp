/*
 * Holds the push switch in one record shared by the whole program and mirrors it to the messaging
 * topic. Subscribe and Unsubscribe only write the record; the observer that Start installs sees
 * the value and launches Follow, which makes the service call.
 */
#include "home/options/PushMessageController.h"

#include <exception>

#include "engine/core/Log.h"
#include "framework/records/RecordBoolProperty.h"
#include "platform/messaging/Messaging.h"

namespace zolt {

namespace {
// Fire and forget: a failed call waits for the next change or start.
engine::Task<> Follow(bool subscribe) {
  // Nobody awaits this task, so a failure has to be caught and logged here. The stored switch
  // keeps the player's choice even when the call fails.
  try {
    if (subscribe)
      co_await platform::Messaging::SubscribeToTopicAsync(PushMessageController::kTopic);
    else
      co_await platform::Messaging::UnsubscribeFromTopicAsync(PushMessageController::kTopic);
  } catch (const std::exception& e) {
    engine::Log::Info("PushMessageController :: topic {0} not {1}: {2}", PushMessageController::kTopic,
                      subscribe ? "subscribed" : "unsubscribed", e.what());
  }
}
}  // namespace

std::unique_ptr<Korvi::RecordBoolProperty>& PushMessageController::Slot() {
  static std::unique_ptr<Korvi::RecordBoolProperty> record;
  return record;
}

Korvi::RecordBoolProperty& PushMessageController::Record() {
  auto& record = Slot();
  // Built on first use, with true as the default passed for kSubscribedKey.
  if (!record) record = std::make_unique<Korvi::RecordBoolProperty>(kSubscribedKey, true);
  return *record;
}

const engine::ReactiveProperty<bool>& PushMessageController::Subscribed() { return Record(); }

void PushMessageController::Subscribe() { Record().SetValue(true); }

void PushMessageController::Unsubscribe() { Record().SetValue(false); }

// Destroys the property itself, so a reference obtained earlier from Subscribed must not be used
// afterwards.
void PushMessageController::ResetForTests() { Slot().reset(); }

void PushMessageController::Start() {
  // The token is the installation's secret: only its arrival is logged.
  _token = platform::Messaging::AddTokenReceived(
      [](const std::string&) { engine::Log::Info("PushMessageController :: Received a registration token."); });
  _message = platform::Messaging::AddMessageReceived([](const platform::Messaging::Message& m) {
    engine::Log::Info("Received a new message from: {0}", m.from);
  });
  _subscribed = Record().AsObservable().Subscribe([](bool on) { Follow(on).Forget(); });
}

}  // namespace zolt
