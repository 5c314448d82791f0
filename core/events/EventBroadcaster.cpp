/*
 * Keeps two maps in step: one finds a handler's wrapper by identity, the other holds the ordered
 * wrapper list for each event class. Add and Remove update both, swapping in a fresh copy of the
 * list, and Broadcast walks the list it picked up at the start.
 */
#include "core/events/EventBroadcaster.h"

#include <algorithm>
#include <string_view>

namespace zolt {

// Mixes the same four fields that equality compares, so equal identities hash alike. The function
// is hashed as raw bytes; bytes that a shorter pointer leaves unused are zero from initialization.
size_t HandlerIdentityHash::operator()(const HandlerIdentity& id) const {
  size_t h = std::hash<std::type_index>()(id.eventType);
  h = h * 31 + std::hash<const void*>()(id.owner);
  h = h * 31 + std::hash<std::type_index>()(id.ownerType);
  h = h * 31 + std::hash<std::string_view>()(
                   std::string_view(reinterpret_cast<const char*>(id.function.data()), id.function.size()));
  return h;
}

EventBroadcaster::State& EventBroadcaster::Get() {
  static State state;
  return state;
}

void EventBroadcaster::Add(std::type_index type, const HandlerIdentity& id, WrapperPtr wrapper) {
  State& s = Get();
  if (s._internalHandlers.contains(id)) return;  // keeps its place in the order
  s._internalHandlers.emplace(id, wrapper);
  auto it = s._handlers.find(type);
  // Copies the current list, or starts an empty one, so that a broadcast already walking the old
  // list is not disturbed.
  auto list = it == s._handlers.end() ? std::make_shared<std::vector<WrapperPtr>>()
                                      : std::make_shared<std::vector<WrapperPtr>>(*it->second);
  list->push_back(std::move(wrapper));
  s._handlers[type] = std::move(list);
}

void EventBroadcaster::Remove(std::type_index type, const HandlerIdentity& id) {
  State& s = Get();
  auto found = s._internalHandlers.find(id);
  if (found == s._internalHandlers.end()) return;
  // The shared wrapper pointer is what links both maps: the list holds no identities, so the entry
  // is found by pointer.
  const WrapperPtr wrapper = found->second;
  if (auto it = s._handlers.find(type); it != s._handlers.end()) {
    auto list = std::make_shared<std::vector<WrapperPtr>>(*it->second);
    list->erase(std::remove(list->begin(), list->end(), wrapper), list->end());
    if (list->empty())
      s._handlers.erase(it);
    else
      it->second = std::move(list);
  }
  s._internalHandlers.erase(found);
}

void EventBroadcaster::Broadcast(const TesselEvent& e) {
  State& s = Get();
  // Typeid on a polymorphic reference yields the event's dynamic class, so subscribers to a base
  // class are not called.
  auto it = s._handlers.find(typeid(e));
  if (it == s._handlers.end()) return;
  // This reference keeps the list and its wrappers alive if a handler unsubscribes midway. A
  // handler removed during the round is still called in it, and one added waits for the next
  // broadcast.
  const HandlerList list = it->second;  // the list as it stands now
  for (const WrapperPtr& w : *list) (*w)(e);
}

size_t EventBroadcaster::HandlerCount(std::type_index eventType) {
  State& s = Get();
  auto it = s._handlers.find(eventType);
  return it == s._handlers.end() ? 0 : it->second->size();
}

}  // namespace zolt
