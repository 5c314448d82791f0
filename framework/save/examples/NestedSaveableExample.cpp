/*
 * Demonstrates a parent and its children sharing one save file: Awake creates the children, then
 * the S and L keys save and load the whole tree through SaveManager, which reaches the children
 * through GetChildren.
 */
#include "framework/save/examples/NestedSaveableExample.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "framework/save/SaveManager.h"

namespace Korvi::Save {

void NestedSaveableExample::Awake() {
  number_ = engine::Random::Global().Range(0, 100);
  engine::Log::Info("{0} Random number set to {1}", Key(), number_);
  for (int i = 0; i < kChildCount; ++i) {
    // Names both the game object and the save entry; if the key changes, a load skips the child's
    // old entry.
    std::string key = "child" + std::to_string(i);
    children_.push_back(&gameObject().AddChild(key).AddComponent<ChildSaveable>(key));
  }
}

std::vector<ISaveable*> NestedSaveableExample::GetChildren() {
  return std::vector<ISaveable*>(children_.begin(), children_.end());
}

void NestedSaveableExample::Update() {
  engine::Input& input = engine::Engine::Current()->input();
  if (input.GetKeyDown(engine::Key::S)) {
    SaveManager::Save(*this);
    engine::Log::Info("Number saved {0} :: {1}", Key(), number_);
    for (ChildSaveable* c : children_) c->LogSaved();
  }
  if (input.GetKeyDown(engine::Key::L)) SaveManager::Load(*this);
}

void NestedSaveableExample::Load(const SaveDict* saveData) {
  auto val = saveData ? saveData->GetInt32("val") : std::nullopt;
  // Returning here doesn't stop the children: given a dictionary, SaveManager still loads them
  // afterwards.
  if (!val) {
    engine::Log::Error("Serialized object type Mismatch!!");
    return;
  }
  number_ = *val;
  engine::Log::Info("Number loaded {0} :: {1}", Key(), number_);
}

}  // namespace Korvi::Save
