#include "engine/backends/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/backends/sdl/SdlFonts.h"
#include "engine/render/Screen.h"
#include "engine/render/TextMetrics.h"

namespace engine {

namespace {

constexpr float kCanvasW = Screen::kLogicalWidth;
constexpr float kCanvasH = Screen::kLogicalHeight;

// Material look: saturation mixes towards the luminance, exposure scales brightness.
Color Grade(Color c, float saturation, float exposure) {
  float lum = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  float s = Clamp01(saturation);
  return {Clamp01(Lerp(lum, c.r, s) * exposure), Clamp01(Lerp(lum, c.g, s) * exposure),
          Clamp01(Lerp(lum, c.b, s) * exposure), Clamp01(c.a)};
}

int Quantise(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 8.0f) * 32.0f)); }

uint8_t Byte(float v) { return static_cast<uint8_t>(Clamp01(v) * 255.0f + 0.5f); }

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SdlFonts* fonts) : r_(renderer), fonts_(fonts) {}

SdlRenderer::~SdlRenderer() {
  for (auto& [k, e] : textures_)
    for (auto& [q, t] : e.variants) SDL_DestroyTexture(t);
  for (auto& [k, e] : glyphs_)
    if (e.texture) SDL_DestroyTexture(e.texture);
}

SdlRenderer::Fit SdlRenderer::fit() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(r_, &w, &h);
  Fit f;
  if (w <= 0 || h <= 0) return f;
  f.scale = std::min(static_cast<float>(w) / kCanvasW, static_cast<float>(h) / kCanvasH);
  f.offsetX = (static_cast<float>(w) - kCanvasW * f.scale) / 2;
  f.offsetY = (static_cast<float>(h) - kCanvasH * f.scale) / 2;
  return f;
}

Vec2 SdlRenderer::OutputToCanvas(float x, float y) const {
  Fit f = fit();
  return {(x - f.offsetX) / f.scale, kCanvasH - (y - f.offsetY) / f.scale};
}

SDL_Texture* SdlRenderer::TextureFor(const std::shared_ptr<const Texture>& tex, float saturation, float exposure) {
  if (!tex || tex->width <= 0 || tex->height <= 0 ||
      tex->rgba.size() != static_cast<size_t>(tex->width) * static_cast<size_t>(tex->height) * 4)
    return nullptr;
  auto& e = textures_[tex.get()];
  if (e.source.lock() != tex || e.version != tex->version) {
    // A new texture at a reused address, or changed pixels: upload again.
    for (auto& [q, t] : e.variants) SDL_DestroyTexture(t);
    e.variants.clear();
    e.source = tex;
    e.version = tex->version;
  }
  e.lastUsed = frame_;
  int key = Quantise(saturation) * 1024 + Quantise(exposure);
  if (auto it = e.variants.find(key); it != e.variants.end()) return it->second;
  float s = static_cast<float>(Quantise(saturation)) / 32.0f;
  float x = static_cast<float>(Quantise(exposure)) / 32.0f;
  const std::vector<uint8_t>* pixels = &tex->rgba;
  std::vector<uint8_t> graded;
  if (Quantise(saturation) != 32 || Quantise(exposure) != 32) {
    graded = tex->rgba;
    for (size_t i = 0; i + 3 < graded.size(); i += 4) {
      Color c = Grade({graded[i] / 255.0f, graded[i + 1] / 255.0f, graded[i + 2] / 255.0f, 1}, s, x);
      graded[i] = Byte(c.r);
      graded[i + 1] = Byte(c.g);
      graded[i + 2] = Byte(c.b);
    }
    pixels = &graded;
  }
  SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, tex->width, tex->height);
  if (!t) return nullptr;
  SDL_UpdateTexture(t, nullptr, pixels->data(), tex->width * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  e.variants[key] = t;
  return t;
}

const SdlRenderer::GlyphEntry& SdlRenderer::Glyph(const std::string& fontPath, int pixelSize, char32_t cp) {
  std::string key = fontPath + "|" + std::to_string(pixelSize) + "|" + std::to_string(static_cast<uint32_t>(cp));
  if (auto it = glyphs_.find(key); it != glyphs_.end()) {
    it->second.lastUsed = frame_;
    return it->second;
  }
  GlyphEntry e;
  e.lastUsed = frame_;
  SdlFonts::Bitmap bm;
  if (fonts_ && fonts_->Render(fontPath, pixelSize, cp, bm) && bm.w > 0 && bm.h > 0) {
    SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bm.w, bm.h);
    if (t) {
      SDL_UpdateTexture(t, nullptr, bm.rgba.data(), bm.w * 4);
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      e = {t, bm.w, bm.h, bm.left, bm.top, frame_};
    }
  }
  return glyphs_[key] = e;
}

void SdlRenderer::Submit(SDL_Texture* tex, const std::vector<Vertex>& verts, const std::vector<int>& indices,
                         Vec2 center, float rotationDeg, Color color, const Fit& f) {
  if (verts.empty() || indices.empty()) return;
  float rad = rotationDeg * std::numbers::pi_v<float> / 180.0f;
  float cs = std::cos(rad), sn = std::sin(rad);
  SDL_Color c{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
  std::vector<SDL_Vertex> out;
  out.reserve(verts.size());
  for (auto& v : verts) {
    float x = center.x + v.x * cs - v.y * sn;
    float y = center.y + v.x * sn + v.y * cs;
    SDL_Vertex sv;
    sv.position = {f.offsetX + x * f.scale, f.offsetY + (kCanvasH - y) * f.scale};
    sv.color = c;
    sv.tex_coord = {v.u, v.v};
    out.push_back(sv);
  }
  SDL_RenderGeometry(r_, tex, out.data(), static_cast<int>(out.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

void SdlRenderer::DrawText(const DrawCommand& cmd, Vec2 center, float unitsToCanvas, const Fit& f, Color color) {
  // Glyphs go where the engine's measure puts them, so the window draws the
  // layout that headless runs compute.
  const TextMeasure& m = TextMeasure::Current();
  const auto& faces = m.FacePaths();
  if (faces.empty() || cmd.text.empty()) return;
  float fontCanvas = cmd.fontSize * unitsToCanvas;
  int pixelSize = std::max(1, static_cast<int>(std::lround(fontCanvas * f.scale)));
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t nl = cmd.text.find('\n', start);
    lines.push_back(cmd.text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  float lineH = m.LineHeight(fontCanvas);
  float blockH = lineH * static_cast<float>(lines.size());
  float boxW = cmd.size.x * unitsToCanvas;
  float top = blockH / 2;
  for (size_t i = 0; i < lines.size(); ++i) {
    auto glyphs = m.Place(lines[i], fontCanvas);
    float width = glyphs.empty() ? 0 : glyphs.back().x + glyphs.back().advance;
    float left = cmd.align == TextAlign::Left ? -boxW / 2 : cmd.align == TextAlign::Right ? boxW / 2 - width : -width / 2;
    float baseline = top - lineH * static_cast<float>(i) - m.Ascent(fontCanvas);
    for (const auto& g : glyphs) {
      if (g.face < 0 || static_cast<size_t>(g.face) >= faces.size()) continue;
      const GlyphEntry& e = Glyph(faces[static_cast<size_t>(g.face)], pixelSize, g.codePoint);
      if (!e.texture) continue;
      float x0 = left + g.x + static_cast<float>(e.left) / f.scale;
      float y0 = baseline + static_cast<float>(e.top) / f.scale;
      float cw = static_cast<float>(e.w) / f.scale, ch = static_cast<float>(e.h) / f.scale;
      std::vector<Vertex> v = {{x0, y0, 0, 0}, {x0 + cw, y0, 1, 0}, {x0 + cw, y0 - ch, 1, 1}, {x0, y0 - ch, 0, 1}};
      Submit(e.texture, v, {0, 1, 2, 0, 2, 3}, center, cmd.rotationDeg, color, f);
    }
  }
}

void SdlRenderer::DrawCommandNow(const DrawCommand& cmd, const WorldView& view, const Fit& f) {
  Vec2 center = cmd.center;
  float units = 1;  // command units to canvas units
  if (cmd.space == DrawSpace::World) {
    center = view.WorldToScreen(cmd.center);
    units = view.PixelsPerUnit() * kCanvasH / std::max(1.0f, view.screenSize.y);
    center = {center.x * kCanvasW / std::max(1.0f, view.screenSize.x), center.y * kCanvasH / std::max(1.0f, view.screenSize.y)};
  }
  Color flat = Grade(cmd.color, cmd.saturation, cmd.exposure);

  if (cmd.hasClip) {
    SDL_Rect clip{static_cast<int>(std::floor(f.offsetX + cmd.clip.x * f.scale)),
                  static_cast<int>(std::floor(f.offsetY + (kCanvasH - cmd.clip.y - cmd.clip.h) * f.scale)),
                  static_cast<int>(std::ceil(cmd.clip.w * f.scale)), static_cast<int>(std::ceil(cmd.clip.h * f.scale))};
    SDL_RenderSetClipRect(r_, &clip);
  }

  switch (cmd.kind) {
    case DrawKind::Text:
      DrawText(cmd, center, units, f, flat);
      break;
    case DrawKind::Mesh: {
      std::vector<Vertex> v;
      std::vector<int> idx;
      for (size_t i = 0; i + 2 < cmd.triangles.size(); i += 3)
        for (size_t k = 0; k < 3; ++k) {
          Vec2 p = cmd.triangles[i + k];
          if (cmd.space == DrawSpace::World) {
            p = view.WorldToScreen(p);
            p = {p.x * kCanvasW / std::max(1.0f, view.screenSize.x), p.y * kCanvasH / std::max(1.0f, view.screenSize.y)};
          }
          idx.push_back(static_cast<int>(v.size()));
          v.push_back({p.x, p.y, 0, 0});
        }
      Submit(nullptr, v, idx, {0, 0}, 0, flat, f);
      break;
    }
    case DrawKind::Sprite:
    case DrawKind::Rect: {
      float w = cmd.size.x * units, h = cmd.size.y * units;
      if (w <= 0 || h <= 0) break;
      SDL_Texture* tex = nullptr;
      Color tint = flat;
      RectF uv{0, 0, 1, 1};
      const Sprite* sp = cmd.kind == DrawKind::Sprite ? cmd.sprite.get() : nullptr;
      if (!sp && cmd.sprite) sp = cmd.sprite.get();
      if (sp) {
        // Exposure scales texture x tint. The tint takes as much of it as it can
        // hold (all of a darkening), the texture copy the rest, so a tinted white
        // sprite (most UI images) brightens as well as a coloured texture does.
        const Color graded = Grade(cmd.color, cmd.saturation, 1);
        const float top = std::max({graded.r, graded.g, graded.b});
        float onTint = cmd.exposure;
        if (cmd.exposure > 1) onTint = top > 0 ? std::min(cmd.exposure, 1.0f / top) : 1.0f;
        tex = TextureFor(sp->texture, cmd.saturation, cmd.exposure / onTint);
        if (tex) tint = {Clamp01(graded.r * onTint), Clamp01(graded.g * onTint), Clamp01(graded.b * onTint), graded.a};
        uv = sp->uv;
      }
      float u0 = uv.x, u1 = uv.x + uv.w;
      float v0 = 1 - uv.y, v1 = 1 - (uv.y + uv.h);  // to top-left origin: v0 bottom, v1 top
      if (cmd.flipX) std::swap(u0, u1);
      if (cmd.flipY) std::swap(v0, v1);
      auto uvAt = [&](float lx, float ly) {
        return Vertex{lx, ly, u0 + (lx / w + 0.5f) * (u1 - u0), v0 + (ly / h + 0.5f) * (v1 - v0)};
      };
      std::vector<Vertex> v;
      std::vector<int> idx;
      auto quad = [&](float x0, float y0, float x1, float y1) {
        int b = static_cast<int>(v.size());
        v.push_back(uvAt(x0, y0));
        v.push_back(uvAt(x1, y0));
        v.push_back(uvAt(x1, y1));
        v.push_back(uvAt(x0, y1));
        idx.insert(idx.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
      };
      float amount = Clamp01(cmd.fillAmount);
      if (cmd.fill == FillMethod::Horizontal) {
        if (cmd.fillFromEnd)
          quad(w / 2 - w * amount, -h / 2, w / 2, h / 2);
        else
          quad(-w / 2, -h / 2, -w / 2 + w * amount, h / 2);
      } else if (cmd.fill == FillMethod::Vertical) {
        if (cmd.fillFromEnd)
          quad(-w / 2, h / 2 - h * amount, w / 2, h / 2);
        else
          quad(-w / 2, -h / 2, w / 2, -h / 2 + h * amount);
      } else if (cmd.fill == FillMethod::Radial360) {
        if (amount > 0) {
          int n = std::max(4, static_cast<int>(std::ceil(amount * 96)));
          v.push_back(uvAt(0, 0));
          float dir = cmd.fillFromEnd ? -1.0f : 1.0f;
          for (int k = 0; k <= n; ++k) {
            float a = std::numbers::pi_v<float> / 2 + dir * amount * 2 * std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(n);
            float dx = std::cos(a), dy = std::sin(a);
            float t = std::min(std::fabs(dx) > 1e-6f ? (w / 2) / std::fabs(dx) : 1e9f,
                               std::fabs(dy) > 1e-6f ? (h / 2) / std::fabs(dy) : 1e9f);
            v.push_back(uvAt(dx * t, dy * t));
            if (k > 0) idx.insert(idx.end(), {0, k, k + 1});
          }
        }
      } else if (cmd.sliced && sp && tex &&
                 (sp->borderLeft > 0 || sp->borderRight > 0 || sp->borderTop > 0 || sp->borderBottom > 0)) {
        // Nine-slice: the borders keep their size (in sprite pixels, scaled like the
        // sprite's units) and the middle stretches.
        float k = cmd.space == DrawSpace::World && sp->pixelsPerUnit > 0 ? units / sp->pixelsPerUnit : 1.0f;
        float bl = std::min(sp->borderLeft * k, w / 2), br = std::min(sp->borderRight * k, w / 2);
        float bb = std::min(sp->borderBottom * k, h / 2), bt = std::min(sp->borderTop * k, h / 2);
        float xs[4] = {-w / 2, -w / 2 + bl, w / 2 - br, w / 2};
        float ys[4] = {-h / 2, -h / 2 + bb, h / 2 - bt, h / 2};
        float us[4] = {u0, u0 + (u1 - u0) * sp->borderLeft / sp->pixelSize.x,
                       u1 - (u1 - u0) * sp->borderRight / sp->pixelSize.x, u1};
        float vs[4] = {v0, v0 + (v1 - v0) * sp->borderBottom / sp->pixelSize.y,
                       v1 - (v1 - v0) * sp->borderTop / sp->pixelSize.y, v1};
        for (int yi = 0; yi < 3; ++yi)
          for (int xi = 0; xi < 3; ++xi) {
            int b = static_cast<int>(v.size());
            v.push_back({xs[xi], ys[yi], us[xi], vs[yi]});
            v.push_back({xs[xi + 1], ys[yi], us[xi + 1], vs[yi]});
            v.push_back({xs[xi + 1], ys[yi + 1], us[xi + 1], vs[yi + 1]});
            v.push_back({xs[xi], ys[yi + 1], us[xi], vs[yi + 1]});
            idx.insert(idx.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
          }
      } else {
        quad(-w / 2, -h / 2, w / 2, h / 2);
      }
      Submit(tex, v, idx, center, cmd.rotationDeg, tint, f);
      break;
    }
  }

  if (cmd.hasClip) {
    SDL_Rect box{static_cast<int>(f.offsetX), static_cast<int>(f.offsetY), static_cast<int>(kCanvasW * f.scale + 0.5f),
                 static_cast<int>(kCanvasH * f.scale + 0.5f)};
    SDL_RenderSetClipRect(r_, &box);
  }
}

void SdlRenderer::Draw(const DrawList& list) {
  ++frame_;
  SDL_RenderSetClipRect(r_, nullptr);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
  SDL_RenderClear(r_);
  Fit f = fit();
  // Nothing draws into the letterbox bars.
  SDL_Rect box{static_cast<int>(f.offsetX), static_cast<int>(f.offsetY), static_cast<int>(kCanvasW * f.scale + 0.5f),
               static_cast<int>(kCanvasH * f.scale + 0.5f)};
  SDL_RenderSetClipRect(r_, &box);
  WorldView view = list.view();
  for (const DrawCommand* c : list.Sorted()) DrawCommandNow(*c, view, f);
  SDL_RenderSetClipRect(r_, nullptr);
  if (frame_ % 120 == 0) Purge();
}

void SdlRenderer::Purge() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.source.expired() || frame_ - it->second.lastUsed > 600) {
      for (auto& [q, t] : it->second.variants) SDL_DestroyTexture(t);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = glyphs_.begin(); it != glyphs_.end();) {
    if (frame_ - it->second.lastUsed > 120) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = glyphs_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
