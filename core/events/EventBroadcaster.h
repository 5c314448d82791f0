#pragma once
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/events/EventDelegate.h"
#include "core/events/TesselEvent.h"

namespace zolt {

// The process-wide bus. Handlers of an event's exact class run at once, in
// subscription order, over the list as it stood when the broadcast began. A
// handler that throws ends the broadcast and the error reaches the raiser.
// Main thread only.
class EventBroadcaster {
 public:
  template <typename T>
  static void Subscribe(const EventDelegate<T>& handler) {
    auto wrapper = std::make_shared<const Wrapper>([handler](const TesselEvent& e) {
      handler(static_cast<const T&>(e));
    });
    Add(typeid(T), handler.Identity(), std::move(wrapper));
  }
  template <typename T>
  static void Unsubscribe(const EventDelegate<T>& handler) {
    Remove(typeid(T), handler.Identity());
  }
  // Shorthands for a member function of an owner.
  template <typename T, typename O>
  static void Subscribe(O* owner, void (O::*fn)(const T&)) {
    Subscribe(EventDelegate<T>(owner, fn));
  }
  template <typename T, typename O>
  static void Unsubscribe(O* owner, void (O::*fn)(const T&)) {
    Unsubscribe(EventDelegate<T>(owner, fn));
  }

  static void Broadcast(const TesselEvent& e);

  // Handlers of exactly this class (diagnostics and tests).
  static size_t HandlerCount(std::type_index eventType);

 private:
  using Wrapper = std::function<void(const TesselEvent&)>;
  using WrapperPtr = std::shared_ptr<const Wrapper>;
  // Replaced, never edited, so a broadcast keeps the list it started with.
  using HandlerList = std::shared_ptr<const std::vector<WrapperPtr>>;

  struct State {
    std::unordered_map<std::type_index, HandlerList> _handlers;
    std::unordered_map<HandlerIdentity, WrapperPtr, HandlerIdentityHash> _internalHandlers;
  };
  static State& Get();
  static void Add(std::type_index type, const HandlerIdentity& id, WrapperPtr wrapper);
  static void Remove(std::type_index type, const HandlerIdentity& id);
};

}  // namespace zolt
