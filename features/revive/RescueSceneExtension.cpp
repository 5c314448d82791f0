/*
 * Adds the rescue objects to a game scene and lists them as interrupters. Build looks up what the
 * item extension made, so the items must be built first. It then adds the revive handler where the
 * mode and the scene parts allow it, and the counter text with the item offer where an item group
 * exists. The order of the push_back calls is the order of the rescues in the list. Find later
 * collects the same components from the scene.
 */
#include "features/revive/RescueSceneExtension.h"

#include <vector>

#include "core/gameflow/GameOverInterruptController.h"
#include "core/gameflow/GamePlayLoader.h"
#include "core/scene/BoardPrefabs.h"
#include "core/scene/NormalGameServices.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ComponentRef.h"
#include "features/items/ItemController.h"
#include "features/items/ItemInterrupter.h"
#include "features/items/ItemSceneExtension.h"
#include "features/revive/ReviveHandler.h"
#include "features/revive/RevivePopup.h"
#include "features/ui/GameUIFrame.h"
#include "features/ui/ItemButton.h"

namespace zolt {

namespace {
constexpr const char* kRescuesObject = "Rescues";
// Digits about two cells high over the middle of the board.
constexpr float kCounterFontSize = 2.4f;
}  // namespace

void RescueSceneExtension::Build(GameSceneContext& context) {
  // Without these three nothing is added, not even the parent object.
  if (!context.root || !context.interrupts || !context.scene) return;
  const ItemSceneExtension::Built items = ItemSceneExtension::Find(*context.scene);
  engine::GameObject& rescues = context.root->AddChild(kRescuesObject);

  if (ModeHasRevive(context.mode) && context.board && context.score && context.playLoader) {
    GameUIFrame& ui = GameUIFrame::Ensure(*context.root);
    ui.AddPopup(RevivePopup::kId, RevivePopup::DefaultTemplate(adsManager_));
    auto& revive = rescues.AddChild("Revive").AddComponent<ReviveHandler>();
    // items.group may be null here; the handler then judges by the score alone.
    revive.SetSceneParts(items.group, &ui.Frame());
    context.interrupts->interrupters.push_back(&revive);
    GameBoardObject* board = context.board;
    ScoreController* score = context.score;
    // Before a saved game is loaded, so that its record restores the counter.
    context.playLoader->AddSetup([&revive, board, score](GameEnvironment&) {
      // Looked up when the setup runs, not at build time. Without services the handler gets no
      // high scores, and its ShouldInterrupt stays false.
      NormalGameServices* services = NormalGameServices::Current();
      revive.Initialize(*board, *score, nullptr, services ? services->highScores.get() : nullptr);
    });
  }

  if (items.group) {
    engine::GameObject& counter = rescues.AddChild("CounterText");
    counter.transform().SetLocalPosition({0, BoardPrefabs::kBoardY, 0});
    auto& text = counter.AddComponent<engine::WorldText>();
    text.SetFontSize(kCounterFontSize);
    text.SetSortingLayerName("Effect");
    text.SetSortingOrder(100);
    auto& offer = rescues.AddChild("ItemOffer").AddComponent<ItemInterrupter>();
    std::vector<engine::ComponentRef<ItemButton>> buttons;
    for (ItemButton* button : {items.rerollButton, items.rotationButton})
      if (button) buttons.emplace_back(button);
    ItemInterrupter::ItemShown shown;
    // Left empty when there are no buttons, so the offer receives no test at all instead of one
    // that answers false for every item.
    if (!buttons.empty())
      shown = [buttons](const ItemController& item) {
        // A reference that yields null is skipped; the button holding this very item gives the
        // answer.
        for (const auto& ref : buttons)
          if (ItemButton* b = ref.get(); b && b->Item() == &item) return b->Shown();
        return false;
      };
    offer.SetSceneParts(&text, items.group, std::move(shown));
    context.interrupts->interrupters.push_back(&offer);
    auto offered = offer.OnInterrupt().Select(
        [](const ItemInterrupter::InterruptPayload& p) { return p.ItemControllerCanSaveGame; });
    for (ItemButton* button : {items.rerollButton, items.rotationButton})
      if (button) button->FollowOffer(offered, offer.OnInterruptingDone());
  }
}

RescueSceneExtension::Built RescueSceneExtension::Find(engine::Scene& scene) {
  Built b;
  for (auto& root : scene.roots()) {
    // The first match in root order wins; later roots fill only what is still null.
    if (!b.revive) b.revive = root->GetComponentInChildren<ReviveHandler>(true);
    if (!b.itemOffer) b.itemOffer = root->GetComponentInChildren<ItemInterrupter>(true);
    if (!b.uiFrame) b.uiFrame = root->GetComponentInChildren<GameUIFrame>(true);
  }
  if (b.itemOffer) b.counterText = b.itemOffer->CounterText();
  return b;
}

}  // namespace zolt
