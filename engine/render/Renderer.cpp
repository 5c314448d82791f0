/*
 * Gathers one list of draw commands per Render phase: the hook added in the constructor runs
 * Collect, which empties the list, sets the camera view, lets the registered sources draw and then
 * calls the presenter if one is set. Sources are held as raw pointers, so they must unregister
 * before they die.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace engine {

Renderer::Renderer(Engine& engine) : engine_(engine) {
  hook_ = engine_.AddHook(Engine::Phase::Render, [this] { Collect(); });
}

Renderer::~Renderer() { engine_.RemoveHook(hook_); }

Renderer* Renderer::Current() {
  Engine* e = Engine::Current();
  return e ? &e->Extension<Renderer>() : nullptr;
}

Renderer* Renderer::Existing() {
  Engine* e = Engine::Current();
  return e ? e->FindExtension<Renderer>() : nullptr;
}

void Renderer::AddSource(DrawSource* source) {
  if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void Renderer::RemoveSource(DrawSource* source) { std::erase(sources_, source); }

void Renderer::Collect() {
  list_.Clear();
  list_.SetView(Camera::CurrentView());
  auto sources = sources_;  // a source may remove itself while drawing
  // The second lookup skips a source that an earlier one removed during this pass; a source added
  // meanwhile first draws at the next Collect.
  for (DrawSource* s : sources)
    if (std::find(sources_.begin(), sources_.end(), s) != sources_.end()) s->Draw(list_);
  if (presenter_) presenter_(list_);
}

}  // namespace engine
