#pragma once
#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "skin_model/model/Trophy.h"

namespace engine {
class SpriteRenderer;
}

namespace zolt {

// A trophy that shows a random one of its sprites before each play.
class RandomizedTrophy : public Trophy {
 public:
  RandomizedTrophy(std::vector<std::shared_ptr<const engine::Sprite>> randomSprites,
                   engine::SpriteRenderer& randomSpriteRenderer, engine::Timeline* playableDirector = nullptr)
      : Trophy(playableDirector), _randomSprites(std::move(randomSprites)), _randomSpriteRenderer(randomSpriteRenderer) {}

  void Play() override;

 private:
  std::vector<std::shared_ptr<const engine::Sprite>> _randomSprites;
  engine::SpriteRenderer& _randomSpriteRenderer;
};

}  // namespace zolt
