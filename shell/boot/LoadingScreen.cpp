/*
 * Shows a full-screen cover while the loading count is above zero and fades it out over half a
 * second once the count is back at zero. Create builds the parts, Awake subscribes to the ad id,
 * the message and the count, and the count drives Show and FadeOut. _disableTimer holds the
 * running fade, and both methods kill it first so that two fades never overlap.
 */
#include "shell/boot/LoadingScreen.h"

#include <algorithm>

#include "core/environment/LoadingSystem.h"
#include "core/records/DebugModeSettings.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/scene/GameObject.h"
#include "engine/text/LocalizedText.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/style/UiKit.h"

namespace zolt {

void LoadingScreen::Awake() {
  if (_parts.adIdText) {
    // The id is cut to kAdIdLength: a 36-character id shows its first 10 characters, a 6-character
    // one shows whole.
    engine::Text* text = _parts.adIdText;
    // Enough of the id for support to find the device, short enough to keep it off
    // screenshots in full.
    _adId = DebugModeSettings::AdId().Subscribe(
        [text](const std::string& id) { text->SetText(id.substr(0, std::min(id.size(), kAdIdLength))); });
  }
  if (!_parts.loadingSystem) return;
  _message = _parts.loadingSystem->LoadingMessage().Subscribe([this](const std::string& message) {
    if (_parts.loadingText) _parts.loadingText->Set(message);
  });
  _count = _parts.loadingSystem->LoadingCount().Subscribe([this](int count) {
    // For counts 1, 2, 1, 0 Show runs three times and FadeOut once, at the end; a repeated Show
    // changes nothing visible.
    if (count > 0) Show();
    else FadeOut();
  });
}

void LoadingScreen::OnDestroy() {
  _adId = {};
  _message = {};
  _count = {};
  _disableTimer.Kill();
}

void LoadingScreen::Show() {
  // A fade left running would go on lowering alpha and, at its end, switch off the canvas just
  // shown.
  _disableTimer.Kill();
  if (_parts.waitingUI) {
    // A fade cut short leaves alpha between 0 and 1, so it is set back in full.
    _parts.waitingUI->SetAlpha(1);
    _parts.waitingUI->gameObject().SetActive(true);
  }
  if (_parts.canvas) _parts.canvas->SetEnabled(true);
}

void LoadingScreen::FadeOut() {
  _disableTimer.Kill();
  if (_parts.loadingText) _parts.loadingText->Set(_parts.localizedComplete);
  engine::CanvasGroup* group = _parts.waitingUI;
  auto finish = [this] {
    if (_parts.waitingUI) _parts.waitingUI->gameObject().SetActive(false);
    if (_parts.canvas) _parts.canvas->SetEnabled(false);
  };
  if (!group) {
    finish();
    return;
  }
  // Starts from the group's current alpha. The link ties the tween to this component, because
  // finish captures this.
  _disableTimer = engine::Tween::To<float>(
                      engine::TweenTarget{group, "alpha"}, [group] { return group->alpha; },
                      [group](float a) { group->SetAlpha(a); }, 0.0f, kFadeSeconds)
                      .OnComplete(finish)
                      .SetLink(*this);
}

LoadingScreen& LoadingScreen::Create(engine::GameObject& root, LoadingSystem& loadingSystem) {
  Parts p;
  p.loadingSystem = &loadingSystem;
  p.canvas = &root.AddComponent<engine::Canvas>();
  p.canvas->SetSortingOrder(kSortingOrder);
  engine::RectTransform::Ensure(root).SetSizeDelta({1080, 1920});

  // The waiting part covers everything and fades as one.
  engine::GameObject& waiting = root.AddChild("Waiting");
  engine::RectTransform::Ensure(waiting).StretchToParent();
  p.waitingUI = &waiting.AddComponent<engine::CanvasGroup>();
  waiting.AddComponent<engine::Image>().SetColor(style::color::kBackground);

  // Where the home screen has its title, so that one fades into the other.
  style::MakeLogo(waiting, "Title", style::kLogoPos, style::kLogoBlock);
  engine::Text& message = style::Label(waiting, "Message", {0, -40}, {1000, 100}, style::Font::Heading);
  p.loadingText = &message.gameObject().AddComponent<engine::LocalizedText>();
  // The dots stand at x -70, 0 and 70, each with its own block colour.
  for (int i = 0; i < 3; ++i) {
    engine::GameObject& dot = style::Box(waiting, "Dot", {-70.0f + 70.0f * static_cast<float>(i), -180}, {36, 36});
    auto& image = dot.AddComponent<engine::Image>();
    image.SetSprite(std::const_pointer_cast<engine::Sprite>(engine::ProceduralSprites::Disc()));
    image.SetColor(style::color::kBlocks[i]);
  }
  p.adIdText = &style::Label(waiting, "AdId", {0, -880}, {1000, 50}, style::Font::Caption, style::color::kMutedText);
  // Comes last because Awake subscribes according to the parts it finds filled in.
  return root.AddComponent<LoadingScreen>(std::move(p));
}

}  // namespace zolt
