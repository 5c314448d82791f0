/*
 * Ties the screen's opening and closing to the plant manager's Enter and Exit, and turns events of
 * the manager and the plant into tweens, coin flights and a sound. Initialize sets up the
 * subscriptions; the plant controller arrives in the OnInitialized handler, and until then the
 * pointer is null, so the other methods test it. The label slides in when growth reaches the top
 * level and at each opening with a full-grown plant. A claimed reward comes back as an event from
 * the manager and ends in the coin counter.
 */
#include "home/plant/DailyPlantScreen.h"

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/economy/currency/CurrencyType.h"
#include "framework/ui/counters/CurrencyUi.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/transport/CurrencyTransportController.h"
#include "framework/ui/transport/UITransportDestination.h"
#include "home/plant/DailyPlantManager.h"

namespace zolt {

using engine::Ease;
using engine::Tween;

void DailyPlantScreen::OnAwake() {
  if (parts_.closeButton)
    _closeListener = parts_.closeButton->onClick.AddListener([this] {
      if (UIFrame* frame = GetUIFrame()) frame->ShowScreen("home");
    });
}

void DailyPlantScreen::Initialize() {
  _initialized = _dailyPlantManager.OnInitialized([this] {
    _plantController = _dailyPlantManager.GetPlantController();
    // The label's resting place is read before a slide can move it: slides need _plantController,
    // which is set in this same handler.
    if (parts_.flowerText) _flowerTextPosition = parts_.flowerText->anchoredPosition();
    if (_plantController && _plantController->HavePlant())
      _grow = _plantController->OnGrow.Subscribe([this](int previous, int next) {
        // OnGrow also fires when the level stayed: going from 8 to 9 slides the label in, a
        // watering at 9 leaves it alone.
        if (previous != next && _plantController->CurrentPlant()->IsGrowthLevelMax()) PlayFlowerTextSlide();
      });
  });
  _rewardClaimed = _dailyPlantManager.OnRewardClaimed.Subscribe(
      [this](const Korvi::Currency::ICurrencyType& c, int amount) { OnRewardClaimed(c, amount); });
  if (parts_.flowerText) parts_.flowerText->gameObject().SetActive(false);
  // Icons landing close together give one sound: the first passes and those within the next 3 s
  // are dropped.
  _coinSound = _onCoinArrived.AsObservable().ThrottleFirst(3.0).Subscribe([this](engine::Unit) {
    if (parts_.playCoinSound) parts_.playCoinSound();
  });
}

bool DailyPlantScreen::flowerTextShown() const {
  return parts_.flowerText && parts_.flowerText->gameObject().activeSelf();
}

void DailyPlantScreen::OpenImpl(const UIPropertiesPtr&) {
  _dailyPlantManager.Enter();
  if (parts_.coinUi) parts_.coinUi->transform().SetLocalScale({0, 0, 1});
  UIFrame* frame = GetUIFrame();
  if (frame && frame->GetPanelLayer() && frame->IsPanelShowing("footer")) frame->HidePanel("footer");
  // A plant made on this visit subscribes here: the controller had none before.
  if (_plantController && _plantController->HavePlant() && _grow.IsDisposed())
    _grow = _plantController->OnGrow.Subscribe([this](int previous, int next) {
      if (previous != next && _plantController->CurrentPlant()->IsGrowthLevelMax()) PlayFlowerTextSlide();
    });
  if (_plantController && _plantController->HavePlant() && _plantController->CurrentPlant()->IsGrowthLevelMax())
    PlayFlowerTextSlide();
  else if (parts_.flowerText)
    parts_.flowerText->gameObject().SetActive(false);
}

void DailyPlantScreen::CloseImpl() {
  _dailyPlantManager.Exit();
  if (parts_.coinUi) parts_.coinUi->transform().SetLocalScale({0, 0, 1});
  UIFrame* frame = GetUIFrame();
  if (frame && frame->GetPanelLayer() && frame->GetPanel("footer")) frame->ShowPanel("footer");
}

void DailyPlantScreen::PlayFlowerTextSlide() {
  if (!parts_.flowerText) return;
  engine::RectTransform& rt = *parts_.flowerText;
  rt.gameObject().SetActive(true);
  // The slide starts at the label's width plus 20, so a label 300 wide starts at x = 320 and takes
  // 1 s to its stored x.
  rt.SetAnchoredPosition({rt.sizeDelta().x + 20, _flowerTextPosition.y});
  const float to = _flowerTextPosition.x;
  engine::RectTransform* target = &rt;
  Tween::To([target] { return target->anchoredPosition().x; },
            [target](float x) { target->SetAnchoredPosition({x, target->anchoredPosition().y}); }, to, 1.0f)
      .SetEase(Ease::OutQuart)
      .SetLink(rt.gameObject());
}

void DailyPlantScreen::OnRewardClaimed(const Korvi::Currency::ICurrencyType& currency, int amount) {
  if (parts_.coinUi) {
    // In, then out again 3 s after the claim.
    auto seq = Tween::Sequence();
    seq.Append(Tween::Scale(parts_.coinUi->transform(), 1.0f, 0.5f).SetEase(Ease::OutBack));
    seq.AppendInterval(2.5f);
    seq.Append(Tween::Scale(parts_.coinUi->transform(), 0.0f, 0.5f).SetEase(Ease::InBack));
    seq.SetLink(*parts_.coinUi);
  }
  auto* transport = CurrencyTransportController::Instance();
  // SendCurrency needs the concrete type; another implementation of the interface gives null here
  // and takes the Sync branch.
  const auto* type = dynamic_cast<const Korvi::Currency::CurrencyType*>(&currency);
  if (transport && type) {
    // Each icon brings an equal share: 500 coins on 10 icons count in 50 apiece. The division is
    // whole, so the shares add up to the amount only for multiples of 10.
    transport->SendCurrency(*type, UITransportDestination::Get(kCoinDestination), kRewardIcons,
                            [this, share = amount / kRewardIcons] {
                              PlayCoinSFX();
                              if (parts_.coinCounter) parts_.coinCounter->CoinArrived(share);
                            });
  } else if (parts_.coinCounter) {
    parts_.coinCounter->Sync();  // nothing flies: the counter shows the balance at once
  }
}

}  // namespace zolt
