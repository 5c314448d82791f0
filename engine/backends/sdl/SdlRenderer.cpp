/*
 * Turns a DrawList into SDL calls, mapping a fixed-size canvas whose y runs up to output pixels
 * whose y runs down, centred between letterbox bars. Draw sorts the commands, drops what a full
 * opaque quad hides and hands the rest to DrawCommandNow, which builds corners around each
 * command's centre. Upright quads go on to DrawQuad as copies and fills, while turned, radial and
 * mesh shapes go to Submit as triangles. Uploaded textures, glyphs and scaled copies are cached
 * and stamped with frame_, which Purge reads to drop idle ones. A software renderer gets extra
 * paths: prescaled copies and fills blended straight into its surface.
 */
#include "engine/backends/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/backends/sdl/SdlFonts.h"
#include "engine/render/Screen.h"
#include "engine/render/TextMetrics.h"

namespace engine {

namespace {

// Commands are placed in these canvas units whatever the output size; Fit holds the one scale and
// the offsets that lead to pixels.
constexpr float kCanvasW = Screen::kLogicalWidth;
constexpr float kCanvasH = Screen::kLogicalHeight;

// Material look: saturation mixes towards the luminance, exposure scales brightness.
Color Grade(Color c, float saturation, float exposure) {
  // Pure red at saturation 0 becomes 0.299 in all three channels. Exposure multiplies after the
  // mix and the result is clamped, so 0.6 at exposure 2 ends at 1; alpha is clamped but not
  // exposed.
  float lum = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  float s = Clamp01(saturation);
  return {Clamp01(Lerp(lum, c.r, s) * exposure), Clamp01(Lerp(lum, c.g, s) * exposure),
          Clamp01(Lerp(lum, c.b, s) * exposure), Clamp01(c.a)};
}

// Steps of 1/32 between 0 and 256, so 1.0 gives 32. Nearby values fall on one step and share an
// uploaded copy instead of making one for each tiny change.
int Quantise(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 8.0f) * 32.0f)); }

// Rounds to the nearest byte: 0.5 gives 128, and values outside 0 to 1 are clamped first.
uint8_t Byte(float v) { return static_cast<uint8_t>(Clamp01(v) * 255.0f + 0.5f); }

// Scaled copies kept at most: past it, images draw through SDL's scaling blit.
constexpr size_t kScaledBudget = size_t{96} << 20;

// RGBA bytes as ARGB8888 words: the format SDL's software blitters are fastest on.
std::vector<uint32_t> ToArgb(const uint8_t* rgba, size_t count, bool& opaque) {
  std::vector<uint32_t> out(count);
  // ANDing the alphas leaves 255 only when each of them is 255, so one translucent pixel is enough
  // to clear `opaque`.
  uint8_t all = 255;
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* p = rgba + i * 4;
    all &= p[3];
    // Bytes 10, 20, 30, 255 become 0xFF0A141E: alpha on top, then red, green and blue.
    out[i] = static_cast<uint32_t>(p[3]) << 24 | static_cast<uint32_t>(p[0]) << 16 |
             static_cast<uint32_t>(p[1]) << 8 | p[2];
  }
  opaque = all == 255;
  return out;
}

SDL_Texture* MakeTexture(SDL_Renderer* r, const uint32_t* argb, int w, int h, bool smooth) {
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) return nullptr;
  if (smooth) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  // Rows are tightly packed, hence a pitch of w * 4. SDL copies the pixels here, so the caller's
  // buffer may go away afterwards.
  SDL_UpdateTexture(t, nullptr, argb, w * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

// Whole output pixels of a span: each edge is cut on its own, so quads that share an
// edge (the pieces of a nine-sliced panel) share it on screen too, with no pixel
// left between them; a span within a hair of its source size keeps that size
// exactly (glyphs, images at their own size), so it is not shrunk by a pixel.
void Snap(float a, float b, int source, int& at, int& len) {
  // With no matching source size, 10.4 to 20.6 gives at 10 and length 10, and a neighbour starting
  // at 20.6 begins at pixel 20 with no gap. A span from 10 to 19.995 with source 10 keeps length
  // 10, where cutting both edges would give 9.
  at = static_cast<int>(std::floor(a));
  len = std::fabs((b - a) - static_cast<float>(source)) < 0.01f ? source
                                                               : static_cast<int>(std::floor(b)) - at;
}

}  // namespace

size_t SdlRenderer::ScaledHash::operator()(const ScaledKey& k) const {
  // Each field is xored in and multiplied before the next, so order counts: a key with w and h
  // exchanged hashes differently. The casts through uint32_t keep a negative int from spreading
  // sign bits over the upper half.
  uint64_t h = 1469598103934665603ull;
  for (uint64_t v : {uint64_t(uint32_t(k.x)), uint64_t(uint32_t(k.y)), uint64_t(uint32_t(k.w)), uint64_t(uint32_t(k.h)),
                     uint64_t(uint32_t(k.dw)), uint64_t(uint32_t(k.dh)), uint64_t(uint32_t(k.flip)), uint64_t(k.tint)})
    h = (h ^ v) * 1099511628211ull;
  return static_cast<size_t>(h);
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SdlFonts* fonts, SDL_Surface* target)
    : r_(renderer), fonts_(fonts), target_(target) {
  SDL_RendererInfo info;
  // A failed query counts as not software, which leaves the plain texture path in DrawQuad.
  software_ = SDL_GetRendererInfo(r_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  // Kept only when no surface was passed in; Draw then asks this window for its surface each
  // frame.
  if (software_ && !target_) window_ = SDL_RenderGetWindow(r_);
  // On a window it stands in for a GPU, which filters scaled images linearly.
  smooth_ = window_ != nullptr;
}

SdlRenderer::~SdlRenderer() {
  // The renderer must still be alive here, because destroying an SDL renderer frees its textures
  // as well. Scaled copies need no loop of their own: DestroyTexture takes them along with their
  // base texture.
  for (auto& [k, e] : textures_)
    for (auto& [q, u] : e.variants) DestroyTexture(u.texture);
  for (auto& [k, e] : glyphs_)
    if (e.texture) DestroyTexture(e.texture);
}

void SdlRenderer::DestroyTexture(SDL_Texture* t) {
  // Scaled copies are filed under the base texture's address. They have to go with it, or a later
  // texture created at the same address would be drawn with the old one's pixels.
  if (auto it = scaled_.find(t); it != scaled_.end()) {
    for (auto& [k, s] : it->second)
      if (s.texture) {
        SDL_DestroyTexture(s.texture);
        // Only entries that hold a texture were counted, so the total goes down only for those.
        scaledBytes_ -= s.bytes;
      }
    scaled_.erase(it);
  }
  SDL_DestroyTexture(t);
}

SdlRenderer::Fit SdlRenderer::fit() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(r_, &w, &h);
  Fit f;
  if (w <= 0 || h <= 0) return f;
  // The smaller ratio makes the whole canvas fit. An output twice as wide as the canvas and
  // equally high gets scale 1, offsetX of half a canvas width and offsetY 0.
  f.scale = std::min(static_cast<float>(w) / kCanvasW, static_cast<float>(h) / kCanvasH);
  f.offsetX = (static_cast<float>(w) - kCanvasW * f.scale) / 2;
  f.offsetY = (static_cast<float>(h) - kCanvasH * f.scale) / 2;
  return f;
}

Vec2 SdlRenderer::OutputToCanvas(float x, float y) const {
  // The inverse of the mapping used for drawing: output y at offsetY is the canvas top, kCanvasH.
  // Points in the letterbox bars come out beyond the canvas edges and are not clamped.
  Fit f = fit();
  return {(x - f.offsetX) / f.scale, kCanvasH - (y - f.offsetY) / f.scale};
}

SdlRenderer::Source SdlRenderer::TextureFor(const std::shared_ptr<const Texture>& tex, float saturation,
                                            float exposure) {
  // ToArgb reads width * height * 4 bytes without checking, so a buffer of another size is refused
  // here. The empty Source makes callers draw a plain fill instead.
  if (!tex || tex->width <= 0 || tex->height <= 0 ||
      tex->rgba.size() != static_cast<size_t>(tex->width) * static_cast<size_t>(tex->height) * 4)
    return {};
  auto& e = textures_[tex.get()];
  // A newly made entry passes through here too: its source locks to null, which differs from
  // `tex`, so its owner and version get filled in.
  if (e.source.lock() != tex || e.version != tex->version) {
    // A new texture at a reused address, or changed pixels: upload again.
    for (auto& [q, u] : e.variants) DestroyTexture(u.texture);
    e.variants.clear();
    e.source = tex;
    e.version = tex->version;
  }
  e.lastUsed = frame_;
  // Both steps are at most 256, so multiplying by 1024 keeps them apart. Saturation 0.5 with
  // exposure 1 gives 16 * 1024 + 32 = 16416.
  int key = Quantise(saturation) * 1024 + Quantise(exposure);
  auto it = e.variants.find(key);
  if (it == e.variants.end()) {
    // Grades with the rounded values, not the requested ones, so the copy stored under a key does
    // not depend on which request came first.
    float s = static_cast<float>(Quantise(saturation)) / 32.0f;
    float x = static_cast<float>(Quantise(exposure)) / 32.0f;
    Upload u;
    // Step 32 is 1.0. With both neutral, `graded` stays empty and the texture's own pixels are
    // used, which saves a second copy in memory.
    if (Quantise(saturation) != 32 || Quantise(exposure) != 32) {
      u.graded = tex->rgba;
      for (size_t i = 0; i + 3 < u.graded.size(); i += 4) {
        // Alpha is passed as 1 and not written back, so the graded copy keeps the texture's own
        // alpha.
        Color c = Grade({u.graded[i] / 255.0f, u.graded[i + 1] / 255.0f, u.graded[i + 2] / 255.0f, 1}, s, x);
        u.graded[i] = Byte(c.r);
        u.graded[i + 1] = Byte(c.g);
        u.graded[i + 2] = Byte(c.b);
      }
    }
    const uint8_t* pixels = u.graded.empty() ? tex->rgba.data() : u.graded.data();
    const auto argb = ToArgb(pixels, static_cast<size_t>(tex->width) * static_cast<size_t>(tex->height), u.opaque);
    u.texture = MakeTexture(r_, argb.data(), tex->width, tex->height, smooth_);
    // A failed upload is not stored, so the next request tries again.
    if (!u.texture) return {};
    it = e.variants.emplace(key, std::move(u)).first;
  }
  const Upload& u = it->second;
  // The pixel pointer is borrowed from the texture or from this variant, for Scaled to read on the
  // CPU; it must not be kept past a change of the texture or a Purge.
  return {u.texture, u.graded.empty() ? tex->rgba.data() : u.graded.data(), tex->width, tex->height, u.opaque};
}

const SdlRenderer::GlyphEntry& SdlRenderer::Glyph(const std::string& fontPath, int pixelSize, char32_t cp) {
  // The size is in output pixels, so a resized window asks for fresh glyphs and the old sizes age
  // out in Purge. The bars between the parts keep size 1 with code 23 apart from size 12 with code
  // 3.
  std::string key = fontPath + "|" + std::to_string(pixelSize) + "|" + std::to_string(static_cast<uint32_t>(cp));
  if (auto it = glyphs_.find(key); it != glyphs_.end()) {
    it->second.lastUsed = frame_;
    return it->second;
  }
  GlyphEntry e;
  e.lastUsed = frame_;
  SdlFonts::Bitmap bm;
  // When rendering fails or the bitmap is empty, as for a blank, the entry is still stored without
  // a texture. The font is then not asked again on each draw, and DrawText skips the glyph.
  if (fonts_ && fonts_->Render(fontPath, pixelSize, cp, bm) && bm.w > 0 && bm.h > 0 &&
      bm.rgba.size() == static_cast<size_t>(bm.w) * static_cast<size_t>(bm.h) * 4) {
    bool opaque = false;
    const auto argb = ToArgb(bm.rgba.data(), static_cast<size_t>(bm.w) * static_cast<size_t>(bm.h), opaque);
    // The ARGB copy is already made, so the bitmap's bytes can be moved into the entry, where
    // Scaled reads them for tinted copies.
    if (SDL_Texture* t = MakeTexture(r_, argb.data(), bm.w, bm.h, smooth_)) e = {t, bm.w, bm.h, bm.left, bm.top, frame_, std::move(bm.rgba)};
  }
  return glyphs_[key] = e;
}

void SdlRenderer::Submit(SDL_Texture* tex, const std::vector<Vertex>& verts, const std::vector<int>& indices,
                         Vec2 center, float rotationDeg, Color color, const Fit& f) {
  if (verts.empty() || indices.empty()) return;
  // Vertices are offsets from `center` with y up, so positive angles turn counter-clockwise: at 90
  // degrees the point (1, 0) lands at (0, 1), above the centre.
  float rad = rotationDeg * std::numbers::pi_v<float> / 180.0f;
  float cs = std::cos(rad), sn = std::sin(rad);
  SDL_Color c{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
  std::vector<SDL_Vertex> out;
  out.reserve(verts.size());
  for (auto& v : verts) {
    float x = center.x + v.x * cs - v.y * sn;
    float y = center.y + v.x * sn + v.y * cs;
    SDL_Vertex sv;
    // The flip to SDL's downward y comes after the rotation; flipping first would reverse the
    // turn.
    sv.position = {f.offsetX + x * f.scale, f.offsetY + (kCanvasH - y) * f.scale};
    sv.color = c;
    sv.tex_coord = {v.u, v.v};
    out.push_back(sv);
  }
  // The copies may have left an opaque image or the fills without blending.
  if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  else SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(r_, tex, out.data(), static_cast<int>(out.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

void SdlRenderer::SetClip(const SDL_Rect* rect) {
  // SDL's clip and clip_ have to change together: DrawQuad culls against clip_, and BlendFill
  // writes pixels where SDL's own clip has no say. Setting the clip anywhere else would let the
  // two drift apart.
  SDL_RenderSetClipRect(r_, rect);
  if (rect) {
    clip_ = *rect;
  } else {
    // No clip means the whole output. If the size query fails, the rectangle stays empty and
    // DrawQuad draws nothing.
    clip_ = {0, 0, 0, 0};
    SDL_GetRendererOutputSize(r_, &clip_.w, &clip_.h);
  }
}

SDL_Texture* SdlRenderer::Scaled(const Source& src, const SDL_Rect& from, int w, int h, SDL_RendererFlip flip,
                                 SDL_Color tint) {
  const ScaledKey key{from.x, from.y, from.w, from.h, w, h, static_cast<int>(flip),
                      static_cast<uint32_t>(tint.r) << 24 | static_cast<uint32_t>(tint.g) << 16 |
                          static_cast<uint32_t>(tint.b) << 8 | tint.a};
  // Grouped by base texture so that DestroyTexture can drop all its copies in one go.
  auto& byKey = scaled_[src.texture];
  auto [it, added] = byKey.try_emplace(key);
  ScaledEntry& e = it->second;
  // The stamp is read before it is renewed, to tell a repeat from a first draw. A key first drawn
  // in frame 10 gets null; drawn again in frame 11 it is built, since 10 + 1 is not below 11.
  // Returning only in frame 13 it gets null again. A second draw within frame 10 also counts as a
  // repeat.
  const uint64_t seen = e.lastUsed;
  e.lastUsed = frame_;
  if (e.texture) return e.texture;
  // Once only (a size in mid-tween, a fading tint): SDL's scaling blit draws it.
  if (added || seen + 1 < frame_) return nullptr;
  // Four bytes a pixel: a 1920 by 1080 copy takes 8,294,400 bytes, so twelve fit in the budget and
  // a thirteenth is refused. A refused entry stays without a texture and is tried again on a later
  // draw.
  const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
  if (scaledBytes_ + bytes > kScaledBudget) return nullptr;
  std::vector<uint32_t> out(static_cast<size_t>(w) * static_cast<size_t>(h));
  if (smooth_) {
    if (!Smooth(src, from, w, h, flip, tint, out)) return nullptr;
  } else {
    Nearest(src, from, w, h, flip, tint, out);
  }
  // Tint alpha is already in these pixels, so this judges the finished copy. When it is fully
  // opaque, blending would give the same picture at a higher cost and is turned off.
  uint8_t all = 255;
  for (uint32_t p : out) all &= static_cast<uint8_t>(p >> 24);
  e.texture = MakeTexture(r_, out.data(), w, h, smooth_);
  if (!e.texture) return nullptr;
  if (all == 255) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_NONE);
  e.bytes = bytes;
  // Counted only once the texture exists, to match what DestroyTexture and Purge take off.
  scaledBytes_ += bytes;
  return e.texture;
}

void SdlRenderer::Nearest(const Source& src, const SDL_Rect& from, int w, int h, SDL_RendererFlip flip,
                          SDL_Color tint, std::vector<uint32_t>& out) {
  // The nearest source pixel of each drawn one, stepped as SDL's own scaling blit
  // steps (16.16 fixed point from half a step), then the tint as its modulation.
  const uint64_t incx = (static_cast<uint64_t>(from.w) << 16) / static_cast<uint64_t>(w);
  // Two source pixels over four drawn ones step by 32768 from 16384, which picks source pixels 0,
  // 0, 1, 1. The width and height must be above zero for these divisions; DrawQuad returns early
  // otherwise.
  const uint64_t incy = (static_cast<uint64_t>(from.h) << 16) / static_cast<uint64_t>(h);
  // The source column for each drawn one is worked out once and reused by all rows. Mirroring just
  // stores it in the opposite slot.
  std::vector<int> cols(static_cast<size_t>(w));
  for (int x = 0; x < w; ++x) {
    int sx = static_cast<int>((incx / 2 + incx * static_cast<uint64_t>(x)) >> 16);
    cols[static_cast<size_t>((flip & SDL_FLIP_HORIZONTAL) ? w - 1 - x : x)] = from.x + std::min(sx, from.w - 1);
  }
  for (int y = 0; y < h; ++y) {
    int sy = std::min(static_cast<int>((incy / 2 + incy * static_cast<uint64_t>(y)) >> 16), from.h - 1);
    const int row = from.y + sy;
    const uint8_t* line = src.rgba + static_cast<size_t>(row) * static_cast<size_t>(src.w) * 4;
    // A vertical flip only changes which output row is written; the source rows are still read
    // from top to bottom.
    uint32_t* dst = out.data() + static_cast<size_t>((flip & SDL_FLIP_VERTICAL) ? h - 1 - y : y) * static_cast<size_t>(w);
    for (int x = 0; x < w; ++x) {
      const uint8_t* p = line + static_cast<size_t>(cols[static_cast<size_t>(x)]) * 4;
      // Integer division cuts the fraction: 200 tinted by 128 gives 100.
      const uint32_t r = p[0] * tint.r / 255u, g = p[1] * tint.g / 255u, b = p[2] * tint.b / 255u;
      const uint32_t a = p[3] * tint.a / 255u;
      dst[x] = a << 24 | r << 16 | g << 8 | b;
    }
  }
}

bool SdlRenderer::Smooth(const Source& src, const SDL_Rect& from, int w, int h, SDL_RendererFlip flip,
                         SDL_Color tint, std::vector<uint32_t>& out) {
  // The tinted part at its own size, stretched by SDL's linear filter, then mirrored.
  std::vector<uint32_t> part(static_cast<size_t>(from.w) * static_cast<size_t>(from.h));
  // Only the requested part is copied out, so the linear filter cannot mix in neighbouring pixels
  // of a shared texture at the edges.
  for (int y = 0; y < from.h; ++y)
    for (int x = 0; x < from.w; ++x) {
      const uint8_t* p = src.rgba + (static_cast<size_t>(from.y + y) * static_cast<size_t>(src.w) +
                                     static_cast<size_t>(from.x + x)) * 4;
      part[static_cast<size_t>(y) * static_cast<size_t>(from.w) + static_cast<size_t>(x)] =
          (p[3] * tint.a / 255u) << 24 | (p[0] * tint.r / 255u) << 16 | (p[1] * tint.g / 255u) << 8 |
          p[2] * tint.b / 255u;
    }
  // Both surfaces wrap the vectors without copying, so the stretch writes straight into `out` and
  // freeing the surfaces leaves the pixels in place. The vectors must outlive them.
  SDL_Surface* a = SDL_CreateRGBSurfaceWithFormatFrom(part.data(), from.w, from.h, 32, from.w * 4,
                                                      SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* b = SDL_CreateRGBSurfaceWithFormatFrom(out.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
  const bool ok = a && b && SDL_SoftStretchLinear(a, nullptr, b, nullptr) == 0;
  // SDL_FreeSurface accepts null, so one failed creation needs no separate path.
  SDL_FreeSurface(a);
  SDL_FreeSurface(b);
  if (!ok) return false;
  const auto row = [&](int y) { return out.begin() + static_cast<ptrdiff_t>(y) * w; };
  if (flip & SDL_FLIP_HORIZONTAL)
    for (int y = 0; y < h; ++y) std::reverse(row(y), row(y) + w);
  // Swapping half the rows is enough: with h = 5, rows 0 and 4 then 1 and 3 change places, and row
  // 2 stays.
  if (flip & SDL_FLIP_VERTICAL)
    for (int y = 0; y < h / 2; ++y) std::swap_ranges(row(y), row(y) + w, row(h - 1 - y));
  return true;
}

void SdlRenderer::BlendFill(const SDL_Rect& r, SDL_Color c) {
  // SDL's blended fill, pixel for pixel: the colour premultiplied, each channel of
  // what is there times 255 - alpha, divided by 255 in integers. Two channels at a
  // time in 16-bit lanes, eight pixels a step, which the compiler turns into vectors.
  SDL_RenderFlush(r_);  // what SDL still holds lands first
  // The caller must pass a rectangle already cut to the clip, on a 32-bit surface that needs no
  // lock. Colour 200 at alpha 128 over 50: 200 * 128 / 255 = 100 is added to 50 * 127 / 255 = 24,
  // giving 124.
  const uint32_t a = c.a, inva = 255 - a;
  const uint32_t addRB = (c.r * a / 255) << 16 | c.b * a / 255, addAG = a << 16 | c.g * a / 255;
  auto blend = [=](uint32_t d) {
    // A lane holds at most 255 * 255 = 65025, so nothing carries into its neighbour. The later
    // sums cannot overflow a channel either: the old part is at most 255 - a and the added part at
    // most a.
    uint32_t rb = (d & 0x00FF00FFu) * inva, ag = ((d >> 8) & 0x00FF00FFu) * inva;
    rb = ((rb + 0x00010001u + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;  // t / 255, exact for t < 65536
    ag = ((ag + 0x00010001u + ((ag >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    return (rb + addRB) | (ag + addAG) << 8;
  };
  for (int y = r.y; y < r.y + r.h; ++y) {
    // The pitch is in bytes and may exceed the row's pixels, so the row is found in bytes before
    // r.x is added in whole pixels.
    uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target_->pixels) +
                                                static_cast<ptrdiff_t>(y) * target_->pitch) + r.x;
    int x = 0;
    for (; x + 8 <= r.w; x += 8)
      for (int k = 0; k < 8; ++k) row[x + k] = blend(row[x + k]);
    // What is left after the steps of eight: a width of 19 takes two steps, then three single
    // pixels.
    for (; x < r.w; ++x) row[x] = blend(row[x]);
  }
}

void SdlRenderer::DrawQuad(const Source* src, const Quad& q, Color tint) {
  // The quad is in output pixels with y0 at the top; a null `src` means a solid fill in the tint.
  const SDL_Color c{Byte(tint.r), Byte(tint.g), Byte(tint.b), Byte(tint.a)};
  if (c.a == 0) return;  // blending it changes nothing
  SDL_Rect from{0, 0, 0, 0};
  int flip = SDL_FLIP_NONE;
  if (src) {
    const float tw = static_cast<float>(src->w), th = static_cast<float>(src->h);
    // Ordered here because a mirrored quad has its first coordinate above its second; the flip
    // flags set below remember the direction.
    const float ul = std::min(q.u0, q.u1) * tw, ur = std::max(q.u0, q.u1) * tw;
    const float vt = std::min(q.v0, q.v1) * th, vb = std::max(q.v0, q.v1) * th;
    // The clamps keep at least one pixel inside the texture. Of 64 columns, u from 0.25 to 0.5
    // gives x 16 and width 16, while u of 1 on both sides gives x 63 and width 1.
    from.x = std::clamp(static_cast<int>(std::lround(ul)), 0, src->w - 1);
    from.y = std::clamp(static_cast<int>(std::lround(vt)), 0, src->h - 1);
    from.w = std::clamp(static_cast<int>(std::lround(ur)), from.x + 1, src->w) - from.x;
    from.h = std::clamp(static_cast<int>(std::lround(vb)), from.y + 1, src->h) - from.y;
    if (q.u0 > q.u1) flip |= SDL_FLIP_HORIZONTAL;
    if (q.v0 > q.v1) flip |= SDL_FLIP_VERTICAL;
  }
  SDL_Rect to;
  // Passing the source size lets an image drawn at its own size keep it exactly, which is what the
  // straight copy below tests for.
  Snap(q.x0, q.x1, from.w, to.x, to.w);
  Snap(q.y0, q.y1, from.h, to.y, to.h);
  if (!src) {
    // SDL fills at least a pixel of a thin rectangle.
    to.w = std::max(to.w, 1);
    to.h = std::max(to.h, 1);
  }
  // An image squeezed below a pixel can end with no length and is dropped here, unlike fills. This
  // also keeps zero sizes out of Scaled.
  if (to.w <= 0 || to.h <= 0 || !SDL_HasIntersection(&to, &clip_)) return;
  if (!src && c.a < 255 && target_ && !SDL_MUSTLOCK(target_) &&
      (target_->format->format == SDL_PIXELFORMAT_ARGB8888 || target_->format->format == SDL_PIXELFORMAT_RGB888)) {
    SDL_Rect in;
    // Direct writes are not clipped by SDL, so the rectangle is cut to clip_ first.
    if (SDL_IntersectRect(&to, &clip_, &in)) BlendFill(in, c);
    return;
  }
  if (!src) {
    SDL_SetRenderDrawBlendMode(r_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(r_, &to);
    return;
  }
  const bool plain = c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
  const auto mode = static_cast<SDL_RendererFlip>(flip);
  if (!software_) {
    // A GPU scales and tints for free: float edges, the texture as it is.
    SDL_FRect at{q.x0, q.y0, q.x1 - q.x0, q.y1 - q.y0};
    // The colour and alpha modulation stay on the texture between draws, so they are set again
    // before each copy.
    SDL_SetTextureColorMod(src->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(src->texture, c.a);
    SDL_RenderCopyExF(r_, src->texture, &from, &at, 0, nullptr, mode);
    return;
  }
  if (plain && flip == SDL_FLIP_NONE && from.w == to.w && from.h == to.h) {
    // Already a straight copy, which SDL blits at its fastest.
    SDL_SetTextureColorMod(src->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(src->texture, 255);
    // Skips blending for opaque images. The mode sticks to the texture, which is why Submit and
    // the scaling path below put blending back.
    SDL_SetTextureBlendMode(src->texture, src->opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(r_, src->texture, &from, &to);
    return;
  }
  // The copy already holds the crop, the mirroring and the tint, so it is drawn whole with no
  // modulation.
  if (SDL_Texture* ready = Scaled(*src, from, to.w, to.h, mode, c)) {
    SDL_RenderCopy(r_, ready, nullptr, &to);
    return;
  }
  // Reached on a first sighting, over the budget, or when a copy could not be made: SDL scales and
  // tints on the fly.
  SDL_SetTextureColorMod(src->texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(src->texture, c.a);
  SDL_SetTextureBlendMode(src->texture, SDL_BLENDMODE_BLEND);
  if (flip == SDL_FLIP_NONE) SDL_RenderCopy(r_, src->texture, &from, &to);
  else SDL_RenderCopyEx(r_, src->texture, &from, &to, 0, nullptr, mode);
}

void SdlRenderer::DrawText(const DrawCommand& cmd, Vec2 center, float unitsToCanvas, const Fit& f, Color color) {
  // Glyphs go where the engine's measure puts them, so the window draws the
  // layout that headless runs compute.
  const TextMeasure& m = TextMeasure::Current();
  const auto& faces = m.FacePaths();
  if (faces.empty() || cmd.text.empty()) return;
  float fontCanvas = cmd.fontSize * unitsToCanvas;
  // Glyphs are rasterised at a whole pixel size of at least 1, while the layout below keeps the
  // unrounded size; spacing therefore does not jump as the rounding does.
  int pixelSize = std::max(1, static_cast<int>(std::lround(fontCanvas * f.scale)));
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    // Empty lines are kept, also after a final newline, so "a\n" takes the height of two lines.
    size_t nl = cmd.text.find('\n', start);
    lines.push_back(cmd.text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  float lineH = m.LineHeight(fontCanvas);
  float blockH = lineH * static_cast<float>(lines.size());
  float boxW = cmd.size.x * unitsToCanvas;
  // Offsets are from the block's middle with y up. Two lines of height 20 with ascent 15 start at
  // top 20 and get baselines 5 and -15.
  float top = blockH / 2;
  const bool straight = std::fmod(cmd.rotationDeg, 360.0f) == 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    auto glyphs = m.Place(lines[i], fontCanvas);
    float width = glyphs.empty() ? 0 : glyphs.back().x + glyphs.back().advance;
    float left = cmd.align == TextAlign::Left ? -boxW / 2 : cmd.align == TextAlign::Right ? boxW / 2 - width : -width / 2;
    float baseline = top - lineH * static_cast<float>(i) - m.Ascent(fontCanvas);
    for (const auto& g : glyphs) {
      if (g.face < 0 || static_cast<size_t>(g.face) >= faces.size()) continue;
      const GlyphEntry& e = Glyph(faces[static_cast<size_t>(g.face)], pixelSize, g.codePoint);
      if (!e.texture) continue;
      // The bitmap's offsets and size are in output pixels, so they are divided by the scale to
      // join the canvas-unit layout.
      float x0 = left + g.x + static_cast<float>(e.left) / f.scale;
      float y0 = baseline + static_cast<float>(e.top) / f.scale;
      float cw = static_cast<float>(e.w) / f.scale, ch = static_cast<float>(e.h) / f.scale;
      if (straight) {
        const float px = f.offsetX + (center.x + x0) * f.scale, py = f.offsetY + (kCanvasH - center.y - y0) * f.scale;
        const Source src{e.texture, e.rgba.data(), e.w, e.h, false};
        // The quad is exactly as wide and high as the bitmap, so Snap keeps each glyph at its
        // rendered size and it is not resampled.
        DrawQuad(&src, {px, py, px + static_cast<float>(e.w), py + static_cast<float>(e.h), 0, 0, 1, 1}, color);
        continue;
      }
      // Here y0 is the glyph's top and y0 - ch its bottom, matching v that runs from 0 at the top
      // to 1.
      std::vector<Vertex> v = {{x0, y0, 0, 0}, {x0 + cw, y0, 1, 0}, {x0 + cw, y0 - ch, 1, 1}, {x0, y0 - ch, 0, 1}};
      Submit(e.texture, v, {0, 1, 2, 0, 2, 3}, center, cmd.rotationDeg, color, f);
    }
  }
}

SdlRenderer::Placed SdlRenderer::Place(const DrawCommand& cmd, const WorldView& view) {
  Placed p{cmd.center, 1};
  if (cmd.space == DrawSpace::World) {
    const Vec2 c = view.WorldToScreen(cmd.center);
    // World sizes go through screen pixels to canvas units: 100 pixels per unit on a screen half
    // as high as the canvas gives 200. The lower bound of 1 avoids dividing by an empty screen
    // size.
    p.units = view.PixelsPerUnit() * kCanvasH / std::max(1.0f, view.screenSize.y);
    p.center = {c.x * kCanvasW / std::max(1.0f, view.screenSize.x), c.y * kCanvasH / std::max(1.0f, view.screenSize.y)};
  }
  return p;
}

SdlRenderer::Source SdlRenderer::SpriteSource(const DrawCommand& cmd, const Sprite& sp, Color& tint) {
  // Exposure scales texture x tint. The tint takes as much of it as it can hold (all
  // of a darkening), the texture copy the rest, so a tinted white sprite (most UI
  // images) brightens as well as a coloured texture does.
  const Color graded = Grade(cmd.color, cmd.saturation, 1);
  const float top = std::max({graded.r, graded.g, graded.b});
  float onTint = cmd.exposure;
  // With a brightest tint channel of 0.5 and exposure 4, the tint takes 2 and the texture copy the
  // other 2. A white tint has no room, so the copy takes all 4; a black one uses 1 to avoid
  // dividing by zero.
  if (cmd.exposure > 1) onTint = top > 0 ? std::min(cmd.exposure, 1.0f / top) : 1.0f;
  Source src = TextureFor(sp.texture, cmd.saturation, cmd.exposure / onTint);
  // Without a texture the tint is left alone, so the caller's fully exposed flat colour is used
  // for the fill.
  if (src.texture) tint = {Clamp01(graded.r * onTint), Clamp01(graded.g * onTint), Clamp01(graded.b * onTint), graded.a};
  return src;
}

bool SdlRenderer::Covers(const DrawCommand& cmd, const WorldView& view, const Fit& f, const SDL_Rect& box) {
  // Shapes that may leave part of the canvas bare are ruled out first. A false answer only costs
  // drawing, whereas a wrong true would lose everything beneath.
  if ((cmd.kind != DrawKind::Rect && cmd.kind != DrawKind::Sprite) || cmd.hasClip || cmd.sliced ||
      std::fmod(cmd.rotationDeg, 360.0f) != 0 || cmd.fill == FillMethod::Radial360 ||
      (cmd.fill != FillMethod::None && cmd.fillAmount < 1))
    return false;
  const Placed p = Place(cmd, view);
  const float w = cmd.size.x * p.units, h = cmd.size.y * p.units;
  SDL_Rect to;
  // The -1 stands for no source size, so both edges are simply floored.
  Snap(f.offsetX + (p.center.x - w / 2) * f.scale, f.offsetX + (p.center.x + w / 2) * f.scale, -1, to.x, to.w);
  Snap(f.offsetY + (kCanvasH - p.center.y - h / 2) * f.scale, f.offsetY + (kCanvasH - p.center.y + h / 2) * f.scale, -1,
       to.y, to.h);
  if (to.x > box.x || to.y > box.y || to.x + to.w < box.x + box.w || to.y + to.h < box.y + box.h) return false;
  Color tint = Grade(cmd.color, cmd.saturation, cmd.exposure);
  if (cmd.sprite) {
    const Source src = SpriteSource(cmd, *cmd.sprite, tint);
    // A translucent texture lets the layers below show. A sprite whose texture is missing is drawn
    // as a solid fill, so only the tint's alpha decides for it.
    if (src.texture && !src.opaque) return false;
  }
  // Compared as the byte that is drawn: alpha 0.999 rounds to 255 and counts as opaque.
  return Byte(tint.a) == 255;
}

void SdlRenderer::DrawCommandNow(const DrawCommand& cmd, const WorldView& view, const Fit& f) {
  const Placed placed = Place(cmd, view);
  const Vec2 center = placed.center;
  const float units = placed.units;  // command units to canvas units
  Color flat = Grade(cmd.color, cmd.saturation, cmd.exposure);

  if (cmd.hasClip) {
    // The clip's origin is its bottom-left corner, so its top edge, y + h, becomes the smaller
    // output y.
    SDL_Rect clip{static_cast<int>(std::floor(f.offsetX + cmd.clip.x * f.scale)),
                  static_cast<int>(std::floor(f.offsetY + (kCanvasH - cmd.clip.y - cmd.clip.h) * f.scale)),
                  static_cast<int>(std::ceil(cmd.clip.w * f.scale)), static_cast<int>(std::ceil(cmd.clip.h * f.scale))};
    SetClip(&clip);
  }

  switch (cmd.kind) {
    case DrawKind::Text:
      DrawText(cmd, center, units, f, flat);
      break;
    case DrawKind::Mesh: {
      std::vector<Vertex> v;
      std::vector<int> idx;
      // Three points make a triangle; one or two left over at the end are ignored.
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
      // The points are already absolute canvas positions, hence a zero centre and no rotation.
      Submit(nullptr, v, idx, {0, 0}, 0, flat, f);
      break;
    }
    case DrawKind::Sprite:
    case DrawKind::Rect: {
      float w = cmd.size.x * units, h = cmd.size.y * units;
      // Also keeps uvAt from dividing by zero.
      if (w <= 0 || h <= 0) break;
      Source src;
      Color tint = flat;
      RectF uv{0, 0, 1, 1};
      const Sprite* sp = cmd.kind == DrawKind::Sprite ? cmd.sprite.get() : nullptr;
      // A Rect command that carries a sprite is drawn with it as well.
      if (!sp && cmd.sprite) sp = cmd.sprite.get();
      if (sp) {
        src = SpriteSource(cmd, *sp, tint);
        uv = sp->uv;
      }
      float u0 = uv.x, u1 = uv.x + uv.w;
      float v0 = 1 - uv.y, v1 = 1 - (uv.y + uv.h);  // to top-left origin: v0 bottom, v1 top
      if (cmd.flipX) std::swap(u0, u1);
      if (cmd.flipY) std::swap(v0, v1);
      auto uvAt = [&](float lx, float ly) {
        // Texture coordinates follow the position inside the full quad, so a partial fill crops
        // the image instead of squashing it. At a quarter fill of width 200, the edge at -50 gets
        // u a quarter of the way from u0 to u1.
        return Vertex{lx, ly, u0 + (lx / w + 0.5f) * (u1 - u0), v0 + (ly / h + 0.5f) * (v1 - v0)};
      };
      std::vector<Vertex> v;
      std::vector<int> idx;
      auto quad = [&](float x0, float y0, float x1, float y1) {
        int b = static_cast<int>(v.size());
        // The order is bottom-left, bottom-right, top-right, top-left; the copy loop below takes
        // corners 0 and 2 as opposite ones and depends on it.
        v.push_back(uvAt(x0, y0));
        v.push_back(uvAt(x1, y0));
        v.push_back(uvAt(x1, y1));
        v.push_back(uvAt(x0, y1));
        idx.insert(idx.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
      };
      float amount = Clamp01(cmd.fillAmount);
      // The fill methods are tested before slicing, so a command with both is filled and not
      // sliced.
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
          // The arc gets steps in proportion to its share, at least 4: a half fill uses 48, a full
          // one 96.
          int n = std::max(4, static_cast<int>(std::ceil(amount * 96)));
          v.push_back(uvAt(0, 0));
          float dir = cmd.fillFromEnd ? -1.0f : 1.0f;
          for (int k = 0; k <= n; ++k) {
            // Starts straight up and turns counter-clockwise, or clockwise when filling from the
            // end.
            float a = std::numbers::pi_v<float> / 2 + dir * amount * 2 * std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(n);
            float dx = std::cos(a), dy = std::sin(a);
            // How far the ray runs before it meets the rectangle's nearer side. For a 2 by 2 quad
            // at 45 degrees it is 1.414, the corner (1, 1). The huge value takes an axis out of
            // the choice when the ray is parallel to it.
            float t = std::min(std::fabs(dx) > 1e-6f ? (w / 2) / std::fabs(dx) : 1e9f,
                               std::fabs(dy) > 1e-6f ? (h / 2) / std::fabs(dy) : 1e9f);
            v.push_back(uvAt(dx * t, dy * t));
            // Vertex 0 is the centre, so rim point k sits at index k + 1 and each triangle joins
            // it to the rim point before.
            if (k > 0) idx.insert(idx.end(), {0, k, k + 1});
          }
        }
      } else if (cmd.sliced && sp && src.texture &&
                 (sp->borderLeft > 0 || sp->borderRight > 0 || sp->borderTop > 0 || sp->borderBottom > 0)) {
        // Nine-slice: the borders keep their size (in sprite pixels, scaled like the
        // sprite's units) and the middle stretches.
        float k = cmd.space == DrawSpace::World && sp->pixelsPerUnit > 0 ? units / sp->pixelsPerUnit : 1.0f;
        // Borders are capped at half the size so opposite ones cannot cross: borders of 20 on a
        // width of 30 become 15 each and leave an empty middle, which the loop below skips.
        float bl = std::min(sp->borderLeft * k, w / 2), br = std::min(sp->borderRight * k, w / 2);
        float bb = std::min(sp->borderBottom * k, h / 2), bt = std::min(sp->borderTop * k, h / 2);
        float xs[4] = {-w / 2, -w / 2 + bl, w / 2 - br, w / 2};
        float ys[4] = {-h / 2, -h / 2 + bb, h / 2 - bt, h / 2};
        // Texture cuts use the uncapped border: 20 of 100 sprite pixels is a fifth of the u span,
        // however narrow the panel is drawn.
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
      // A radial fan is not made of four-corner groups, and a turned quad is no upright rectangle,
      // so both are drawn as triangles.
      if (cmd.fill == FillMethod::Radial360 || std::fmod(cmd.rotationDeg, 360.0f) != 0) {
        Submit(src.texture, v, idx, center, cmd.rotationDeg, tint, f);
        break;
      }
      // Unturned quads, four corners each from the bottom-left: copies and fills.
      for (size_t b = 0; b + 3 < v.size(); b += 4) {
        const Vertex& lo = v[b];      // bottom-left
        const Vertex& hi = v[b + 2];  // top-right
        const float x0 = f.offsetX + (center.x + lo.x) * f.scale, x1 = f.offsetX + (center.x + hi.x) * f.scale;
        const float y0 = f.offsetY + (kCanvasH - center.y - hi.y) * f.scale;
        const float y1 = f.offsetY + (kCanvasH - center.y - lo.y) * f.scale;
        // Drops the empty pieces of a zero fill or a collapsed slice; DrawQuad would widen an
        // untextured one to a full pixel.
        if (x1 <= x0 || y1 <= y0) continue;
        DrawQuad(src.texture ? &src : nullptr, {x0, y0, x1, y1, lo.u, hi.v, hi.u, lo.v}, tint);
      }
      break;
    }
  }

  if (cmd.hasClip) {
    SDL_Rect box{static_cast<int>(f.offsetX), static_cast<int>(f.offsetY), static_cast<int>(kCanvasW * f.scale + 0.5f),
                 static_cast<int>(kCanvasH * f.scale + 0.5f)};
    // Back to the canvas area, the same box Draw set, so this clip does not carry over to the next
    // command.
    SetClip(&box);
  }
}

void SdlRenderer::Draw(const DrawList& list) {
  // Advanced before anything is drawn, since all cache stamps of this pass use it.
  ++frame_;
  // A software renderer on a window draws into the window's surface, which a resize
  // replaces.
  if (window_) target_ = SDL_GetWindowSurface(window_);
  SetClip(nullptr);
  // SetClip(nullptr) has just put the full output size in clip_, so it is read from there.
  const SDL_Rect output = clip_;
  Fit f = fit();
  // Nothing draws into the letterbox bars.
  SDL_Rect box{static_cast<int>(f.offsetX), static_cast<int>(f.offsetY), static_cast<int>(kCanvasW * f.scale + 0.5f),
               static_cast<int>(kCanvasH * f.scale + 0.5f)};
  WorldView view = list.view();
  const std::vector<const DrawCommand*> sorted = list.Sorted();
  // What an opaque quad over the whole canvas hides is not drawn (a loading screen
  // over the home, a full-screen page over the game), nor the clear under it.
  size_t first = 0;
  bool covered = false;
  // Searched from the topmost command down, stopping at the first that covers. If index 3 of five
  // does, only 3 and 4 are drawn.
  for (size_t i = sorted.size(); i-- > 0 && !covered;)
    if (Covers(*sorted[i], view, f, box)) {
      first = i;
      covered = true;
    }
  // A covering quad fills only the canvas box, so the clear is still needed when letterbox bars
  // remain around it.
  if (!covered || !SDL_RectEquals(&box, &output)) {
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
  }
  SetClip(&box);
  for (size_t i = first; i < sorted.size(); ++i) DrawCommandNow(*sorted[i], view, f);
  // Lifts the clip so later drawing with the same renderer is not cut to the canvas.
  SetClip(nullptr);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  // Runs after the commands, when no Source or glyph reference from this frame is in use any more.
  if (frame_ % 120 == 0) Purge();
}

void SdlRenderer::Purge() {
  // Scaled copies not drawn for a second go (their sizes were passing by).
  for (auto& [base, byKey] : scaled_)
    for (auto it = byKey.begin(); it != byKey.end();) {
      // The check comes every 120 frames, so a copy can outlast the limit: last drawn in frame 60,
      // it is exactly 60 old at frame 120, stays, and goes at frame 240. Entries that never got a
      // texture are removed too.
      if (frame_ - it->second.lastUsed > 60) {
        if (it->second.texture) {
          SDL_DestroyTexture(it->second.texture);
          scaledBytes_ -= it->second.bytes;
        }
        it = byKey.erase(it);
      } else {
        ++it;
      }
    }
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.source.expired() || frame_ - it->second.lastUsed > 600) {
      // DestroyTexture erases from scaled_, so this must not happen inside the loop over scaled_
      // above.
      for (auto& [q, u] : it->second.variants) DestroyTexture(u.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = glyphs_.begin(); it != glyphs_.end();) {
    // Entries for glyphs that failed to render age out too, so such a glyph is tried again if it
    // comes back later.
    if (frame_ - it->second.lastUsed > 120) {
      if (it->second.texture) DestroyTexture(it->second.texture);
      it = glyphs_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
