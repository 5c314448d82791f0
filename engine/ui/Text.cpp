/*
 * Turns a label's string into lines of runs and then into draw commands. Runs are built at a given
 * font size, LayoutText breaks them into lines, and Populate walks those lines from the top down.
 * FittedFontSize picks the size by running that same layout at trial sizes, so what was measured
 * is what gets drawn. RunWidth serves both the layout and the drawing position, which keeps runs
 * from drifting apart.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/TextMetrics.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// The one place that measures: the backend installs its font's metrics.
const TextMeasure& Metrics() { return TextMeasure::Current(); }

TextAlign HorizontalAlign(TextAnchor a) {
  // Anchors are read as rows of three, so the remainder is the column: value 4 gives 1, the
  // centre.
  switch (static_cast<int>(a) % 3) {
    case 0: return TextAlign::Left;
    case 1: return TextAlign::Center;
    default: return TextAlign::Right;
  }
}
}  // namespace

std::vector<RichTextRun> Text::RunsAtSize(float size) const {
  if (richText_) return ParseRichText(text_, size, color());
  return PlainTextRuns(text_, size, color());
}

std::vector<RichTextRun> Text::Runs() const { return RunsAtSize(FittedFontSize()); }

std::shared_ptr<Sprite> Text::FindSprite(const RichTextRun& r) const {
  // An index takes precedence over a name, and one out of range gives null without trying the
  // name.
  if (r.spriteIndex >= 0)
    return static_cast<size_t>(r.spriteIndex) < sprites_.size() ? sprites_[static_cast<size_t>(r.spriteIndex)].sprite
                                                                : nullptr;
  for (auto& s : sprites_)
    if (s.name == r.spriteName) return s.sprite;
  return nullptr;
}

float Text::RunWidth(const RichTextRun& r) const {
  if (r.kind == RichTextRun::Kind::Text) return Metrics().LineWidth(r.text, r.fontSize);
  if (r.kind == RichTextRun::Kind::Sprite) {
    auto s = FindSprite(r);
    // The sprite is as high as the font size and keeps its proportions: 64 by 32 pixels at size 20
    // is 40 wide.
    if (s && s->pixelSize.y > 0) return r.fontSize * s->pixelSize.x / s->pixelSize.y;
    return r.fontSize;  // a missing sprite keeps its square of space
  }
  return 0;
}

std::vector<TextLine> Text::LayoutAtSize(float width, float size) const {
  TextLayoutOptions o;
  o.maxWidth = width;
  o.baseFontSize = size;
  o.spriteWidth = [this](const RichTextRun& r) { return RunWidth(r); };
  return LayoutText(RunsAtSize(size), o, Metrics());
}

std::vector<TextLine> Text::LayoutAt(float width) const { return LayoutAtSize(width, FittedFontSize()); }

bool Text::FitsAt(float size, float w, float h) const {
  const float inf = std::numeric_limits<float>::infinity();
  float height = 0, width = 0;
  // Without wrapping the layout gets no width limit, so a long line shows up as too wide instead
  // of being broken to fit.
  for (auto& l : LayoutAtSize(wordWrap_ ? w : inf, size)) {
    height += l.height;
    width = std::max(width, l.width);
  }
  return width <= w + 0.5f && height <= h + 0.5f;
}

float Text::FittedFontSize() const {
  // Shrinking needs a minimum above zero and below the font size; otherwise the full size is used
  // without measuring.
  if (minFontSize_ <= 0 || minFontSize_ >= fontSize_ || text_.empty()) return fontSize_;
  const RectF r = const_cast<Text*>(this)->rectTransform().rect();
  if (fit_.text == text_ && fit_.size == fontSize_ && fit_.min == minFontSize_ && fit_.w == r.w && fit_.h == r.h &&
      fit_.wrap == wordWrap_)
    return fit_.fitted;
  float fitted = fontSize_;
  if (!FitsAt(fontSize_, r.w, r.h)) {
    // Largest size that fits, to a tenth of a unit: widths grow with the size.
    float lo = minFontSize_, hi = fontSize_;
    while (hi - lo > 0.1f) {
      const float mid = (lo + hi) * 0.5f;
      (FitsAt(mid, r.w, r.h) ? lo : hi) = mid;
    }
    // `lo` is the last size that passed, or the minimum itself, which is not tested, so text may
    // still overflow there. From 32 down to 12 the first trial is 22, and eight halvings bring the
    // gap of 20 under 0.1.
    fitted = lo;
  }
  fit_ = {text_, fontSize_, minFontSize_, r.w, r.h, wordWrap_, fitted};
  return fitted;
}

std::vector<TextLine> Text::Lines(float width) const {
  return LayoutAt(wordWrap_ ? width : std::numeric_limits<float>::infinity());
}

float Text::PreferredHeight(float width) const {
  float h = 0;
  for (auto& l : Lines(width)) h += l.height;
  return h;
}

Vec2 Text::PreferredSize() {
  float w = 0;
  // The width ignores wrapping, so it does not depend on the rectangle's current width, while the
  // height below does.
  for (auto& l : LayoutAt(std::numeric_limits<float>::infinity())) w = std::max(w, l.width);
  return {w, PreferredHeight(rectTransform().rect().w)};
}

void Text::Populate(DrawList& list, const UiNodeState& state) {
  // Scaled away (a tween shrinks a label to nothing to hide it): nothing to draw.
  const float scaleY = std::fabs(transform().lossyScale().y);
  if (text_.empty() || DrawColor(state).a <= 0 || scaleY <= 0) return;
  RectF r = rectTransform().rect();
  auto lines = Lines(r.w);
  // The block's height decides where its first line starts: in a rectangle at y 0 with height 100,
  // lines totalling 40 and a fraction of 0.5 put the top at 100 - 60 * 0.5 = 70.
  float total = 0;
  for (auto& l : lines) total += l.height;
  // Lines are placed from the top of the block; the block sits per the alignment.
  float top = r.y + r.h - (r.h - total) * AnchorFractionFromTop(alignment_);
  float fx = AnchorFractionX(alignment_);
  for (auto& l : lines) {
    float cy = top - l.height * 0.5f;
    float x = r.x + (r.w - l.width) * fx;
    for (const RichTextRun* run = l.runs.data(); run != l.runs.data() + l.runs.size(); ++run) {
      float w = RunWidth(*run);
      UiNodeState runState = state;
      if (run->kind == RichTextRun::Kind::Text) {
        DrawCommand cmd = BaseCommand(runState, {x, cy - l.height * 0.5f, w, l.height});
        cmd.kind = DrawKind::Text;
        cmd.text = run->text;
        cmd.fontSize = run->fontSize * scaleY;
        // With several runs, x already includes the line's alignment, so each one is drawn from
        // its own left edge.
        cmd.align = l.runs.size() == 1 ? HorizontalAlign(alignment_) : TextAlign::Left;
        if (l.runs.size() == 1) {
          // A lone run spans the label so the backend's own metrics align it.
          RectF full{r.x, cy - l.height * 0.5f, r.w, l.height};
          DrawCommand wide = BaseCommand(runState, full);
          cmd.center = wide.center;
          cmd.size = wide.size;
        }
        Color c = Multiply(run->color, tint());
        c.a *= state.alpha;
        cmd.color = c;
        list.Add(std::move(cmd));
      } else if (run->kind == RichTextRun::Kind::Sprite) {
        if (auto s = FindSprite(*run)) {
          DrawCommand cmd = BaseCommand(runState, {x, cy - run->fontSize * 0.5f, w, run->fontSize});
          cmd.kind = DrawKind::Sprite;
          cmd.sprite = s;
          // A sprite takes the tint but only the alpha of the label's colour, so coloured text
          // does not recolour its icons.
          Color c = tint();
          c.a *= state.alpha * color().a;
          cmd.color = c;
          list.Add(std::move(cmd));
        }
      }
      // Advances past a missing sprite too, leaving the gap the layout reserved for it.
      x += w;
    }
    top -= l.height;
  }
}

}  // namespace engine
