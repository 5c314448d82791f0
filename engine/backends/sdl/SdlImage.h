#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

// PNG bytes to RGBA pixels through SDL_image, for content sprites.
bool DecodeImage(const std::vector<uint8_t>& bytes, Texture& out);
// What the renderer drew last (from `target` when it draws into a surface), as a
// new RGBA surface the caller frees; null on failure.
SDL_Surface* GrabOutput(SDL_Renderer* renderer, SDL_Surface* target);
// The same written as a PNG; false (logged) on failure.
bool SaveOutputPng(SDL_Renderer* renderer, SDL_Surface* target, const std::string& path);

}  // namespace engine
