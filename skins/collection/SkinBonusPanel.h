/*
 * Declares a scene component that holds one reactive flag, unfolded or folded, next to the parts
 * it displays with. Start and OnDestroy are its entry points from the engine, ToggleAppended, the
 * Fetch methods and the two tier queries are open to other code, and OnAppended takes the flag's
 * value as its argument. The parts arrive in one struct through the constructor.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "framework/audio/AudioClipObject.h"
#include "skin_model/model/IntegratedSkin.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace zolt {

class SkinBonusManager;
class SkinInfoTable;

// What the player's skins are worth: the total score bonus, the owned count and,
// unfolded, one bar per tier.
class SkinBonusPanel : public engine::Component {
 public:
  struct TierBar {
    engine::Image* bar = nullptr;
    engine::Text* percent = nullptr;
    engine::Text* count = nullptr;
  };
  // Each member has a default, so a caller can set only what its layout has; a part left out stays
  // null, and the heights stay 520 and 200.
  struct Parts {
    const SkinInfoTable* skinInfoTable = nullptr;
    SkinBonusManager* skinBonusManager = nullptr;
    engine::Text* bonusPercentText = nullptr;
    engine::Text* skinOwnedText = nullptr;
    float appendedHeight = 520, foldedHeight = 200;
    engine::Button* appendButton = nullptr;
    engine::Image* appendArrow = nullptr;
    // One bar for each value of SkinTier.
    TierBar normal, special, premium;
    const Korvi::AudioClipObject* appendSound = nullptr;
    const Korvi::AudioClipObject* unappendSound = nullptr;
  };
  // Copies the struct, pointers included, so the objects behind them must stay alive for as long
  // as the panel uses them.
  explicit SkinBonusPanel(Parts parts) : _p(parts) {}

  void FetchSkinBonusManager();
  void FetchDetail();
  void ToggleAppended();
  float GetFillAmount(SkinTier tier) const;
  std::string GetCountString(SkinTier tier) const;
  bool Appended() const { return _appended.Value(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnAppended(bool appended);
  const TierBar& Bar(SkinTier tier) const;

  Parts _p;
  // Starts as false, so a new panel counts as folded until the flag is changed.
  engine::ReactiveProperty<bool> _appended{false};
  engine::SequenceHandle _appendTween, _detailTween;
  std::vector<engine::Subscription> _subscriptions;
};

}  // namespace zolt
