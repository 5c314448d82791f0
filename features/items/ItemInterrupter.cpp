#include "features/items/ItemInterrupter.h"

#include "engine/tween/Tween.h"
#include "features/items/CounterText.h"
#include "features/items/ItemControllerGroup.h"

namespace zolt {

namespace {
constexpr float kGrowSeconds = 0.3f;
constexpr float kHoldSeconds = 0.7f;
constexpr float kStartScale = 2.0f;
}  // namespace

void ItemInterrupter::SetSceneParts(ICounterText* counterText, ItemControllerGroup* itemControllerGroup) {
  _counterText = counterText;
  _itemControllerGroup = itemControllerGroup;
  HideCounter();
}

void ItemInterrupter::Awake() { HideCounter(); }

void ItemInterrupter::OnDestroy() {
  _itemUsed.Dispose();
  _counterSequence.Kill();
}

void ItemInterrupter::HideCounter() {
  if (_counterText) _counterText->Object().SetActive(false);
}

bool ItemInterrupter::ShouldInterrupt() {
  _itemControllersCanSaveGame =
      _itemControllerGroup ? _itemControllerGroup->GetItemControllersCanSaveGame() : std::vector<ItemController*>{};
  return !_itemControllersCanSaveGame.empty();
}

engine::Task<bool> ItemInterrupter::Interrupt() {
  co_await engine::BindTo(LifetimeToken());
  engine::CompletionSource<bool> offer;
  _taskCompletionSource = offer;
  // Any item of the game saves it, not only the one pointed at.
  _itemUsed = _itemControllerGroup->OnUseItem().First().Subscribe([offer]() mutable { offer.TrySetResult(true); });
  _onInterrupt.OnNext(InterruptPayload{_itemControllersCanSaveGame.front()});
  PlayCounter();

  const bool result = co_await offer.AsTask();
  // Cut short by an item: the rest of the count must not run (its end would answer again).
  if (!_counterEnded) _counterSequence.Complete();
  HideCounter();
  _onInterruptingDone.OnNext();
  if (!result) _itemUsed.Dispose();
  _taskCompletionSource.reset();
  co_return result;
}

void ItemInterrupter::PlayCounter() {
  if (!_counterText) return;
  _counterText->Object().SetActive(true);
  ResetCounterText("3");
  _counterEnded = false;
  ICounterText* counter = _counterText;
  engine::GameObject& object = counter->Object();
  _counterSequence = engine::Tween::Sequence();
  _counterSequence.SetLink(object);
  for (int digit = 0; digit < 3; ++digit) {
    _counterSequence.Append(engine::Tween::Scale(object.transform(), 1.0f, kGrowSeconds).SetEase(engine::Ease::InQuad));
    _counterSequence.Join(engine::Tween::To(
                              engine::TweenTarget{counter, "color"}, [counter] { return counter->Color(); },
                              [counter](engine::Color c) { counter->SetColor(c); }, engine::Color::White(),
                              kGrowSeconds)
                              .SetEase(engine::Ease::InQuad));
    _counterSequence.AppendInterval(kHoldSeconds);
    _counterSequence.AppendCallback([this, digit] {
      if (digit == 0) {
        ResetCounterText("2");
      } else if (digit == 1) {
        ResetCounterText("1");
      } else {
        ResetCounterText("");
        _counterEnded = true;
        // A copy: completing resumes the offer, which clears the member at once.
        if (_taskCompletionSource) {
          engine::CompletionSource<bool> offer = *_taskCompletionSource;
          offer.TrySetResult(false);
        }
      }
    });
  }
}

void ItemInterrupter::ResetCounterText(const std::string& text) {
  if (!_counterText) return;
  _counterText->Object().transform().SetLocalScale({kStartScale, kStartScale, kStartScale});
  _counterText->SetColor(engine::Color::White().WithAlpha(0));
  _counterText->SetText(text);
}

}  // namespace zolt
