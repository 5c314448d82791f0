/*
 * Builds the app's own popup layer on one persistent object. The root carries the canvas, the
 * frame and the popup table, and its three children hold the windows, the popups and the pool.
 * They are then linked: the layer gets the pool and the table, the frame gets the layer, and
 * PopupManager gets the windows and the layer. AppPopupLayer finds the root again later.
 */
#include "app/PopupSetup.h"

#include "core/gameflow/GameStartInterrupter.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/popup/PopupLayer.h"
#include "framework/ui/popup/PopupManager.h"
#include "framework/ui/popup/UIPopupTable.h"
#include "home/screen/widgets/MessagePopupTemplate.h"
#include "shell/boot/LoadingScreen.h"

namespace app {

namespace {

// Shared by creation and lookup, which have to agree on it.
constexpr const char* kObjectName = "PopupManager";

// The popups of the app's own frame (the table outlives the layer with its object).
class AppPopups : public engine::Component {
 public:
  UIPopupTable table;
  PopupLayer* layer = nullptr;
};

}  // namespace

void SetUpPopups(engine::Engine& engine) {
  engine::GameObject& root = engine.PersistentScene().CreateObject(kObjectName);
  // Over the loading overlay, which covers the whole boot.
  root.AddComponent<engine::Canvas>().SetSortingOrder(zolt::LoadingScreen::kSortingOrder + 100);
  engine::RectTransform::Ensure(root).SetSizeDelta({1080, 1920});
  auto& popups = root.AddComponent<AppPopups>();
  // Only OK closes it, so a forced update is read.
  popups.table.Add("message", zolt::MessagePopupTemplate(false));
  popups.table.Add(zolt::GameStartInterrupter::kPopupId, zolt::MessagePopupTemplate(true));
  UIFrame& frame = root.AddComponent<UIFrame>();

  engine::GameObject& windows = root.AddChild("Windows");
  engine::RectTransform::Ensure(windows).StretchToParent();
  engine::GameObject& layerGo = root.AddChild("Popups");
  engine::RectTransform::Ensure(layerGo).StretchToParent();
  popups.layer = &layerGo.AddComponent<PopupLayer>();
  engine::GameObject& pool = root.AddChild("Pool");
  engine::RectTransform::Ensure(pool).StretchToParent();
  popups.layer->SetPoolParent(&pool);
  // The layer is given the table's address, so the table is a field of the component and not a
  // local of this function.
  popups.layer->SetPopupTable(&popups.table);
  frame.SetPopupLayer(popups.layer);

  root.AddComponent<PopupManager>().SetParts(&engine::RectTransform::Ensure(windows), popups.layer);
}

// Gives null when SetUpPopups has not run, as each step tests the one before it.
PopupLayer* AppPopupLayer(engine::Engine& engine) {
  engine::GameObject* root = engine.PersistentScene().Find(kObjectName);
  AppPopups* popups = root ? root->GetComponent<AppPopups>() : nullptr;
  return popups ? popups->layer : nullptr;
}

}  // namespace app
