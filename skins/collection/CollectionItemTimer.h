#pragma once
#include <string>

#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "framework/time/TimeSpan.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace zolt {

class CollectionItem;
class IntegratedSkin;
class TimeLimitItemManager;

// The time left on a cell's skin while it is owned for a limited time, ticking
// every second; hidden once the skin has no time limit.
class CollectionItemTimer : public engine::Component {
 public:
  CollectionItemTimer(CollectionItem* collectionItem, TimeLimitItemManager* timeLimitItemManager,
                      engine::GameObject* timerObject, engine::Text* timerText)
      : _collectionItem(collectionItem),
        _timeLimitItemManager(timeLimitItemManager),
        _timerObject(timerObject),
        _timerText(timerText) {}

  void CheckTimer(const IntegratedSkin& item);
  // "hh:mm" from one hour up (whole days are not shown), else "mm:ss".
  static std::string FormatTimeLeft(Korvi::TimeSpan left);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override { _timer.Dispose(); }

 private:
  CollectionItem* _collectionItem;
  TimeLimitItemManager* _timeLimitItemManager;
  engine::GameObject* _timerObject;
  engine::Text* _timerText;
  bool _isInitialized = false;
  engine::Subscription _initialized;
  engine::Subscription _timer;
};

}  // namespace zolt
