/*
 * Keeps an item's button in step with the game: whether it shows, its price, its colours and
 * whether it can be pressed. Start connects the sources. The skin, availability and placement
 * notices each store their own value, and ApplyColors paints from all of them, so their order does
 * not matter. FollowOffer stands apart: it points the player at the button while its item is
 * offered, until the done notice.
 */
#include "features/ui/ItemButton.h"

#include "core/environment/GamePlacementStack.h"
#include "core/gameflow/GameLoader.h"
#include "core/records/PlayCounter.h"
#include "engine/reactive/Combine.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/items/ItemController.h"
#include "framework/ui/widgets/FingerPointer.h"
#include "framework/ui/widgets/ImageEmphasizer.h"
#include "skin_model/model/Equipment.h"
#include "skin_model/model/IntegratedSkin.h"
#include "skin_model/model/ThemeSkin.h"

namespace zolt {

ItemButton::ItemButton(Parts parts) : p_(parts) {}

ItemButton::~ItemButton() = default;

// Stock goes before cost. Without a table, stock 2 and cost 100 give "x 2", stock 0 and cost 100
// give "<sprite=0> 100", and 0 and 0 give "FREE".
std::string ItemButton::PriceText(int stock, int cost) {
  // The English texts stand in while no table holds the keys.
  const engine::Localization* l = engine::Localization::Current();
  // False without a table, so l is used below only when it is set.
  auto has = [l](const char* key) { return l && l->Has(key); };
  if (stock > 0) return has(kStockKey) ? l->Format(kStockKey, stock) : "x " + std::to_string(stock);
  if (cost > 0) return has(kCostKey) ? l->Format(kCostKey, "<sprite=0>", cost) : "<sprite=0> " + std::to_string(cost);
  return has(kFreeKey) ? l->Get(kFreeKey) : "FREE";
}

void ItemButton::Start() {
  // The game-over count is read as each game starts: a button hidden now stays
  // hidden this game, and a restart in the same scene is a new game that reads it
  // again.
  ShowIfReached();
  // Subscribed before the return for a missing item, so a button without a controller still
  // follows the game-over count.
  subscriptions_.Add(GameLoader::OnStartPlay().Subscribe([this] { ShowIfReached(); }));
  ItemController* item = p_.itemController;
  if (!item) return;
  if (p_.button) clickListener_ = p_.button->onClick.AddListener([item] { item->TryUseItem(); });

  auto writePrice = [this, item] {
    if (p_.costText) p_.costText->SetText(PriceText(item->ItemStock().Value(), item->Cost().Value()));
  };
  // The combined values are dropped: writePrice reads both afresh, which lets a change of language
  // use the same function.
  subscriptions_.Add(engine::CombineLatest(item->Cost(), item->ItemStock(), [](int, int) { return engine::Unit{}; })
                         .Subscribe([writePrice](engine::Unit) { writePrice(); }));
  if (engine::Localization* l = engine::Localization::Current())
    subscriptions_.Add(l->OnLocaleChanged([writePrice](const std::string&) { writePrice(); }));

  if (p_.equipment && !p_.equipment->IsSlotEmpty("skin")) {
    // The theme may arrive after this button is gone, so the callback carries the token and checks
    // it before it touches a member.
    auto alive = LifetimeToken();
    subscriptions_.Add(p_.equipment->GetReactiveItem<IntegratedSkin>("skin").Subscribe(
        [this, alive](const std::shared_ptr<IntegratedSkin>& skin) {
          if (!skin) return;
          skin->FetchTheme([this, alive](const ThemeSkin& theme) {
            if (alive.IsCancellationRequested()) return;
            bubble_ = theme._bonusBubbleColor;
            text_ = theme._bonusTextColor;
            ApplyColors();
          });
        }));
  }
  // An unavailable item is only drawn at half strength here; pressing is governed by the placement
  // below.
  subscriptions_.Add(item->Available.Subscribe([this](bool available) {
    _alpha = available ? 1.0f : 0.5f;
    ApplyColors();
  }));
  subscriptions_.Add(GamePlacementStack::CurrentReactive().Subscribe([this](GamePlacementStack::Placement at) {
    using Placement = GamePlacementStack::Placement;
    if (p_.button) p_.button->SetInteractable(at == Placement::INGAME || at == Placement::OVER_INTERRUPT);
    // The result screen's panel is see-through: a pill would show between its buttons.
    const bool onResult = at == Placement::RESULT;
    // Moves between other placements need no repaint; only entering or leaving the result screen
    // does.
    if (onResult == onResult_) return;
    onResult_ = onResult;
    ApplyColors();
  }));
}

void ItemButton::ShowIfReached() {
  // With appearFrom 3, a count of 2 hides the button and 3 shows it.
  shown_ = PlayCounter::GameOverCount() >= p_.appearFrom;
  gameObject().SetActive(shown_);
}

void ItemButton::ApplyColors() {
  // The result screen hides the colours without changing _alpha, so leaving it brings back 1 or
  // 0.5. The colours' own alpha is not used.
  const float alpha = onResult_ ? 0.0f : _alpha;
  auto with = [alpha](engine::Color c) { return engine::Color{c.r, c.g, c.b, alpha}; };
  if (p_.buttonImage) p_.buttonImage->SetColor(with(bubble_));
  if (p_.textBg) p_.textBg->SetColor(with(bubble_));
  if (p_.rerollImage) p_.rerollImage->SetColor(with(text_));
  if (p_.costText) p_.costText->SetColor(with(text_));
}

void ItemButton::FollowOffer(engine::Observable<ItemController*> offered, engine::Observable<engine::Unit> done) {
  auto alive = LifetimeToken();
  // Offers of other items, and null, are passed over.
  subscriptions_.Add(offered.Where([this](ItemController* c) { return c && c == p_.itemController; })
                         .Subscribe([this, done](ItemController*) {
                           const GameOverInterruptParameters& g = p_.gameOverInterrupt;
                           if (g.imageEmphasizer) {
                             g.imageEmphasizer->SetEnabled(true);
                             if (g.fingerPointer) {
                               engine::Transform& target = g.imageEmphasizer->transform();
                               // With a camera the target is a place in the world and is turned
                               // into a viewport point; without one the finger gets the transform
                               // itself.
                               if (g.camera)
                                 g.fingerPointer->StartPointing(g.camera->WorldToViewportPoint(target.position()).xy());
                               else
                                 g.fingerPointer->StartPointing(target);
                             }
                           }
                           // A new offer drops the wait of the one before, so EndOffer runs once
                           // for the latest.
                           offer_.Clear();
                           offer_.Add(done.First().Subscribe([this](engine::Unit) { EndOffer(); }));
                         }));
}

void ItemButton::EndOffer() {
  const GameOverInterruptParameters& g = p_.gameOverInterrupt;
  if (g.imageEmphasizer) g.imageEmphasizer->SetEnabled(false);
  if (g.fingerPointer) g.fingerPointer->StopPointing();
}

void ItemButton::OnDestroy() {
  offer_.Dispose();
  subscriptions_.Dispose();
  // The click listener is not among the subscriptions, so it is removed by its own handle.
  if (p_.button && clickListener_) p_.button->onClick.RemoveListener(clickListener_);
}

}  // namespace zolt
