/*
 * Assembles the fly-to layer: a 1080 x 1920 canvas whose full-size children carry the flight
 * controller and the icon controller, with the currency controller on the root itself. Icons pop
 * up under Icons and fly under Flights, while IdleIcons is the pool's parent. Since both rects
 * stretch over the same root, a viewport fraction means the same spot in each.
 */
#include "framework/ui/transport/FlyToLayer.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/transport/CurrencyTransportController.h"
#include "framework/ui/transport/TransportableImage.h"
#include "framework/ui/transport/TransportableImageController.h"
#include "framework/ui/transport/UITransportController.h"
#include "framework/ui/transport/UITransportable.h"

engine::Prefab FlyToLayer::IconPrefab() {
  return engine::Prefab("FlyingIcon", [](engine::GameObject& go) {
    engine::RectTransform::Ensure(go);
    auto& image = go.AddComponent<engine::Image>();
    image.SetRaycastTarget(false);
    auto& transportable = go.AddComponent<UITransportable>();
    go.AddComponent<TransportableImage>().SetParts(&transportable, &image);
  });
}

void FlyToLayer::Build(engine::GameObject& root) {
  root.AddComponent<engine::Canvas>().SetSortingOrder(kSortingOrder);
  engine::RectTransform::Ensure(root).SetSizeDelta({1080, 1920});

  engine::GameObject& flights = root.AddChild("Flights");
  engine::RectTransform::Ensure(flights).StretchToParent();
  flights.AddComponent<UITransportController>();

  engine::GameObject& pool = root.AddChild("IdleIcons");
  engine::RectTransform::Ensure(pool).StretchToParent();
  engine::GameObject& icons = root.AddChild("Icons");
  engine::RectTransform::Ensure(icons).StretchToParent();
  // SetParts comes before any flight, because the pool is built from these parts on first use.
  icons.AddComponent<TransportableImageController>().SetParts(IconPrefab(), &pool);

  root.AddComponent<CurrencyTransportController>();
}
