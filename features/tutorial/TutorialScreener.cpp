/*
 * Fades a black picture in and out while a round cut-out grows or shrinks with it, and switches on
 * one chosen group of cut-out objects. Turning on and off share one sequence handle, so starting
 * either cancels the other midway. The objects are deactivated only when the closing sequence
 * completes.
 */
#include "features/tutorial/TutorialScreener.h"

#include <stdexcept>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace zolt {

TutorialScreener::~TutorialScreener() { _screeningTween.Kill(); }

void TutorialScreener::DeactivateAll() {
  for (const UnmaskObjectGroup& group : unmaskRects)
    for (engine::GameObject* go : group)
      if (go) go->SetActive(false);
  unmaskCircle->SetActive(false);
}

// The circle is placed over the container once, here, and does not follow it later.
void TutorialScreener::Start() {
  DeactivateAll();
  unmaskCircle->transform().SetPosition(shapeContainer->position());
}

void TutorialScreener::TurnOnBlackScreener(int rectId) {
  // The check comes before any change, so a bad id leaves the screen as it was.
  if (rectId < 0 || rectId >= static_cast<int>(unmaskRects.size()))
    throw std::out_of_range("TutorialScreener :: no group " + std::to_string(rectId));
  for (engine::GameObject* go : unmaskRects[static_cast<size_t>(rectId)])
    if (go) go->SetActive(true);
  engine::Transform& circle = unmaskCircle->transform();
  // Growth restarts from zero even when a closing animation was cut short.
  circle.SetLocalScale({0, 0, 0});
  unmaskCircle->SetActive(true);
  _screeningTween.Kill();
  engine::Image* screen = blackScreen;
  _screeningTween = engine::Tween::Sequence();
  _screeningTween.Append(engine::Tween::To([screen] { return screen->alpha(); }, [screen](float a) { screen->SetAlpha(a); },
                                           0.5f, 0.5f))
      .Join(engine::Tween::Scale(circle, 1.0f, 0.5f).SetEase(engine::Ease::OutBack))
      .SetUpdate(true)
      .SetLink(*this);
}

void TutorialScreener::TurnOffBlackScreener() {
  // Stops an unfinished opening. The closing then starts from the alpha and scale reached so far.
  _screeningTween.Kill();
  engine::Image* screen = blackScreen;
  _screeningTween = engine::Tween::Sequence();
  _screeningTween.Append(engine::Tween::To([screen] { return screen->alpha(); }, [screen](float a) { screen->SetAlpha(a); },
                                           0.0f, 0.3f))
      .Join(engine::Tween::Scale(unmaskCircle->transform(), 0.0f, 0.3f).SetEase(engine::Ease::InBack))
      .SetUpdate(true)
      .SetLink(*this)
      .OnComplete([this] { DeactivateAll(); });
}

}  // namespace zolt
