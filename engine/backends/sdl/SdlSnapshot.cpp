/*
 * Sets up an SDL software renderer that draws into a surface in memory, with SDL's dummy video
 * driver, and saves drawn frames as PNG. The constructor builds its pieces in dependency order and
 * stops at the first failure, leaving the rest unset. Save draws the list into the surface, then
 * writes that surface out.
 */
#include "engine/backends/sdl/SdlSnapshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

#include "engine/assets/SpriteAssets.h"
#include "engine/backends/sdl/SdlFonts.h"
#include "engine/backends/sdl/SdlImage.h"
#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/core/Log.h"

namespace engine {

struct SdlSnapshot::Sdl {
  bool sdlInit = false, imgInit = false;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlFonts> fonts;
  std::unique_ptr<SdlRenderer> draw;

  // The drawer goes before the fonts it points to, both before the renderer, and the renderer
  // before the surface it draws into. The flags limit the teardown to what was started.
  ~Sdl() {
    draw.reset();
    fonts.reset();
    if (imgInit) SpriteAssets::SetDecoder(nullptr);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (imgInit) IMG_Quit();
    if (sdlInit) SDL_Quit();
  }
};

SdlSnapshot::SdlSnapshot(int width, int height) : sdl_(std::make_unique<Sdl>()) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    Log::Error("SDL cannot start: {0}", SDL_GetError());
    return;
  }
  sdl_->sdlInit = true;
  // IMG_Init returns a mask of the ready formats, so the PNG bit itself is tested.
  if (!(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG)) {
    Log::Error("SDL_image cannot start: {0}", IMG_GetError());
    return;
  }
  sdl_->imgInit = true;
  SpriteAssets::SetDecoder(DecodeImage);
  // ARGB8888: SDL's software blitters have their fast paths for it; captures convert.
  sdl_->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (sdl_->surface) sdl_->renderer = SDL_CreateSoftwareRenderer(sdl_->surface);
  if (!sdl_->renderer) {
    Log::Error("No offscreen renderer: {0}", SDL_GetError());
    return;
  }
  sdl_->fonts = std::make_unique<SdlFonts>();
  sdl_->draw = std::make_unique<SdlRenderer>(sdl_->renderer, sdl_->fonts.get(), sdl_->surface);
}

SdlSnapshot::~SdlSnapshot() = default;

// The drawer is made last, so having one means every earlier step succeeded.
bool SdlSnapshot::ok() const { return sdl_->draw != nullptr; }

bool SdlSnapshot::Save(const DrawList& list, const std::string& path) {
  if (!ok()) return false;
  sdl_->draw->Draw(list);
  return SaveOutputPng(sdl_->renderer, sdl_->surface, path);
}

}  // namespace engine
