/*
 * Walks a UI tree depth first, parents before children, handing each active graphic the alpha,
 * flags and clip gathered on the way down. Drawing and hit-testing share this walk, so both follow
 * the same order and state. Enabling a canvas registers it with the renderer and the event system;
 * Draw then updates the layout before the walk reads any rectangle.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// A disabled group is skipped whole, its ignoreParentGroups included. Raising stop does not leave
// the loop: other groups on the same object still combine.
void Combine(UiNodeState& s, const GameObject& go, bool& stop) {
  for (auto* g : go.GetComponents<CanvasGroup>()) {
    if (!g->enabled()) continue;
    s.alpha *= g->alpha;
    s.interactable = s.interactable && g->interactable;
    s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
    if (g->ignoreParentGroups) stop = true;
  }
}

// Rectangles that do not meet give zero size, not a negative one: x spans 0..100 and 150..200 give
// x0 150, x1 100 and width 0.
RectF Intersect(const RectF& a, const RectF& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
}  // namespace

UiNodeState GroupStateAt(const GameObject& go) {
  UiNodeState s;
  bool stop = false;
  for (const GameObject* g = &go; g && !stop; g = g->parent()) Combine(s, *g, stop);
  return s;
}

bool Canvas::isRootCanvas() const {
  GameObject* p = gameObject().parent();
  return !p || !p->GetComponentInParent<Canvas>();
}

bool Canvas::drawsSeparately() const {
  if (renderMode == RenderMode::WorldSpace && !worldCamera()) return false;
  return isActiveAndEnabled() && (overrideSorting || isRootCanvas());
}

Canvas* Canvas::rootCanvas() {
  Canvas* c = this;
  for (GameObject* p = gameObject().parent(); p; p = p->parent())
    if (auto* up = p->GetComponent<Canvas>()) c = up;
  return c;
}

RectTransform& Canvas::rectTransform() { return RectTransform::Ensure(gameObject()); }

void Canvas::Awake() { RectTransform::Ensure(gameObject()); }

void Canvas::OnEnable() {
  Engine* e = Engine::Current();
  if (!e) return;
  e->Extension<Renderer>().AddSource(this);
  e->Extension<EventSystem>().RegisterCanvas(this);
  registered_ = true;
}

void Canvas::OnDisable() {
  // OnDestroy calls this again after a normal disable; the flag makes the second call do nothing.
  if (!registered_) return;
  registered_ = false;
  Engine* e = Engine::Current();
  if (!e) return;
  // At shutdown the extensions go before the scenes: only reach what still exists.
  if (auto* r = e->FindExtension<Renderer>()) r->RemoveSource(this);
  if (auto* es = e->FindExtension<EventSystem>()) es->UnregisterCanvas(this);
}

void Canvas::OnDestroy() { OnDisable(); }

UiNodeState Canvas::InitialState() {
  UiNodeState s;
  // Starts at the parent because WalkNode combines the canvas's own groups itself; counting them
  // here too would turn an alpha of 0.5 into 0.25.
  if (GameObject* p = gameObject().parent()) s = GroupStateAt(*p);
  s.sortOrder = isRootCanvas() ? sortingOrder : (overrideSorting ? sortingOrder : rootCanvas()->sortingOrder);
  return s;
}

void Canvas::Walk(const std::function<void(Graphic&, const UiNodeState&)>& fn) {
  if (!gameObject().activeInHierarchy()) return;
  // WalkNode syncs rectangles only from this canvas down, so those above must be brought up to
  // date first.
  if (GameObject* p = gameObject().parent())
    if (auto* prt = p->GetComponent<RectTransform>()) prt->SyncChain();
  WalkNode(gameObject(), InitialState(), fn);
}

void Canvas::WalkNode(GameObject& go, UiNodeState state, const std::function<void(Graphic&, const UiNodeState&)>& fn) {
  if (!go.activeSelf() || go.IsDestroyed()) return;
  // A nested canvas with its own order is left to its own walk, or its graphics would come up
  // twice; a disabled one hides its whole subtree.
  if (&go != &gameObject())
    if (auto* c = go.GetComponent<Canvas>(); c && (c->overrideSorting || !c->enabled())) return;
  bool stop = false;
  UiNodeState groups;
  Combine(groups, go, stop);
  // An ignoring group replaces the inherited values: under 0.5, a group alpha of 0.8 gives 0.8,
  // not 0.4. The clip stays, so masks above still cut.
  if (stop) {
    state.alpha = groups.alpha;
    state.interactable = groups.interactable;
    state.blocksRaycasts = groups.blocksRaycasts;
  } else {
    state.alpha *= groups.alpha;
    state.interactable = state.interactable && groups.interactable;
    state.blocksRaycasts = state.blocksRaycasts && groups.blocksRaycasts;
  }
  auto* rt = go.GetComponent<RectTransform>();
  if (rt) rt->Sync();
  if (rt)
    if (auto* m = go.GetComponent<RectMask>(); m && m->enabled()) {
      RectF r = rt->WorldRect();
      state.clip = state.hasClip ? Intersect(state.clip, r) : r;
      state.hasClip = true;
    }
  for (auto* g : go.GetComponents<Graphic>())
    if (g->isActiveAndEnabled()) fn(*g, state);
  // The copy keeps this loop valid if fn changes the child list, but its entries are raw pointers
  // and must still exist when reached.
  std::vector<GameObject*> kids;
  kids.reserve(go.children().size());
  for (auto& ch : go.children()) kids.push_back(ch.get());
  for (GameObject* ch : kids) WalkNode(*ch, state, fn);
}

void Canvas::Draw(DrawList& list) {
  if (!drawsSeparately()) return;
  LayoutRebuilder::RebuildIfNeeded(rectTransform());
  Walk([&list](Graphic& g, const UiNodeState& s) { g.Populate(list, s); });
}

}  // namespace engine
