#include "features/items/ItemInterrupter.h"

#include "engine/render/WorldText.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "features/items/ItemControllerGroup.h"

namespace zolt {

namespace {
constexpr float kGrowSeconds = 0.3f;
constexpr float kHoldSeconds = 0.7f;
constexpr float kStartScale = 2.0f;
}  // namespace

void ItemInterrupter::SetSceneParts(engine::WorldText* counterText, ItemControllerGroup* itemControllerGroup,
                                    ItemShown shown) {
  _counterText.Reset(counterText);
  _itemControllerGroup = itemControllerGroup;
  _shown = std::move(shown);
  HideCounter();
}

void ItemInterrupter::Awake() { HideCounter(); }

engine::WorldText* ItemInterrupter::CounterText() const { return _counterText.get(); }

void ItemInterrupter::OnDestroy() {
  _itemUsed.Dispose();
  _counterSequence.Kill();
}

void ItemInterrupter::HideCounter() {
  if (engine::WorldText* t = _counterText.get()) t->gameObject().SetActive(false);
}

bool ItemInterrupter::ShouldInterrupt() {
  _itemControllersCanSaveGame =
      _itemControllerGroup ? _itemControllerGroup->GetItemControllersCanSaveGame() : std::vector<ItemController*>{};
  // A count to an item the player cannot see (its button not shown yet) leaves
  // nothing to press.
  if (_shown) std::erase_if(_itemControllersCanSaveGame, [this](ItemController* c) { return !_shown(*c); });
  return !_itemControllersCanSaveGame.empty();
}

engine::Task<bool> ItemInterrupter::Interrupt() {
  co_await engine::BindTo(LifetimeToken());
  // Only asked after ShouldInterrupt answered true; nothing to offer otherwise.
  if (!_itemControllerGroup || _itemControllersCanSaveGame.empty()) co_return false;
  // Only the member holds the offer: when the scene goes mid-offer, its end
  // releases this frame instead of the two keeping each other alive.
  _taskCompletionSource.emplace();
  // Any item of the game saves it, not only the one pointed at.
  _itemUsed = _itemControllerGroup->OnUseItem().First().Subscribe([this] { CompleteOffer(true); });
  _onInterrupt.OnNext(InterruptPayload{_itemControllersCanSaveGame.front()});
  PlayCounter();

  const bool result = co_await *_taskCompletionSource;
  // Cut short by an item: the rest of the count must not run (its end would answer again).
  if (!_counterEnded) _counterSequence.Complete();
  HideCounter();
  _onInterruptingDone.OnNext();
  if (!result) _itemUsed.Dispose();
  _taskCompletionSource.reset();
  co_return result;
}

void ItemInterrupter::CompleteOffer(bool saved) {
  if (!_taskCompletionSource) return;
  // A copy: completing resumes the offer, which clears the member at once.
  engine::CompletionSource<bool> offer = *_taskCompletionSource;
  offer.TrySetResult(saved);
}

void ItemInterrupter::PlayCounter() {
  engine::WorldText* text = _counterText.get();
  if (text) text->gameObject().SetActive(true);
  ResetCounterText("3");
  _counterEnded = false;
  _counterSequence = engine::Tween::Sequence();
  _counterSequence.SetLink(*this);
  for (int digit = 0; digit < 3; ++digit) {
    if (text) {
      _counterSequence.Append(engine::Tween::Scale(text->transform(), 1.0f, kGrowSeconds).SetEase(engine::Ease::InQuad));
      _counterSequence.Join(engine::Tween::ToColor(*text, engine::Color::White(), kGrowSeconds).SetEase(engine::Ease::InQuad));
      _counterSequence.AppendInterval(kHoldSeconds);
    } else {
      // Without digits to show the offer still times out.
      _counterSequence.AppendInterval(kGrowSeconds + kHoldSeconds);
    }
    _counterSequence.AppendCallback([this, digit] {
      if (digit == 0) {
        ResetCounterText("2");
      } else if (digit == 1) {
        ResetCounterText("1");
      } else {
        ResetCounterText("");
        _counterEnded = true;
        CompleteOffer(false);
      }
    });
  }
}

void ItemInterrupter::ResetCounterText(const std::string& text) {
  engine::WorldText* t = _counterText.get();
  if (!t) return;
  t->transform().SetLocalScale({kStartScale, kStartScale, kStartScale});
  t->SetColor(engine::Color::White().WithAlpha(0));
  t->SetText(text);
}

}  // namespace zolt
