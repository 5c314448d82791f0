/*
 * Turns a score event into banners, a popup and vibrations, then republishes the score details.
 * Play starts the banners first, shifts the popups already showing, and only then places the new
 * one; ClearOfBanners works out both kinds of position from what is on the canvas. Popups are
 * reused through a queue that their completion notice refills, while banners are instantiated for
 * each play under the effect player. The popup's colour comes from the equipped block skin, and is
 * white until that skin has been fetched.
 */
#include "features/effects/ScoreEffectManager.h"

#include <algorithm>
#include <cmath>

#include "core/effects/InGameEffect.h"
#include "core/effects/InGameEffectPlayer.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/ScoreEvents.h"
#include "core/records/InGameConfig.h"
#include "core/records/Vibration.h"
#include "core/scene/GameHudDisplays.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/style/Style.h"
#include "features/effects/ComboEffect.h"
#include "features/effects/NewBestEffect.h"
#include "features/effects/ScoreEffect.h"
#include "features/effects/WowEffect.h"
#include "skin_model/model/BlockSkin.h"
#include "skin_model/model/Equipment.h"
#include "skin_model/model/IntegratedSkin.h"

namespace zolt {

void ScoreEffectManager::Initialize() {
  if (!_subscribed) {
    EventBroadcaster::Subscribe<GetScoreEvent>(this, &ScoreEffectManager::OnGetScoreHandler);
    _subscribed = true;
  }
  // Guarded apart from the event subscription: if the slot is empty now, a later call can still
  // pick up the skin.
  if (!_skinSubscription.IsDisposed() || !_equipment || _equipment->IsSlotEmpty("skin")) return;
  auto alive = LifetimeToken();
  _skinSubscription = _equipment->GetReactiveItem<IntegratedSkin>("skin").Subscribe(
      [this, alive](const std::shared_ptr<IntegratedSkin>& skin) {
        if (!skin) return;
        // The fetch may answer after this component is gone, so the token is checked before any
        // member is touched. Capturing the skin keeps it alive for the callback.
        skin->FetchBlock([this, alive, skin](const BlockSkin&) {
          if (!alive.IsCancellationRequested()) _blockSkin = skin->Block();
        });
      });
}

void ScoreEffectManager::OnDestroy() {
  if (_subscribed) EventBroadcaster::Unsubscribe<GetScoreEvent>(this, &ScoreEffectManager::OnGetScoreHandler);
  _subscribed = false;
  _skinSubscription.Dispose();
}

void ScoreEffectManager::OnGetScoreHandler(const GetScoreEvent& e) {
  // An early return inside Play does not stop the details from being passed on below.
  Play(e.Detail);
  _onGetScore.OnNext(e.Detail);
}

ScoreEffect& ScoreEffectManager::TakeScoreEffect() {
  if (_scoreEffectPool.empty()) {
    engine::GameObject& go = engine::Engine::Current()->Instantiate(_templates.scoreEffect, &transform());
    ScoreEffect* made = go.GetComponent<ScoreEffect>();
    // Each play ends once: the popup then waits hidden in the pool.
    _poolReturns.Add(made->OnPlayingDone().Subscribe([this, made](engine::Unit) {
      made->gameObject().SetActive(false);
      _scoreEffectPool.push_back(made);
    }));
    // A new popup goes through the queue as well, so new and reused ones leave by the same path.
    _scoreEffectPool.push_back(made);
  }
  ScoreEffect* effect = _scoreEffectPool.front();
  _scoreEffectPool.pop_front();
  effect->gameObject().SetActive(true);
  return *effect;
}

void ScoreEffectManager::Play(const ScoreDetail& detail) {
  // This one setting turns off the popup, the banners and the vibrations together.
  if (_inGameConfig && !_inGameConfig->WowEffectOn()) return;
  // The banners first: the popup keeps clear of their texts.
  if (detail.IsCombo())
    PlayComboEffect(detail.comboCounter);
  else
    PlayWowEffect(detail.multi);
  // A placement that beats both records shows only the overall banner.
  if (detail.globalHighScoreUpdated)
    PlayNewBestEffect();
  else if (detail.dailyHighScoreUpdated)
    PlayDailyBestEffect();
  // A popup still showing moves off the banners that came after it.
  for (ScoreEffect* shown : gameObject().GetComponentsInChildren<ScoreEffect>()) {
    if (!shown->scoreTM->enabled()) continue;
    // Half of the size at 1.5 times scale: a popup 200 wide grows to 300, so its half width is
    // 150.
    const engine::Vec2 half = engine::RectTransform::Ensure(shown->gameObject()).size() * 0.75f;
    const engine::Vec3 at = shown->transform().localPosition();
    const engine::Vec2 clear = ClearOfBanners({at.x, at.y}, half, shown);
    shown->transform().SetLocalPosition({clear.x, clear.y, at.z});
  }
  if (_templates.scoreEffect.Valid()) {
    const engine::RectF canvas = _canvasRectTransform->rect();
    // The block centre is a fraction of the canvas, turned into an offset from the middle: (0.75,
    // 0.5) on a 1000 by 2000 canvas gives (250, 0).
    const engine::Vec2 at{(detail.blockCenter.x - 0.5f) * canvas.w, (detail.blockCenter.y - 0.5f) * canvas.h};
    const engine::Color color =
        _blockSkin ? _blockSkin->GetBlockEffectColor(detail.colorIdx) : engine::Color::White();
    ScoreEffect& popup = TakeScoreEffect();
    // Its box at its largest: it grows to 1.5 times as it fades.
    const engine::Vec2 half = engine::RectTransform::Ensure(popup.gameObject()).size() * 0.75f;
    popup.Play(detail.scoreSum, ClearOfBanners(at, half, &popup), color, detail.scoreType == ScoreType::None ? 0 : 300)
        .Forget();
  }
}

// Reduces the search to the vertical axis. An obstacle that overlaps the popup's width becomes a
// band in which the popup's centre may not lie; overlapping bands are merged, and a centre inside
// one moves to an end of it. Sideways the popup is only held within the margins. If neither end of
// the band fits on the canvas, the height stays as it was, overlap included.
engine::Vec2 ScoreEffectManager::ClearOfBanners(engine::Vec2 at, engine::Vec2 half, const ScoreEffect* self) const {
  struct Band {
    float low, high;
  };
  std::vector<Band> bands;
  // A rectangle (centre and size in this canvas's space) the popup must not touch.
  auto avoid = [&](engine::Vec2 centre, engine::Vec2 size) {
    if (std::abs(centre.x - at.x) >= size.x / 2 + half.x) return;
    // Grown by the popup's half height, so that the popup can be treated as a point: an obstacle
    // 40 high centred at 100, with a half height of 30, blocks 50 to 150.
    bands.push_back({centre.y - size.y / 2 - half.y, centre.y + size.y / 2 + half.y});
  };
  // Unscaled: a slamming banner starts large, but settles at its own size.
  auto centreOf = [this](engine::RectTransform& rt) {
    // The rectangle's own middle is used, as the transform's origin need not lie there.
    const engine::RectF r = rt.rect();
    return _canvasRectTransform->WorldToLocal(rt.LocalToWorld({r.x + r.w / 2, r.y + r.h / 2}));
  };
  // The banners' words and the plates under them.
  for (engine::Graphic* g : _inGameEffectPlayer->gameObject().GetComponentsInChildren<engine::Graphic>(true)) {
    // A destroyed banner can still be found among the children for a while, but should no longer
    // push popups away.
    if (g->gameObject().IsPendingDestroy()) continue;
    // A text without characters draws nothing, so it blocks nothing.
    if (auto* text = dynamic_cast<engine::Text*>(g); text && text->text().empty()) continue;
    auto& rt = engine::RectTransform::Ensure(g->gameObject());
    avoid(centreOf(rt), rt.size());
  }
  // The buttons beside the board, and the other popups showing, at their largest.
  if (engine::Transform* hud = transform().parent())
    for (engine::Button* b : hud->gameObject().GetComponentsInChildren<engine::Button>()) {
      auto& rt = engine::RectTransform::Ensure(b->gameObject());
      avoid(centreOf(rt), rt.size());
    }
  for (ScoreEffect* other : gameObject().GetComponentsInChildren<ScoreEffect>()) {
    if (other == self || !other->scoreTM->enabled()) continue;
    const engine::Vec3 p = other->transform().localPosition();
    // The full enlarged size, not the half: avoid halves it itself.
    avoid({p.x, p.y}, engine::RectTransform::Ensure(other->gameObject()).size() * 1.5f);
  }
  // Sorted by lower end, so that each band need only be compared with the last merged one.
  std::sort(bands.begin(), bands.end(), [](const Band& a, const Band& b) { return a.low < b.low; });
  std::vector<Band> merged;
  for (const Band& b : bands) {
    // Without merging, leaving one band could land the popup in the next. Bands 0 to 50 and 40 to
    // 90 become 0 to 90, so a centre at 30 goes to 0, not to 50.
    if (!merged.empty() && b.low <= merged.back().high)
      merged.back().high = std::max(merged.back().high, b.high);
    else
      merged.push_back(b);
  }
  // Below the top row and above the screen's bottom margin; a band's far side is
  // taken when its near side would leave that.
  const engine::RectF canvas = _canvasRectTransform->rect();
  const float top = canvas.h / 2 - GameHudDisplays::kTopStripHeight - half.y;
  const float bottom = -canvas.h / 2 + style::margin::kBottom + half.y;
  // On a very short canvas top can fall below bottom; the max keeps the clamp's limits in order,
  // and bottom then wins.
  float y = std::clamp(at.y, bottom, std::max(bottom, top));
  // A popup wider than the space between the margins gets a side of 0 and is centred.
  const float side = std::max(0.0f, canvas.w / 2 - style::margin::kSide - half.x);
  at.x = std::clamp(at.x, -side, side);
  // Merged bands do not touch, so at most one holds the centre. A centre exactly on an edge
  // already counts as clear.
  for (const Band& b : merged)
    if (y > b.low && y < b.high) {
      // From 70 in a band of 50 to 150, down costs 20 and up 80, so it goes to 50 if that is above
      // the bottom limit. Equal distances go up.
      const bool downFits = b.low >= bottom, upFits = b.high <= top;
      if (downFits && (!upFits || y - b.low < b.high - y))
        y = b.low;
      else if (upFits)
        y = b.high;
      break;
    }
  return {at.x, y};
}

void ScoreEffectManager::PlayComboEffect(int combo) {
  if (!_templates.comboEffect.Valid()) return;
  engine::GameObject& go = engine::Engine::Current()->Instantiate(_templates.comboEffect, &_inGameEffectPlayer->transform());
  auto* effect = go.GetComponent<ComboEffect>();
  effect->SetComboCount(combo);
  // Grows with the streak, so a combo of 5 gets 25 and outranks a combo of 4.
  effect->Priority = combo + 20;
  _inGameEffectPlayer->PlayEffect(*effect, false);
  if (combo > 2) Vibration::VibrateNope();
}

void ScoreEffectManager::PlayWowEffect(int multi) {
  if (multi < 2 || _templates.wowEffects.empty()) return;
  // Two lines take the first template, and larger counts wrap round: with four templates, 5 gives
  // index 3 and 6 gives 0 again.
  const int index = (multi - 2) % static_cast<int>(_templates.wowEffects.size());
  engine::GameObject& go = engine::Engine::Current()->Instantiate(_templates.wowEffects[static_cast<size_t>(index)],
                                                                  &_inGameEffectPlayer->transform());
  auto* effect = go.GetComponent<InGameEffect>();
  effect->Priority = 10 * index;
  _inGameEffectPlayer->PlayEffect(*effect, false);
  // Tests the wrapped index, so with fewer than four templates this never vibrates.
  if (index >= 3) Vibration::VibrateNope();
}

void ScoreEffectManager::PlayNewBestEffect() {
  if (!_templates.newBestEffect.Valid()) return;
  engine::GameObject& go = engine::Engine::Current()->Instantiate(_templates.newBestEffect, &_inGameEffectPlayer->transform());
  auto* effect = go.GetComponent<InGameEffect>();
  effect->Priority = NewBestEffect::kOverallPriority;
  _inGameEffectPlayer->PlayEffect(*effect, true);
  Vibration::VibrateNope();
}

void ScoreEffectManager::PlayDailyBestEffect() {
  if (!_templates.dailyBestEffect.Valid()) return;
  engine::GameObject& go =
      engine::Engine::Current()->Instantiate(_templates.dailyBestEffect, &_inGameEffectPlayer->transform());
  auto* effect = go.GetComponent<InGameEffect>();
  effect->Priority = NewBestEffect::kDailyPriority;
  _inGameEffectPlayer->PlayEffect(*effect, true);
  Vibration::VibrateNope();
}

}  // namespace zolt
