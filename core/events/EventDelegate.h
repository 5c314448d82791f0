#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <typeindex>
#include <type_traits>

#include "core/events/TesselEvent.h"

namespace zolt {

// Who a handler is: its event class, its owner object and its function. Two
// handlers made separately from the same owner and function are the same handler.
struct HandlerIdentity {
  std::type_index eventType = typeid(void);
  const void* owner = nullptr;
  std::type_index ownerType = typeid(void);
  std::array<unsigned char, 2 * sizeof(void*)> function{};

  bool operator==(const HandlerIdentity& o) const {
    return eventType == o.eventType && owner == o.owner && ownerType == o.ownerType && function == o.function;
  }
};

struct HandlerIdentityHash {
  size_t operator()(const HandlerIdentity& id) const;
};

// A handler of event class T bound to an owner and a member function (or a free
// function, whose owner is none).
template <typename T>
  requires std::is_base_of_v<TesselEvent, T>
class EventDelegate {
 public:
  template <typename O>
  EventDelegate(O* owner, void (O::*fn)(const T&)) : call_([owner, fn](const T& e) { (owner->*fn)(e); }) {
    static_assert(sizeof(fn) <= sizeof(id_.function), "member function pointer too large");
    id_.eventType = typeid(T);
    id_.owner = owner;
    id_.ownerType = typeid(O);
    std::memcpy(id_.function.data(), &fn, sizeof(fn));
  }
  explicit EventDelegate(void (*fn)(const T&)) : call_(fn) {
    id_.eventType = typeid(T);
    std::memcpy(id_.function.data(), &fn, sizeof(fn));
  }

  const HandlerIdentity& Identity() const { return id_; }
  void operator()(const T& e) const { call_(e); }

 private:
  std::function<void(const T&)> call_;
  HandlerIdentity id_;
};

}  // namespace zolt
