#include "shell/debug/UITransporterTest.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/transport/UITransportController.h"
#include "framework/ui/transport/UITransportDestination.h"
#include "framework/ui/transport/UITransportable.h"

namespace zolt {

void UITransporterTest::Update() {
  engine::Engine* e = engine::Engine::Current();
  if (!e) return;
  if (e->input().GetKeyDown(engine::Key::A)) Send(false);
  if (e->input().GetKeyDown(engine::Key::S)) Send(true);
}

void UITransporterTest::Send(bool setParent) {
  engine::Engine* e = engine::Engine::Current();
  UITransportController* controller = UITransportController::Instance();
  if (!e || !src || !controller) return;
  engine::GameObject& copy = e->Instantiate(transportable, &src->transform());
  engine::RectTransform::Ensure(copy).SetAnchoredPosition({0, 0});
  auto* trans = copy.GetComponent<UITransportable>();
  if (!trans) {
    engine::Log::Error("UITransporterTest :: the template carries no UITransportable");
    return;
  }
  if (setParent) controller->SendAndSetParent(*trans, dst.get(), [] { engine::Log::Info(kSetParentLog); });
  else controller->SendAndConsume(*trans, dst.get(), [] { engine::Log::Info(kConsumedLog); });
}

}  // namespace zolt
