#pragma once
#include <memory>

#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace Korvi {
class RecordBoolProperty;
}

namespace zolt {

// Logs the tokens and messages the messaging service hands out, and keeps the
// installation subscribed to the game's push topic while the player's switch
// ("push_alarm_subscription", on by default) is on.
class PushMessageController : public engine::Component {
 public:
  static constexpr const char* kTopic = "defaultzolt";
  static constexpr const char* kSubscribedKey = "push_alarm_subscription";

  // The stored switch, read on first use.
  static const engine::ReactiveProperty<bool>& Subscribed();
  static void Subscribe();
  static void Unsubscribe();
  // The record is read again from the settings at its next use.
  static void ResetForTests();

 protected:
  // Subscribes or unsubscribes for the stored value, then again on every change.
  void Start() override;

 private:
  static Korvi::RecordBoolProperty& Record();
  static std::unique_ptr<Korvi::RecordBoolProperty>& Slot();

  engine::Subscription _subscribed;
  engine::Subscription _token;
  engine::Subscription _message;
};

}  // namespace zolt
