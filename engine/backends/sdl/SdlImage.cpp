/*
 * Converts between SDL surfaces and plain RGBA: DecodeImage unpacks an encoded image into a
 * Texture, while GrabOutput copies the drawn picture and SaveOutputPng writes that copy to disk.
 */
#include "engine/backends/sdl/SdlImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

bool DecodeImage(const std::vector<uint8_t>& bytes, Texture& out) {
  // The stream reads bytes in place, so they must stay put until the load is done. The 1 passed to
  // IMG_Load_RW closes the stream, on failure too.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return false;
  SDL_Surface* s = IMG_Load_RW(rw, 1);
  if (!s) return false;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!rgba) return false;
  out.width = rgba->w;
  out.height = rgba->h;
  out.rgba.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
  SDL_LockSurface(rgba);
  // Surface rows may be padded, so each is found by pitch and packed to width * 4 bytes.
  for (int y = 0; y < rgba->h; ++y)
    std::copy_n(static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4, out.rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return true;
}

// The caller owns the returned surface and must free it; null means failure. With a target the
// pixels come from that surface, otherwise they are read back from the renderer.
SDL_Surface* GrabOutput(SDL_Renderer* renderer, SDL_Surface* target) {
  if (target) return SDL_ConvertSurfaceFormat(target, SDL_PIXELFORMAT_RGBA32, 0);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (shot && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0) {
    SDL_FreeSurface(shot);
    shot = nullptr;
  }
  return shot;
}

bool SaveOutputPng(SDL_Renderer* renderer, SDL_Surface* target, const std::string& path) {
  SDL_Surface* shot = GrabOutput(renderer, target);
  if (!shot) {
    Log::Error("Screenshot failed: {0}", SDL_GetError());
    return false;
  }
  const bool saved = IMG_SavePNG(shot, path.c_str()) == 0;
  if (!saved) Log::Error("Screenshot {0} cannot be written: {1}", path, IMG_GetError());
  SDL_FreeSurface(shot);
  return saved;
}

}  // namespace engine
