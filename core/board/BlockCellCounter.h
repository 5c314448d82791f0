#pragma once
#include <string>

#include "engine/reactive/Subscription.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace zolt {

class BlockObject;

// The label on a counter block: the clears it still needs, shown only above one.
class BlockCellCounter : public engine::Component, public engine::DrawSource {
 public:
  static constexpr float kFontSize = 0.6f;  // world units

  explicit BlockCellCounter(BlockObject& block) : _blockObject(&block) {}
  ~BlockCellCounter() override;

  const std::string& text() const { return text_; }
  void Draw(engine::DrawList& list) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show(int count);

  BlockObject* _blockObject;
  std::string text_;
  engine::SequenceHandle _sequence;
  engine::Subscription counter_;
  bool registered_ = false;
};

}  // namespace zolt
