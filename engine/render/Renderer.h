#pragma once
#include <functional>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class Engine;

// Something that adds draw commands every frame (sprite renderers, UI canvases).
class DrawSource {
 public:
  virtual ~DrawSource() = default;
  virtual void Draw(DrawList& list) = 0;
};

// Collects the frame's draw list in the Render phase and hands it to the backend.
// Headless runs keep the list for tests to inspect.
class Renderer {
 public:
  explicit Renderer(Engine& engine);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  static Renderer* Current();
  // The running engine's renderer if it was ever made, else null; never builds one
  // (at shutdown it may already be gone).
  static Renderer* Existing();

  void AddSource(DrawSource* source);
  void RemoveSource(DrawSource* source);
  // Called with the sorted list after every frame's collection.
  void SetPresenter(std::function<void(const DrawList&)> presenter) { presenter_ = std::move(presenter); }
  const DrawList& lastFrame() const { return list_; }
  // Collects now (normally done by the Render phase).
  void Collect();

 private:
  Engine& engine_;
  int hook_ = 0;
  std::vector<DrawSource*> sources_;
  DrawList list_;
  std::function<void(const DrawList&)> presenter_;
};

}  // namespace engine
