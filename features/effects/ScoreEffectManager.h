#pragma once
#include <deque>
#include <memory>
#include <vector>

#include "core/events/ScoreDetail.h"
#include "engine/core/Math.h"
#include "engine/reactive/CompositeSubscription.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {
class RectTransform;
}

namespace zolt {

class BlockSkin;
class Equipment;
class GetScoreEvent;
class InGameConfig;
class InGameEffectPlayer;
class ScoreEffect;

// Answers each scoring placement: the score popup, then a combo or a wow effect,
// then a best-score banner, with a vibration for the big moments. The score
// details are passed on through OnGetScore whether or not the effects are on.
class ScoreEffectManager : public engine::Component {
 public:
  struct Templates {
    engine::Prefab scoreEffect;
    std::vector<engine::Prefab> wowEffects;  // in order of growing praise
    engine::Prefab comboEffect;
    engine::Prefab newBestEffect;
    engine::Prefab dailyBestEffect;
  };

  // config may be null: the effects are on.
  ScoreEffectManager(Templates templates, const Equipment* equipment, engine::RectTransform& canvas,
                     InGameEffectPlayer& player, const InGameConfig* config)
      : _templates(std::move(templates)),
        _equipment(equipment),
        _canvasRectTransform(&canvas),
        _inGameEffectPlayer(&player),
        _inGameConfig(config) {}

  engine::Observable<ScoreDetail> OnGetScore() const { return _onGetScore.AsObservable(); }

  // Subscribes to the score events; called again on every load, it subscribes once.
  void Initialize();
  void Play(const ScoreDetail& detail);

  size_t PooledScoreEffects() const { return _scoreEffectPool.size(); }

 protected:
  void OnDestroy() override;

 private:
  void OnGetScoreHandler(const GetScoreEvent& e);
  ScoreEffect& TakeScoreEffect();
  // A popup's position (its box half the given size) moved up or down, whichever is
  // nearer, off the banners showing or waiting, the game screen's buttons and the
  // other popups showing.
  engine::Vec2 ClearOfBanners(engine::Vec2 at, engine::Vec2 half, const ScoreEffect* self) const;
  void PlayComboEffect(int combo);
  void PlayWowEffect(int multi);
  void PlayNewBestEffect();
  void PlayDailyBestEffect();

  engine::Subject<ScoreDetail> _onGetScore;
  Templates _templates;
  const Equipment* _equipment;
  engine::RectTransform* _canvasRectTransform;
  InGameEffectPlayer* _inGameEffectPlayer;
  const InGameConfig* _inGameConfig;
  std::deque<ScoreEffect*> _scoreEffectPool;
  std::shared_ptr<const BlockSkin> _blockSkin;
  engine::Subscription _skinSubscription;
  engine::CompositeSubscription _poolReturns;
  bool _subscribed = false;
};

}  // namespace zolt
