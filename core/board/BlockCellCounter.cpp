/*
 * Turns changes of a block's counter into a label that shrinks away, swaps its text and grows
 * back. The transform's scale is the shared state: the tweens drive it, and Draw sizes or skips
 * the text by it.
 */
#include "core/board/BlockCellCounter.h"

#include "core/board/BlockObject.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace zolt {

BlockCellCounter::~BlockCellCounter() {
  if (registered_)
    if (auto* r = engine::Renderer::Current()) r->RemoveSource(this);
}

void BlockCellCounter::Awake() {
  transform().SetLocalScale({0, 0, 1});
  counter_ = _blockObject->Counter().Subscribe([this](int count) { Show(count); });
}

void BlockCellCounter::Show(int count) {
  _sequence.Kill();
  _sequence = engine::Tween::Sequence();
  _sequence.Append(engine::Tween::Scale(transform(), 0.0f, 0.4f).SetEase(engine::Ease::InBack));
  // A count of 3 shrinks for 0.4 s, swaps the text while it is invisible, then grows for 0.4 s. A
  // count of 1 or 0 ends at the shrink.
  if (count > 1) {
    _sequence.AppendCallback([this, count] { text_ = std::to_string(count); })
        .Append(engine::Tween::Scale(transform(), 1.0f, 0.4f).SetEase(engine::Ease::OutBack));
  }
  _sequence.SetLink(*this);
}

void BlockCellCounter::OnEnable() {
  if (auto* r = engine::Renderer::Current()) {
    r->AddSource(this);
    registered_ = true;
  }
}

void BlockCellCounter::OnDisable() {
  if (registered_)
    if (auto* r = engine::Renderer::Current()) r->RemoveSource(this);
  registered_ = false;
}

void BlockCellCounter::Draw(engine::DrawList& list) {
  const float s = transform().lossyScale().x;
  // The old text stays in place after the final shrink, so the scale is what hides it.
  if (text_.empty() || s <= 0.01f) return;
  engine::DrawCommand c;
  c.kind = engine::DrawKind::Text;
  c.space = engine::DrawSpace::World;
  c.layer = engine::SortingLayers::Value("Effect");
  c.center = transform().position().xy();
  c.color = engine::Color::White();
  c.text = text_;
  c.fontSize = kFontSize * s;
  list.Add(std::move(c));
}

}  // namespace zolt
