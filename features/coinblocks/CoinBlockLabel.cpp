/*
 * Draws a marked-up text as world-space commands, one per line, while it is registered as a source
 * with the current renderer.
 */
#include "features/coinblocks/CoinBlockLabel.h"

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RichText.h"

namespace zolt {

CoinBlockLabel::~CoinBlockLabel() { OnDisable(); }

void CoinBlockLabel::OnEnable() {
  if (registered_) return;
  // Without a renderer the flag stays false, so a later OnEnable tries again.
  if (auto* r = engine::Renderer::Current()) {
    r->AddSource(this);
    registered_ = true;
  }
}

void CoinBlockLabel::OnDisable() {
  if (registered_)
    if (auto* r = engine::Renderer::Current()) r->RemoveSource(this);
  registered_ = false;
}

void CoinBlockLabel::Draw(engine::DrawList& list) {
  const float scale = transform().lossyScale().x;
  if (text_.empty() || scale <= 0.01f || color_.a <= 0) return;
  // One command per line, stacked downwards from the object's position; a line
  // takes the size and colour of its first run.
  struct Line {
    std::string text;
    float points = 0;
    engine::Color color;
  };
  // Starts with one line so that back() is valid for the first run.
  std::vector<Line> lines(1);
  // Parsed with alpha 1; the label's own alpha is multiplied in per line below, so colours set by
  // the markup fade as well.
  for (const engine::RichTextRun& run : engine::ParseRichText(text_, fontPoints_, engine::Color(color_.r, color_.g, color_.b, 1))) {
    if (run.kind == engine::RichTextRun::Kind::LineBreak) {
      lines.emplace_back();
      continue;
    }
    if (run.kind != engine::RichTextRun::Kind::Text) continue;
    if (lines.back().text.empty()) {
      lines.back().points = run.fontSize;
      lines.back().color = run.color;
    }
    lines.back().text += run.text;
  }
  float height = 0;
  // A line without text has 0 points and so adds no height.
  for (const Line& l : lines) height += l.points * kUnitsPerPoint * scale;
  const engine::Vec2 at = transform().position().xy();
  // Centres the stack on the object. Two lines of 6 points at scale 1 are 0.6 high each: y starts
  // 0.6 above, and the lines are centred at +0.3 and -0.3.
  float y = at.y + height / 2;
  for (const Line& l : lines) {
    const float size = l.points * kUnitsPerPoint * scale;
    y -= size / 2;
    if (!l.text.empty()) {
      engine::DrawCommand c;
      c.kind = engine::DrawKind::Text;
      c.space = engine::DrawSpace::World;
      c.layer = engine::SortingLayers::Value(layer_);
      c.order = 10;
      c.center = {at.x, y};
      c.rotationDeg = transform().rotationZ();
      c.color = l.color;
      c.color.a *= color_.a;
      c.text = l.text;
      c.fontSize = size;
      list.Add(std::move(c));
    }
    y -= size / 2;
  }
}

}  // namespace zolt
