#pragma once
#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Image.h"
#include "home/dailychallenge/DailyChallengeRecord.h"

namespace zolt {

// The trophy of one month page: a picture per level (drawn as a coloured medal)
// with shining rings above iron. A change of level plays a squash-and-stretch
// that flashes the picture bright, with the new picture swapped in at its middle; the first level set, and a level
// already shown, play nothing. In debug mode the keys 1 to 4 show iron to gold.
class MonthlyTrophy : public engine::Component {
 public:
  MonthlyTrophy(engine::Image& trophyImage, engine::GameObject* shining0, engine::GameObject* shining1,
                engine::GameObject* shining2);

  static engine::Color GetSprite(TrophyLevel level);

  void SetTrophy(TrophyLevel level);
  // The level whose picture shows (none before the first SetTrophy).
  std::optional<TrophyLevel> Shown() const { return _shown; }
  bool IsAnimating() const { return _sequence.IsActive(); }
  // The picture's added brightness, 0 at rest.
  float Exposure() const;

 protected:
  void Update() override;
  void OnDestroy() override { _sequence.Kill(); }

 private:
  engine::ComponentRef<engine::Image> _trophyImage;
  engine::GameObject* _shining[3];
  std::optional<TrophyLevel> _shown;
  int _exposureId;
  engine::SequenceHandle _sequence;
};

}  // namespace zolt
