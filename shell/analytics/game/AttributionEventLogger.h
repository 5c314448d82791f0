#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/events/EventBroadcaster.h"
#include "engine/scene/Component.h"
#include "framework/records/RecordStringProperty.h"
#include "framework/save/ISaveable.h"

namespace zolt {

// Turns bus events into install-attribution events: milestones once per
// installation (remembered in the save "attribution_event_logger" at pause and
// quit), the rest every time. Sends nothing before Initialize.
class AttributionEventLogger : public engine::Component, public Korvi::Save::ISaveable {
 public:
  static constexpr const char* kSaveKey = "attribution_event_logger";
  static constexpr const char* kLastSessionKey = "last_session_check_time";

  AttributionEventLogger();
  ~AttributionEventLogger() override;

  void Initialize();
  void SendUniqueEvent(const std::string& name);
  void SendEvent(const std::string& name);
  bool IsUniqueEventDone(const std::string& name) const { return _unique.contains(name); }

  // No predicate passes every event.
  template <typename T>
  void SubscribeEvent(const std::string& name, bool isUnique, std::function<bool(const T&)> predicate = {}) {
    if (isUnique && IsUniqueEventDone(name)) return;
    auto rule = std::make_unique<Rule<T>>(this, name, isUnique, std::move(predicate));
    EventBroadcaster::Subscribe(EventDelegate<T>(rule.get(), &Rule<T>::On));
    _unsubscribe.push_back([r = rule.get()] { EventBroadcaster::Unsubscribe(EventDelegate<T>(r, &Rule<T>::On)); });
    _rules.push_back(std::move(rule));
  }

  std::string Key() const override { return kSaveKey; }
  // A fresh dictionary holding a copy of the names: the writer serialises it on its
  // worker while later events add to the live set.
  Korvi::Save::SaveDict GetSaveData() override;
  void Load(const Korvi::Save::SaveDict* saveData) override;

  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  struct RuleBase {
    virtual ~RuleBase() = default;
  };
  template <typename T>
  struct Rule : RuleBase {
    Rule(AttributionEventLogger* o, std::string n, bool u, std::function<bool(const T&)> p)
        : owner(o), name(std::move(n)), unique(u), predicate(std::move(p)) {}
    void On(const T& e) {
      if (predicate && !predicate(e)) return;
      if (unique) owner->SendUniqueEvent(name);
      else owner->SendEvent(name);
    }
    AttributionEventLogger* owner;
    std::string name;
    bool unique;
    std::function<bool(const T&)> predicate;
  };

  void Save();
  bool SessionGateOpen();

  std::set<std::string> _unique;
  const std::map<std::string, std::string> _emptyDictionary;
  std::vector<std::unique_ptr<RuleBase>> _rules;
  std::vector<std::function<void()>> _unsubscribe;
  bool _initialized = false;
  // "last_session_check_time", bound at Initialize.
  std::unique_ptr<Korvi::RecordStringProperty> _lastSessionTime;
};

}  // namespace zolt
