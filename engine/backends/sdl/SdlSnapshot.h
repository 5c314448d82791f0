#pragma once
#include <memory>
#include <string>

#include "engine/render/DrawList.h"

namespace engine {

// Draws a frame's draw list as the offscreen window does and writes it as a PNG:
// pictures of a run on the virtual clock, which has no window of its own. Sprites
// are decoded while one exists, so make it before the content loads.
class SdlSnapshot {
 public:
  explicit SdlSnapshot(int width = 540, int height = 960);
  ~SdlSnapshot();
  SdlSnapshot(const SdlSnapshot&) = delete;
  SdlSnapshot& operator=(const SdlSnapshot&) = delete;

  // False when SDL could not start (the reason is in the log).
  bool ok() const;
  bool Save(const DrawList& list, const std::string& path);

 private:
  struct Sdl;
  std::unique_ptr<Sdl> sdl_;
};

}  // namespace engine
