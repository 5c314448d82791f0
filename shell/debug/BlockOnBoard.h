#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Text.h"

namespace zolt {

class BlockManager;

// Shows how many blocks the board holds, every frame.
class BlockOnBoard : public engine::Component {
 public:
  engine::ComponentRef<engine::Text> text;
  BlockManager* blockManager = nullptr;

 protected:
  void Update() override;
};

}  // namespace zolt
