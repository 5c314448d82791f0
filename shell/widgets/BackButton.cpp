/*
 * Keeps a static list of enabled back buttons, newest first, and sends an Escape press or a focus
 * loss to the front one. Buttons enter the list in OnEnable and leave it in OnDisable, so
 * disabling the front one hands the key to the button enabled before it.
 */
#include "shell/widgets/BackButton.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "shell/widgets/BackButtonManager.h"

namespace zolt {

namespace {
std::vector<BackButton*>& List() {
  static std::vector<BackButton*> list;
  return list;
}
}  // namespace

void BackButton::Start() { button_.Reset(gameObject().GetComponent<engine::Button>()); }

void BackButton::OnEnable() { BackButtonManager::AddBackButton(this); }

void BackButton::OnDisable() { BackButtonManager::RemoveBackButton(this); }

void BackButton::Invoke() {
  // A button is listed from OnEnable on, which can be before Start has filled the reference.
  if (!button_) button_.Reset(gameObject().GetComponent<engine::Button>());
  engine::Button* b = button_.get();
  if (b && b->interactable()) b->onClick.Invoke();
}

void BackButtonManager::AddBackButton(BackButton* button) {
  // Removing first keeps one entry per button and moves a re-added one to the front.
  RemoveBackButton(button);
  List().insert(List().begin(), button);
}

void BackButtonManager::RemoveBackButton(BackButton* button) { std::erase(List(), button); }

const std::vector<BackButton*>& BackButtonManager::backButtonList() { return List(); }

void BackButtonManager::Update() {
  engine::Engine* e = engine::Engine::Current();
  if (!e || List().empty()) return;
  if (e->input().GetKeyDown(engine::Key::Escape)) List().front()->Invoke();
}

void BackButtonManager::OnApplicationFocus(bool focused) {
  if (focused || List().empty()) return;
  if (List().front()->invokeOnApplicationDefocused) List().front()->Invoke();
}

}  // namespace zolt
