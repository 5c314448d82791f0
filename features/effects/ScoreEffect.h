#pragma once
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Graphic;
class Text;
}  // namespace engine

namespace zolt {

// The floating "+points" popup of one placement, in the colour of the placed blocks.
class ScoreEffect : public engine::Component {
 public:
  ScoreEffect(engine::Text& scoreText, std::vector<engine::Graphic*> otherTexts)
      : scoreTM(&scoreText), otherTexts(std::move(otherTexts)) {}

  engine::Observable<engine::Unit> OnPlayingDone() const { return _onPlayingDone.AsObservable(); }

  // Not awaited by the manager; position is in the effect canvas's local space.
  engine::Task<> Play(int score, engine::Vec2 position, engine::Color color, int delayMs);

  engine::Text* scoreTM;
  std::vector<engine::Graphic*> otherTexts;

 protected:
  void OnDestroy() override;

 private:
  engine::Subject<void> _onPlayingDone;
  engine::TweenHandle _sequence;
};

}  // namespace zolt
