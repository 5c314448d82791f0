/*
 * Lays out text and adds one world-space draw command for each text run. Runs parses the text,
 * Lines breaks it into measured lines, and both Draw and PreferredSize start from those lines.
 * Nothing is cached, so a changed text, size or colour needs no refresh, but each call repeats the
 * layout. Registration with the Renderer follows enabling and disabling.
 */
#include "engine/render/WorldText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/render/TextMetrics.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RichText.h"

namespace engine {

WorldText::~WorldText() {
  if (registered_)
    if (auto* r = Renderer::Existing()) r->RemoveSource(this);
}

void WorldText::SetSortingLayerName(const std::string& name) {
  layerName_ = name;
  layer_ = SortingLayers::Value(name);
}

std::vector<RichTextRun> WorldText::Runs() const {
  // Runs carry the colour opaque; the text's alpha is applied when drawing.
  const Color base = color_.WithAlpha(1);
  if (richText_) return ParseRichText(text_, fontSize_, base);
  return PlainTextRuns(text_, fontSize_, base);
}

std::vector<TextLine> WorldText::Lines() const {
  TextLayoutOptions o;
  o.baseFontSize = fontSize_;
  o.spriteWidth = [](const RichTextRun&) { return 0.0f; };
  return LayoutText(Runs(), o, TextMeasure::Current());
}

Vec2 WorldText::PreferredSize() const {
  Vec2 size{0, 0};
  for (const TextLine& l : Lines()) {
    size.x = std::max(size.x, l.width);
    size.y += l.height;
  }
  return size;
}

void WorldText::Draw(DrawList& list) {
  if (!isActiveAndEnabled() || text_.empty() || color_.a <= 0) return;
  const Vec3 sc = transform().lossyScale();
  // Only the magnitude of the scale is used, so a negative scale does not mirror the text.
  const float sx = std::fabs(sc.x), sy = std::fabs(sc.y);
  if (sx <= 0 || sy <= 0) return;
  const TextMeasure& m = TextMeasure::Current();
  const std::vector<TextLine> lines = Lines();
  float blockW = 0, blockH = 0;
  for (const TextLine& l : lines) {
    blockW = std::max(blockW, l.width);
    blockH += l.height;
  }
  const float fx = AnchorFractionX(alignment_);
  const Vec3 pos = transform().position();
  const float rot = transform().rotationZ();
  const float rad = rot * std::numbers::pi_v<float> / 180.0f;
  const float cs = std::cos(rad), sn = std::sin(rad);
  // Offsets from the pivot in unscaled text units; scaled, turned, then placed.
  auto place = [&](float ox, float oy) {
    // Scaling comes before turning, so an uneven scale stretches the text along its own axes. At
    // 90 degrees and scale 1, offset (1, 0) lands at (0, 1) from the position.
    const float x = ox * sx, y = oy * sy;
    return Vec2{pos.x + x * cs - y * sn, pos.y + x * sn + y * cs};
  };
  // World y grows upwards, so top starts at or above the position and moves down line by line. A
  // centred block of height 2 runs from 1 to -1.
  float top = blockH * AnchorFractionFromTop(alignment_);
  const float left = -blockW * fx;
  for (const TextLine& l : lines) {
    float ascent = 0;
    // The tallest run sets the baseline for the whole line, so smaller runs stand on it instead of
    // hanging from the top.
    for (const RichTextRun& r : l.runs)
      if (r.kind == RichTextRun::Kind::Text) ascent = std::max(ascent, m.Ascent(r.fontSize));
    const float baseline = top - ascent;
    // Spare width is shared out by the same fraction as the block's: centred, a line of width 3 in
    // a block of width 4 starts at -2 + 0.5 = -1.5.
    float x = left + (blockW - l.width) * fx;
    for (const RichTextRun& r : l.runs) {
      if (r.kind != RichTextRun::Kind::Text) continue;
      const float w = m.LineWidth(r.text, r.fontSize);
      const float lineH = m.LineHeight(r.fontSize);
      // Backends put a run's baseline one ascent below the top of its line box:
      // centring each box there keeps mixed sizes on one baseline.
      const float cy = baseline + m.Ascent(r.fontSize) - lineH * 0.5f;
      DrawCommand cmd;
      cmd.kind = DrawKind::Text;
      cmd.space = DrawSpace::World;
      cmd.layer = layer_;
      cmd.order = order_;
      cmd.center = place(x + w * 0.5f, cy);
      // The box is scaled here but x and w stay unscaled, since place applies the scale to the
      // offsets itself.
      cmd.size = {w * sx, lineH * sy};
      cmd.rotationDeg = rot;
      cmd.text = r.text;
      cmd.fontSize = r.fontSize * sy;
      cmd.align = TextAlign::Center;  // the box is the run's own width
      // The base colour went in opaque, so the text's alpha counts once: a run at 0.5 in a text at
      // 0.5 draws at 0.25.
      cmd.color = r.color.WithAlpha(r.color.a * color_.a);
      list.Add(std::move(cmd));
      x += w;
    }
    top -= l.height;
  }
}

void WorldText::OnEnable() {
  if (auto* r = Renderer::Current()) {
    r->AddSource(this);
    registered_ = true;
  }
}

void WorldText::OnDisable() {
  if (auto* r = Renderer::Existing()) r->RemoveSource(this);
  // Tells the destructor that there is nothing left to unregister.
  registered_ = false;
  Tween::KillTweensOf(this);
  Tween::KillTweensOf(&transform());
}

}  // namespace engine
