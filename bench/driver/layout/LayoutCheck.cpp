#include "bench/driver/layout/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/render/TextMetrics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace layout {

using engine::Color;
using engine::DrawCommand;
using engine::RectF;
using engine::Vec2;

namespace {

constexpr float kCanvasW = 1080, kCanvasH = 1920;
constexpr RectF kCanvas{0, 0, kCanvasW, kCanvasH};
// Less than this much alpha is not seen.
constexpr float kSeen = 0.05f;

RectF Intersect(const RectF& a, const RectF& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

RectF Union(const RectF& a, const RectF& b) {
  if (a.w <= 0 && a.h <= 0) return b;
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

// `inner` lies within `outer`, give or take `slack` on each side.
bool Inside(const RectF& inner, const RectF& outer, float slack) {
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.x + inner.w <= outer.x + outer.w + slack &&
         inner.y + inner.h <= outer.y + outer.h + slack;
}

bool FullScreen(const RectF& r) {
  const RectF on = Intersect(r, kCanvas);
  return on.w * on.h >= 0.9f * kCanvasW * kCanvasH;
}

std::string Path(const engine::GameObject& go) {
  std::string path = go.name();
  for (const engine::GameObject* g = go.parent(); g; g = g->parent()) path = g->name() + "/" + path;
  return path;
}

// Scrolling content shows in part at its viewport's edges, as it should.
bool InScrollView(const engine::GameObject& go) {
  for (const engine::GameObject* g = go.parent(); g; g = g->parent())
    if (g->GetComponent<engine::ScrollRect>() || g->GetComponent<engine::HorizontalScrollSnap>()) return true;
  return false;
}

void CollectTexts(const engine::GameObject& go, std::string& out) {
  if (!go.activeSelf()) return;
  for (auto* t : go.GetComponents<engine::Text>()) {
    if (!t->isActiveAndEnabled() || t->text().empty()) continue;
    if (!out.empty()) out += ' ';
    out += t->text();
  }
  for (auto& ch : go.children()) CollectTexts(*ch, out);
}

std::string Num(float v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.0f", v);
  return b;
}

std::string Hex(Color c) {
  char b[16];
  auto ch = [](float v) { return static_cast<int>(std::lround(engine::Clamp01(v) * 255)); };
  std::snprintf(b, sizeof b, "#%02x%02x%02x", ch(c.r), ch(c.g), ch(c.b));
  return b;
}

// The backend's material look: saturation towards grey, exposure as brightness.
Color Grade(Color c, float saturation, float exposure) {
  const float lum = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  const float s = engine::Clamp01(saturation);
  return {engine::Clamp01(engine::Lerp(lum, c.r, s) * exposure), engine::Clamp01(engine::Lerp(lum, c.g, s) * exposure),
          engine::Clamp01(engine::Lerp(lum, c.b, s) * exposure), engine::Clamp01(c.a)};
}

Color Over(Color top, Color under) {
  const float a = engine::Clamp01(top.a);
  return {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a), top.b * a + under.b * (1 - a), 1};
}

// A command's quad on the canvas, as the backend places it.
struct Quad {
  Vec2 center, size;
  float units = 1;  // command units to canvas units
};

Quad Place(const DrawCommand& cmd, const engine::WorldView& view) {
  Quad q{cmd.center, cmd.size, 1};
  if (cmd.space == engine::DrawSpace::World) {
    const Vec2 s = view.WorldToScreen(cmd.center);
    q.center = {s.x * kCanvasW / std::max(1.0f, view.screenSize.x), s.y * kCanvasH / std::max(1.0f, view.screenSize.y)};
    q.units = view.PixelsPerUnit() * kCanvasH / std::max(1.0f, view.screenSize.y);
    q.size = cmd.size * q.units;
  }
  return q;
}

Vec2 ToCanvas(Vec2 p, const DrawCommand& cmd, const engine::WorldView& view) {
  if (cmd.space != engine::DrawSpace::World) return p;
  const Vec2 s = view.WorldToScreen(p);
  return {s.x * kCanvasW / std::max(1.0f, view.screenSize.x), s.y * kCanvasH / std::max(1.0f, view.screenSize.y)};
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  auto side = [](Vec2 p1, Vec2 p2, Vec2 p3) { return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y); };
  const float d1 = side(p, a, b), d2 = side(p, b, c), d3 = side(p, c, a);
  const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

// What a command paints at a canvas point: colour and coverage (alpha); false when
// a sprite there has no pixels to read.
bool Paint(const DrawCommand& cmd, const engine::WorldView& view, Vec2 p, Color& out) {
  out = Color::Clear();
  if (cmd.hasClip && !cmd.clip.Contains(p)) return true;
  const Color flat = Grade(cmd.color, cmd.saturation, cmd.exposure);
  if (cmd.kind == engine::DrawKind::Mesh) {
    for (size_t i = 0; i + 2 < cmd.triangles.size(); i += 3)
      if (InTriangle(p, ToCanvas(cmd.triangles[i], cmd, view), ToCanvas(cmd.triangles[i + 1], cmd, view),
                     ToCanvas(cmd.triangles[i + 2], cmd, view))) {
        out = flat;
        return true;
      }
    return true;
  }
  const Quad q = Place(cmd, view);
  const float w = q.size.x, h = q.size.y;
  if (w <= 0 || h <= 0) return true;
  // Into the quad's own frame: centred, unrotated.
  Vec2 d = p - q.center;
  if (cmd.rotationDeg != 0) {
    const float a = -cmd.rotationDeg * std::numbers::pi_v<float> / 180;
    d = {d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
  }
  if (std::fabs(d.x) > w / 2 || std::fabs(d.y) > h / 2) return true;
  const float amount = engine::Clamp01(cmd.fillAmount);
  if (cmd.fill == engine::FillMethod::Horizontal) {
    const float fx = d.x / w + 0.5f;
    if (cmd.fillFromEnd ? fx < 1 - amount : fx > amount) return true;
  } else if (cmd.fill == engine::FillMethod::Vertical) {
    const float fy = d.y / h + 0.5f;
    if (cmd.fillFromEnd ? fy < 1 - amount : fy > amount) return true;
  } else if (cmd.fill == engine::FillMethod::Radial360) {
    // From the top, anticlockwise (clockwise from the end), as the backend fans it.
    float turn = std::atan2(d.y, d.x) - std::numbers::pi_v<float> / 2;
    if (cmd.fillFromEnd) turn = -turn;
    turn = std::fmod(turn / (2 * std::numbers::pi_v<float>) + 2, 1.0f);
    if (turn > amount) return true;
  }
  const engine::Sprite* sp = cmd.sprite.get();
  if (!sp) {
    out = flat;
    return true;
  }
  const engine::Texture* tex = sp->texture.get();
  if (!tex || tex->width <= 0 || tex->height <= 0 ||
      tex->rgba.size() < static_cast<size_t>(tex->width) * static_cast<size_t>(tex->height) * 4)
    return false;
  // Stretched over the quad: no UI image draws nine-sliced.
  float fx = d.x / w + 0.5f, fy = d.y / h + 0.5f;
  if (cmd.flipX) fx = 1 - fx;
  if (cmd.flipY) fy = 1 - fy;
  const float u = sp->uv.x + engine::Clamp01(fx) * sp->uv.w;
  const float v = sp->uv.y + engine::Clamp01(fy) * sp->uv.h;
  const int tx = std::clamp(static_cast<int>(u * static_cast<float>(tex->width)), 0, tex->width - 1);
  const int ty = std::clamp(static_cast<int>((1 - v) * static_cast<float>(tex->height)), 0, tex->height - 1);
  const uint8_t* px = &tex->rgba[(static_cast<size_t>(ty) * static_cast<size_t>(tex->width) + static_cast<size_t>(tx)) * 4];
  const Color texel{px[0] / 255.f, px[1] / 255.f, px[2] / 255.f, px[3] / 255.f};
  out = Grade({texel.r * cmd.color.r, texel.g * cmd.color.g, texel.b * cmd.color.b, texel.a * cmd.color.a},
              cmd.saturation, cmd.exposure);
  return true;
}

// A graphic of the top layers, in draw order, with the state of its node.
struct Node {
  engine::Graphic* graphic;
  engine::UiNodeState state;
};

float SeenAlpha(const Node& n) { return n.graphic->color().a * n.graphic->tint().a * n.state.alpha; }

// Every graphic drawn above the last full-screen blocker.
std::vector<Node> TopLayer(engine::Engine& engine) {
  std::vector<Node> all;
  size_t from = 0;
  for (engine::Canvas* canvas : engine.Extension<engine::EventSystem>().CanvasesInDrawOrder())
    canvas->Walk([&](engine::Graphic& g, const engine::UiNodeState& s) {
      if (g.raycastTarget() && s.blocksRaycasts && FullScreen(g.rectTransform().WorldRect())) from = all.size();
      all.push_back({&g, s});
    });
  return {all.begin() + static_cast<std::ptrdiff_t>(from), all.end()};
}

// The drawn pieces of a label: its text commands as the frame has them.
struct Label {
  engine::Text* text;
  engine::UiNodeState state;
  std::vector<DrawCommand> runs;
  RectF ink;  // the glyphs' extent on the canvas
  float fontSize = 0;
};

RectF Ink(const DrawCommand& cmd) {
  const float w = engine::TextMeasure::Current().LineWidth(cmd.text, cmd.fontSize);
  const float left = cmd.center.x - cmd.size.x / 2;
  float x = left;
  if (cmd.align == engine::TextAlign::Center) x = cmd.center.x - w / 2;
  else if (cmd.align == engine::TextAlign::Right) x = left + cmd.size.x - w;
  return {x, cmd.center.y - cmd.size.y / 2, w, cmd.size.y};
}

bool Blank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t' || c == '\n'; });
}

std::vector<Label> Labels(const std::vector<Node>& nodes) {
  std::vector<Label> out;
  for (const Node& n : nodes) {
    auto* text = dynamic_cast<engine::Text*>(n.graphic);
    if (!text || Blank(text->text()) || SeenAlpha(n) < kSeen) continue;
    engine::DrawList scratch;
    text->Populate(scratch, n.state);
    Label l{text, n.state, {}, {}, 0};
    for (const DrawCommand& c : scratch.commands())
      if (c.kind == engine::DrawKind::Text && !Blank(c.text)) {
        l.runs.push_back(c);
        l.ink = Union(l.ink, Ink(c));
        l.fontSize = std::max(l.fontSize, c.fontSize);
      }
    if (!l.runs.empty()) out.push_back(std::move(l));
  }
  return out;
}

// Some of the glyphs show: on the screen and inside the masks above.
bool Shown(const Label& l) {
  RectF r = Intersect(l.ink, kCanvas);
  if (l.state.hasClip) r = Intersect(r, l.state.clip);
  return r.w > 0 && r.h > 0;
}

void CheckFit(const Label& l, std::vector<Finding>& out) {
  engine::GameObject& go = l.text->gameObject();
  const RectF box = l.text->rectTransform().WorldRect();
  auto add = [&](const std::string& what) { out.push_back({Rule::TextFit, Path(go), l.text->text(), what}); };
  const std::string need = Num(l.ink.w) + " x " + Num(l.ink.h);
  // Glyph advances carry a little air, and a line's height its leading: slack for both.
  const float slackX = std::max(2.f, 0.06f * l.fontSize), slackY = 0.25f * l.fontSize;
  const bool wide = box.w > 1 && (l.ink.x < box.x - slackX || l.ink.x + l.ink.w > box.x + box.w + slackX);
  const bool tall = box.h > 1 && (l.ink.y < box.y - slackY || l.ink.y + l.ink.h > box.y + box.h + slackY);
  if (wide || tall)
    add("runs out of its box: needs " + need + ", has " + Num(box.w) + " x " + Num(box.h));
  if (l.state.hasClip && !InScrollView(go) && !Inside(l.ink, l.state.clip, 1))
    add("cut off by the mask above it: needs " + need + ", the mask shows " +
        Num(Intersect(l.ink, l.state.clip).w) + " x " + Num(Intersect(l.ink, l.state.clip).h));
  if (!Inside(l.ink, kCanvas, 1)) add("runs off the screen: its glyphs span x " + Num(l.ink.x) + ".." +
                                      Num(l.ink.x + l.ink.w) + ", y " + Num(l.ink.y) + ".." + Num(l.ink.y + l.ink.h));
}

// The frame's own copy of a run: same text and size at the same place.
size_t FindInFrame(const std::vector<const DrawCommand*>& sorted, const DrawCommand& run) {
  for (size_t i = 0; i < sorted.size(); ++i) {
    const DrawCommand& c = *sorted[i];
    if (c.kind == engine::DrawKind::Text && c.text == run.text && std::fabs(c.fontSize - run.fontSize) < 0.5f &&
        std::fabs(c.center.x - run.center.x) < 1 && std::fabs(c.center.y - run.center.y) < 1)
      return i;
  }
  return sorted.size();
}

// A label of a control that cannot be used now: drawn faint on purpose, and exempt
// from contrast as inactive controls are. A control faded as a whole, its plate and
// its label at half strength or less (an item the player cannot pay for), shows
// itself unavailable although a press still reaches it.
bool OfInactiveControl(const engine::Text& text) {
  for (const engine::GameObject* g = &text.gameObject(); g; g = g->parent())
    if (auto* sel = g->GetComponent<engine::Selectable>(); sel && sel->isActiveAndEnabled()) {
      if (!sel->IsInteractable()) return true;
      const auto* plate = g->GetComponent<engine::Image>();
      return plate && plate->color().a <= 0.5f && text.color().a <= 0.5f;
    }
  return false;
}

// Not drawn in the frame, or drawn under something solid: a label held ready
// behind the panel that shows instead of it.
bool Covered(const Label& l, const engine::DrawList& frame, const std::vector<const DrawCommand*>& sorted) {
  const DrawCommand& run = l.runs.front();
  const size_t at = FindInFrame(sorted, run);
  if (at == sorted.size()) return true;
  const RectF ink = Intersect(Ink(run), kCanvas);
  int hidden = 0, points = 0;
  for (float fx : {0.2f, 0.5f, 0.8f})
    for (float fy : {0.35f, 0.5f, 0.65f}) {
      const Vec2 p{ink.x + ink.w * fx, ink.y + ink.h * fy};
      ++points;
      for (size_t i = at + 1; i < sorted.size(); ++i) {
        Color paint;
        if (sorted[i]->kind != engine::DrawKind::Text && Paint(*sorted[i], frame.view(), p, paint) && paint.a >= 0.9f) {
          ++hidden;
          break;
        }
      }
    }
  return hidden * 3 >= points * 2;
}

void CheckContrast(const Label& l, const engine::DrawList& frame, const std::vector<const DrawCommand*>& sorted,
                   const CheckOptions& o, std::vector<Finding>& out) {
  if (OfInactiveControl(*l.text)) return;
  float worst = 1e9f;
  Color worstFg, worstBg;
  float worstSize = 0;
  for (const DrawCommand& run : l.runs) {
    const size_t at = FindInFrame(sorted, run);
    if (at == sorted.size()) continue;  // not drawn in that frame: nothing to compare with
    const RectF ink = Intersect(Ink(run), kCanvas);
    if (ink.w <= 0 || ink.h <= 0) continue;
    // A grid over the glyphs' middle band; the median sample stands for the label,
    // so an edge of a panel under one letter does not decide it.
    std::vector<std::pair<float, std::pair<Color, Color>>> samples;
    int unknown = 0;
    for (float fx : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f})
      for (float fy : {0.35f, 0.5f, 0.65f}) {
        const Vec2 p{ink.x + ink.w * fx, ink.y + ink.h * fy};
        if (run.hasClip && !run.clip.Contains(p)) continue;
        Color bg;
        if (!Backdrop(frame, sorted, at, p, o.clear, bg)) {
          ++unknown;
          continue;
        }
        const Color fg = Over(Grade(run.color, run.saturation, run.exposure), bg);
        samples.push_back({ContrastRatio(fg, bg), {fg, bg}});
      }
    if (samples.empty() || unknown > static_cast<int>(samples.size())) continue;
    std::sort(samples.begin(), samples.end(), [](auto& a, auto& b) { return a.first < b.first; });
    const auto& mid = samples[samples.size() / 2];
    const float need = run.fontSize >= kLargeTextSize ? kMinContrastLarge : kMinContrast;
    if (mid.first < need && mid.first / need < worst) {
      worst = mid.first / need;
      worstFg = mid.second.first;
      worstBg = mid.second.second;
      worstSize = run.fontSize;
    }
  }
  if (worst >= 1) return;
  const float need = worstSize >= kLargeTextSize ? kMinContrastLarge : kMinContrast;
  char b[160];
  std::snprintf(b, sizeof b, "contrast %.2f:1 against what is behind it, needs %.1f:1 at size %.0f: %s on %s",
                ContrastRatio(worstFg, worstBg), need, worstSize, Hex(worstFg).c_str(), Hex(worstBg).c_str());
  out.push_back({Rule::Contrast, Path(l.text->gameObject()), l.text->text(), b});
}

// A widget that takes presses, as the top layer draws it.
struct Pressable {
  engine::Component* receiver;
  RectF rect;
  bool interactable = true;
  float seen = 0;
  std::string path, label;
};

std::vector<Pressable> Pressables(const std::vector<Node>& nodes) {
  std::vector<Pressable> out;
  std::map<engine::Component*, size_t> index;
  for (const Node& n : nodes) {
    engine::Component* receiver = ClickReceiver(&n.graphic->gameObject());
    if (!receiver) continue;
    auto it = index.find(receiver);
    if (it == index.end()) {
      // Only a graphic that takes the press makes the widget; its texts and icons
      // count for whether it is seen.
      if (!n.graphic->raycastTarget() || !n.state.blocksRaycasts) continue;
      auto* rt = receiver->gameObject().GetComponent<engine::RectTransform>();
      RectF r = rt ? rt->WorldRect() : n.graphic->rectTransform().WorldRect();
      if (n.state.hasClip) r = Intersect(r, n.state.clip);
      Pressable p{receiver, r, n.state.interactable, 0, Path(receiver->gameObject()), {}};
      if (auto* sel = dynamic_cast<engine::Selectable*>(receiver)) p.interactable = p.interactable && sel->IsInteractable();
      CollectTexts(receiver->gameObject(), p.label);
      it = index.emplace(receiver, out.size()).first;
      out.push_back(std::move(p));
    }
    out[it->second].seen = std::max(out[it->second].seen, SeenAlpha(n));
  }
  // What a player can press and see, short of a backdrop that takes presses anywhere.
  std::erase_if(out, [](const Pressable& p) {
    return !p.interactable || p.seen < kSeen || p.rect.w <= 1 || p.rect.h <= 1 || FullScreen(p.rect) ||
           Intersect(p.rect, kCanvas).w <= 0 || Intersect(p.rect, kCanvas).h <= 0;
  });
  return out;
}

bool Below(const engine::GameObject& go, const engine::GameObject& ancestor) {
  for (const engine::GameObject* g = &go; g; g = g->parent())
    if (g == &ancestor) return true;
  return false;
}

// Glyphs that run into another label or into a button they are not part of: what
// a box of their own cannot show (a counter grown into the pause button).
void CheckCollisions(const std::vector<Label>& labels, const std::vector<Pressable>& presses, std::vector<Finding>& out) {
  for (size_t i = 0; i < labels.size(); ++i) {
    const Label& a = labels[i];
    const float slack = 0.15f * a.fontSize;
    auto into = [&](const RectF& r) {
      const RectF both = Intersect(a.ink, r);
      return both.w > slack && both.h > slack;
    };
    for (size_t j = i + 1; j < labels.size(); ++j) {
      const Label& b = labels[j];
      // A shadow or an outline is the same text again, a little offset.
      if (a.text->text() == b.text->text() || !into(b.ink) || Intersect(a.ink, b.ink).w <= 0.15f * b.fontSize ||
          Intersect(a.ink, b.ink).h <= 0.15f * b.fontSize)
        continue;
      out.push_back({Rule::TextFit, Path(a.text->gameObject()), a.text->text(),
                     "runs into the text " + Path(b.text->gameObject()) + " \"" + b.text->text() + "\""});
    }
    for (const Pressable& p : presses) {
      if (Below(a.text->gameObject(), p.receiver->gameObject()) || !into(p.rect) || Inside(a.ink, p.rect, 1)) continue;
      out.push_back({Rule::TextFit, Path(a.text->gameObject()), a.text->text(),
                     "runs into the button " + p.path + (p.label.empty() ? "" : " \"" + p.label + "\"")});
    }
  }
}

}  // namespace

engine::Component* ClickReceiver(engine::GameObject* go) {
  for (engine::GameObject* g = go; g; g = g->parent())
    for (auto& c : g->components())
      if (!c->IsDestroyed() && c->isActiveAndEnabled() && dynamic_cast<engine::IPointerClickHandler*>(c.get()))
        return c.get();
  return nullptr;
}

const char* RuleName(Rule rule) {
  switch (rule) {
    case Rule::TextFit: return "text-fit";
    case Rule::OffScreen: return "off-screen";
    case Rule::Overlap: return "overlap";
    case Rule::Contrast: return "contrast";
  }
  return "?";
}

std::string Finding::Key() const {
  std::string shown;
  for (char c : text)
    if (c < '0' || c > '9') shown += c;
    else if (shown.empty() || shown.back() != '#') shown += '#';
  return std::string(RuleName(rule)) + "|" + path + "|" + shown;
}

float Luminance(Color c) {
  auto lin = [](float v) {
    v = engine::Clamp01(v);
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}

float ContrastRatio(Color a, Color b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

bool Backdrop(const engine::DrawList& frame, const std::vector<const DrawCommand*>& sorted, size_t end, Vec2 point,
              Color clear, Color& out) {
  Color c = clear.WithAlpha(1);
  for (size_t i = 0; i < end && i < sorted.size(); ++i) {
    const DrawCommand& cmd = *sorted[i];
    if (cmd.kind == engine::DrawKind::Text) continue;
    Color paint;
    if (!Paint(cmd, frame.view(), point, paint)) {
      // A sprite we cannot read: unknown only where it is seen at all.
      if (cmd.color.a >= kSeen) return false;
      continue;
    }
    if (paint.a > 0) c = Over(paint, c);
  }
  out = c;
  return true;
}

std::vector<Finding> CheckScreen(engine::Engine& engine, const engine::DrawList& frame, const CheckOptions& options) {
  std::vector<Finding> out;
  std::vector<Node> nodes = TopLayer(engine);
  if (options.moving)
    std::erase_if(nodes, [&](const Node& n) { return options.moving->count(n.graphic) > 0; });
  const std::vector<const DrawCommand*> sorted = frame.Sorted();
  std::vector<Label> labels = Labels(nodes);
  std::erase_if(labels, [&](const Label& l) { return !Shown(l) || Covered(l, frame, sorted); });
  for (size_t i = 0; i < labels.size(); ++i) {
    CheckFit(labels[i], out);
    // A shadow or an outline is the same text under itself, a little offset: the
    // text on top is what must read.
    const bool shadow = std::any_of(labels.begin() + static_cast<std::ptrdiff_t>(i) + 1, labels.end(), [&](const Label& o) {
      return o.text->text() == labels[i].text->text() && Intersect(o.ink, labels[i].ink).w >= 0.8f * o.ink.w &&
             Intersect(o.ink, labels[i].ink).h >= 0.8f * o.ink.h;
    });
    if (!shadow) CheckContrast(labels[i], frame, sorted, options, out);
  }
  const std::vector<Pressable> presses = Pressables(nodes);
  CheckCollisions(labels, presses, out);
  for (const Pressable& p : presses)
    if (!Inside(p.rect, options.safeArea, 1))
      out.push_back({Rule::OffScreen, p.path, p.label,
                     "lies partly outside the safe area: x " + Num(p.rect.x) + ".." + Num(p.rect.x + p.rect.w) + ", y " +
                         Num(p.rect.y) + ".." + Num(p.rect.y + p.rect.h)});
  for (size_t i = 0; i < presses.size(); ++i)
    for (size_t j = i + 1; j < presses.size(); ++j) {
      const Pressable &a = presses[i], &b = presses[j];
      const RectF both = Intersect(a.rect, b.rect);
      if (both.w <= 2 || both.h <= 2 || Inside(a.rect, b.rect, 1) || Inside(b.rect, a.rect, 1)) continue;
      out.push_back({Rule::Overlap, a.path, a.label,
                     "overlaps " + b.path + (b.label.empty() ? "" : " \"" + b.label + "\"") + " by " + Num(both.w) +
                         " x " + Num(both.h)});
    }
  return out;
}

PoseMap Poses(engine::Engine& engine) {
  PoseMap out;
  char b[96];
  for (const Node& n : TopLayer(engine)) {
    const RectF r = n.graphic->rectTransform().WorldRect();
    std::snprintf(b, sizeof b, "%.0f,%.0f,%.0f,%.0f,%.2f", r.x, r.y, r.w, r.h, SeenAlpha(n));
    std::string pose = b;
    if (auto* t = dynamic_cast<const engine::Text*>(n.graphic)) pose += "|" + t->text();
    out.emplace(n.graphic, std::move(pose));
  }
  return out;
}

std::set<const engine::Graphic*> Moving(const PoseMap& before, const PoseMap& now) {
  std::set<const engine::Graphic*> out;
  for (const auto& [g, pose] : now)
    if (auto it = before.find(g); it == before.end() || it->second != pose) out.insert(g);
  return out;
}

}  // namespace layout
