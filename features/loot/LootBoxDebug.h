#pragma once
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace zolt {

class LootBox;

// Debug label: the box's round, shown whenever the label is enabled.
class LootBoxDebug : public engine::Component {
 public:
  static constexpr const char* kRoundSuffix = " 회차";

  // Scene data.
  LootBox* _lootBox = nullptr;
  engine::Text* _text = nullptr;

 protected:
  void OnEnable() override;
};

}  // namespace zolt
