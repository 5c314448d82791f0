#pragma once
#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

// A headless engine with one screen-space canvas; boxes are placed by their centre
// relative to the canvas centre (540, 960).
class UiFixture {
 public:
  UiFixture() : backend({"", 1, false}) {
    canvasGo = &backend.engine().CreateObject("Canvas");
    canvas = &canvasGo->AddComponent<engine::Canvas>();
  }

  engine::Engine& engine() { return backend.engine(); }

  engine::RectTransform& Box(engine::GameObject& parent, const std::string& name, engine::Vec2 center,
                             engine::Vec2 size) {
    auto& go = parent.AddChild(name);
    auto& rt = go.AddComponent<engine::RectTransform>();
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(center);
    return rt;
  }
  engine::Image& ImageBox(engine::GameObject& parent, const std::string& name, engine::Vec2 center,
                          engine::Vec2 size) {
    return Box(parent, name, center, size).gameObject().AddComponent<engine::Image>();
  }

  // A full press and release at a canvas point, a frame each.
  void Tap(engine::Vec2 p) {
    backend.PointerDown(p);
    backend.Step();
    backend.PointerUp();
    backend.Step();
  }

  const engine::DrawList& Drawn() { return engine().Extension<engine::Renderer>().lastFrame(); }
  std::vector<const engine::DrawCommand*> DrawnSorted() { return Drawn().Sorted(); }

  engine::HeadlessBackend backend;
  engine::GameObject* canvasGo = nullptr;
  engine::Canvas* canvas = nullptr;
};

}  // namespace uitest
