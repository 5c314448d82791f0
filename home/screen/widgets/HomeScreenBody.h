#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"

namespace zolt {

// Fits the home body into the band between the bottom of the daily-challenge tile
// and the top of the start button, with 5 % margins at the sides. Laid out once, at
// start: the tiles it measures do not move afterwards.
class HomeScreenBody : public engine::Component {
 public:
  HomeScreenBody(engine::RectTransform* screenRect, engine::RectTransform* playButtonRect,
                 engine::RectTransform* dailyChallengeRect, engine::RectTransform* myRect)
      : _screenRect(screenRect), _playButtonRect(playButtonRect), _dailyChallengeRect(dailyChallengeRect),
        _myRect(myRect) {}

  static constexpr float kSideMargin = 0.05f;

 protected:
  void Start() override;

 private:
  engine::ComponentRef<engine::RectTransform> _screenRect;
  engine::ComponentRef<engine::RectTransform> _playButtonRect;
  engine::ComponentRef<engine::RectTransform> _dailyChallengeRect;
  engine::ComponentRef<engine::RectTransform> _myRect;
};

}  // namespace zolt
