/*
 * Runs a press, drag and release state machine over one pointer, once per frame from the Input
 * hook. A press hit-tests the registered canvases and remembers its receivers; later frames send
 * drags to them, and Release ends the press and clears them. Handlers can destroy or disable
 * anything, so receivers are kept as ComponentRef and read again after each round of calls.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

// The nearest object at or above `go` with an enabled component implementing I;
// returns that component.
template <typename I>
Component* FindReceiver(GameObject* go) {
  // A null go skips the loop, so a press on empty space simply finds no receiver.
  for (GameObject* g = go; g; g = g->parent())
    for (auto& c : g->components())
      if (!c->IsDestroyed() && c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) return c.get();
  return nullptr;
}

// Calls every enabled component implementing I on the receiver's object. Handlers may
// destroy or disable others, so each is checked right before its call.
template <typename I, typename F>
void Send(Component* receiver, F&& call) {
  if (!receiver) return;
  std::vector<ComponentRef<Component>> targets;
  for (auto& c : receiver->gameObject().components())
    if (!c->IsDestroyed() && c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) targets.emplace_back(c.get());
  for (auto& t : targets)
    if (Component* c = t.get(); c && c->isActiveAndEnabled()) call(*dynamic_cast<I*>(c));
}

}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine) {
  // Made after the backend, so this hook runs after the backend has fed the frame's input.
  hook_ = engine_.AddHook(Engine::Phase::Input, [this] { Process(); });
}

// The hook captures this, so it must not outlive the object.
EventSystem::~EventSystem() { engine_.RemoveHook(hook_); }

EventSystem* EventSystem::Current() {
  Engine* e = Engine::Current();
  return e ? &e->Extension<EventSystem>() : nullptr;
}

void EventSystem::RegisterCanvas(Canvas* c) {
  // Drops dead entries and any earlier one for c, so a canvas enabled again moves to the end and
  // draws above others of equal order.
  std::erase_if(canvases_, [c](const ComponentRef<Canvas>& r) { return !r || r.get() == c; });
  canvases_.emplace_back(c);
}

void EventSystem::UnregisterCanvas(Canvas* c) {
  std::erase_if(canvases_, [c](const ComponentRef<Canvas>& r) { return !r || r.get() == c; });
}

std::vector<Canvas*> EventSystem::CanvasesInDrawOrder() const {
  std::vector<Canvas*> out;
  // Canvases that do not draw separately are reached through the walk of the canvas above, so
  // listing them would hit their graphics twice.
  for (auto& r : canvases_)
    if (Canvas* c = r.get(); c && c->drawsSeparately()) out.push_back(c);
  // The sort must be stable: equal orders keep their registration order.
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

std::vector<Graphic*> EventSystem::RaycastAll(Vec2 p) const {
  std::vector<Graphic*> out;
  auto canvases = CanvasesInDrawOrder();
  // Both levels are reversed, since walks run bottom to top. If the lower canvas draws A, B and
  // the upper one C, D, the result is D, C, B, A.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    std::vector<Graphic*> hits;
    (*it)->Walk([&](Graphic& g, const UiNodeState& s) {
      if (g.raycastTarget() && s.blocksRaycasts && g.Raycast(p, s)) hits.push_back(&g);
    });
    out.insert(out.end(), hits.rbegin(), hits.rend());
  }
  return out;
}

Graphic* EventSystem::Raycast(Vec2 p) const {
  auto all = RaycastAll(p);
  return all.empty() ? nullptr : all.front();
}

bool EventSystem::IsPointerOverUI(Vec2 p) const { return Raycast(p) != nullptr; }

bool EventSystem::IsPointerOverUI() const { return IsPointerOverUI(engine_.input().mousePosition()); }

void EventSystem::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (!on && pressed_) Release(false);
}

void EventSystem::Process() {
  Input& in = engine_.input();
  if (!enabled_ || !in.enabled()) {
    if (pressed_) Release(false);
    return;
  }
  Vec2 pos = in.mousePosition();
  if (in.GetMouseButtonDown(0)) {
    // A new press while one is still held ends the old one first, without a click, so its receiver
    // still gets its up.
    if (pressed_) Release(false);
    data_ = PointerEventData{};
    data_.position = pos;
    data_.pressPosition = pos;
    lastPosition_ = pos;
    Graphic* hit = Raycast(pos);
    GameObject* go = hit ? &hit->gameObject() : nullptr;
    pressHit_.Reset(hit);
    Component* down = FindReceiver<IPointerDownHandler>(go);
    Component* click = FindReceiver<IPointerClickHandler>(go);
    dragReceiver_.Reset(FindReceiver<IDragHandler>(go));
    clickReceiver_.Reset(click);
    // Without a down handler the click receiver stands in, because Release compares the click
    // against this object.
    pressReceiver_.Reset(down ? down : click);
    // Focus is dropped before the down event goes out, so a handler that calls SetFocused keeps
    // what it sets.
    if (Component* f = focused_.get()) {
      Component* receiver = down ? down : click;
      if (!receiver || &receiver->gameObject() != &f->gameObject()) focused_.Reset();
    }
    // Set before the handlers run: one that calls SetEnabled(false) then finds a press to release.
    eligibleForClick_ = true;
    pressed_ = true;
    Send<IPointerDownHandler>(down, [this](IPointerDownHandler& h) { h.OnPointerDown(data_); });
    return;
  }
  if (!pressed_) return;
  data_.delta = pos - lastPosition_;
  data_.position = pos;
  lastPosition_ = pos;
  if (in.GetMouseButton(0)) {
    Component* drag = dragReceiver_.get();
    // Measured from the press point, not per frame: with a threshold of 10, two moves of 6 the
    // same way start the drag on the second, and OnDrag follows in that frame with a delta of 6.
    if (drag && !data_.dragging && Vec2::Distance(pos, data_.pressPosition) >= dragThreshold) {
      data_.dragging = true;
      Send<IBeginDragHandler>(drag, [this](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
      // OnBeginDrag may have destroyed either receiver, so both are read again.
      Component* press = pressReceiver_.get();
      drag = dragReceiver_.get();
      if (press && (!drag || &press->gameObject() != &drag->gameObject())) {
        // The drag takes the touch: the pressed widget lets go without a click.
        eligibleForClick_ = false;
        // Cleared before the up is sent, so Release cannot send a second one.
        pressReceiver_.Reset();
        Send<IPointerUpHandler>(press, [this](IPointerUpHandler& h) { h.OnPointerUp(data_); });
      }
    }
    if (data_.dragging && data_.delta != Vec2{})
      if (Component* d = dragReceiver_.get())
        Send<IDragHandler>(d, [this](IDragHandler& h) { h.OnDrag(data_); });
    return;
  }
  Release(true);
}

void EventSystem::Release(bool deliverClick) {
  // Cleared first, so a handler that switches the system off does not enter Release again. The
  // order is up, click, then end of drag.
  pressed_ = false;
  if (Component* press = pressReceiver_.get())
    Send<IPointerUpHandler>(press, [this](IPointerUpHandler& h) { h.OnPointerUp(data_); });
  if (deliverClick && eligibleForClick_) {
    // Read again because the up handler may have destroyed the receiver. The release point is
    // hit-tested anew and objects are compared, not graphics, so pressing a button's label and
    // releasing on its background still clicks.
    Component* press = pressReceiver_.get();
    Graphic* hit = Raycast(data_.position);
    Component* click = FindReceiver<IPointerClickHandler>(hit ? &hit->gameObject() : nullptr);
    if (press && click && &click->gameObject() == &press->gameObject())
      Send<IPointerClickHandler>(click, [this](IPointerClickHandler& h) { h.OnPointerClick(data_); });
  }
  if (data_.dragging)
    if (Component* d = dragReceiver_.get()) Send<IEndDragHandler>(d, [this](IEndDragHandler& h) { h.OnEndDrag(data_); });
  data_.dragging = false;
  pressReceiver_.Reset();
  clickReceiver_.Reset();
  dragReceiver_.Reset();
  pressHit_.Reset();
  eligibleForClick_ = false;
}

}  // namespace engine
