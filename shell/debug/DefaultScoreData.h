#pragma once
#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Text.h"

namespace zolt {

class HighScoreManager;
class ScoreController;

// Shows, every frame, the game's default score beside the default high score and
// the statistics' average default score.
class DefaultScoreData : public engine::Component {
 public:
  engine::ComponentRef<engine::Text> text;
  ScoreController* scoreController = nullptr;
  const HighScoreManager* highScoreManager = nullptr;
  // The statistics' average default score (the home side keeps the statistics).
  std::function<float()> defaultScoreAverage;

  static std::string Format(int current, int globalDefault, float average);

 protected:
  void Update() override;
};

}  // namespace zolt
