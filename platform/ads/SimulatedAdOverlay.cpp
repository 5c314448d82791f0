/*
 * Builds the page of a simulated ad and runs it until it ends. Open creates the canvas, the texts
 * and the close button, then gives the component the completion source the show waits on. Update
 * adds unscaled frame time and Refresh turns it into the countdown text. Close and OnDestroy both
 * check `closed_`, so whichever comes first settles the source and the other does nothing.
 */
#include "platform/ads/SimulatedAdOverlay.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/ads/SimulatedAdTexts.h"

namespace platform {

namespace {
using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;

GameObject& Box(GameObject& parent, const char* name, Vec2 size, Vec2 pos) {
  GameObject& go = parent.AddChild(name);
  RectTransform& rt = RectTransform::Ensure(go);
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(pos);
  return go;
}

// A null key adds no LocalizedText; the countdown starts that way and Refresh adds one when it is
// needed. Raycasts are off so that a label lying over a button does not take its touches.
engine::Text& Label(GameObject& go, const char* key, float size, Color c) {
  auto& t = go.AddComponent<engine::Text>();
  t.SetFontSize(size);
  t.SetColor(c);
  t.SetWordWrap(true);
  t.SetRaycastTarget(false);
  if (key) go.AddComponent<engine::LocalizedText>().Set(key);
  return t;
}
}  // namespace

SimulatedAdOverlay& SimulatedAdOverlay::Open(engine::Scene& scene, AdFormat format, int rewardSeconds,
                                             engine::CompletionSource<AdShowOutcome> done) {
  GameObject& root = scene.CreateObject("SimulatedAd");
  auto& canvas = root.AddComponent<engine::Canvas>();
  canvas.SetSortingOrder(kSortingOrder);
  RectTransform::Ensure(root).SetSizeDelta({1080, 1920});

  // The page catches every touch so that nothing underneath reacts while it is up.
  GameObject& page = root.AddChild("page");
  RectTransform::Ensure(page).StretchToParent();
  page.AddComponent<engine::Image>().SetColor(Color(0.08f, 0.09f, 0.14f, 1.0f));

  const bool rewarded = format == AdFormat::Rewarded;
  const char* title = rewarded ? SimulatedAdTexts::kRewardedTitle : SimulatedAdTexts::kInterstitialTitle;
  GameObject& titleGo = Box(page, "title", {960, 160}, {0, 300});
  engine::Text& titleText = Label(titleGo, title, 96, Color::White());
  GameObject& bodyGo = Box(page, "body", {960, 200}, {0, 80});
  Label(bodyGo, SimulatedAdTexts::kBody, 40, Color(0.8f, 0.82f, 0.9f));
  GameObject& countGo = Box(page, "countdown", {960, 120}, {0, -120});
  engine::Text& countText = Label(countGo, nullptr, 56, Color(1.0f, 0.85f, 0.3f));

  GameObject& closeGo = Box(page, "close_button", {360, 140}, {0, -520});
  // Deep enough a blue for its white label to read.
  closeGo.AddComponent<engine::Image>().SetColor(Color(0.18f, 0.36f, 0.73f));
  auto& button = closeGo.AddComponent<engine::Button>();
  GameObject& closeLabel = closeGo.AddChild("label");
  RectTransform::Ensure(closeLabel).StretchToParent();
  Label(closeLabel, SimulatedAdTexts::kClose, 56, Color::White());

  auto& overlay = root.AddComponent<SimulatedAdOverlay>();
  overlay.format_ = format;
  // With 0 seconds an interstitial has nothing left to wait for, so the player's close counts as
  // completed at any time.
  overlay.rewardSeconds_ = rewarded ? rewardSeconds : 0;
  overlay.done_ = std::move(done);
  overlay.title_.Reset(&titleText);
  overlay.countdown_.Reset(&countText);
  overlay.closeButton_.Reset(&button);
  // The button sits under the overlay's own root object, which Close destroys as a whole, so the
  // captured reference is meant to live as long as the button.
  button.onClick.AddListener([&overlay] { overlay.CloseByPlayer(); });
  // Puts the full countdown on the page at once instead of waiting for the first Update.
  overlay.Refresh();
  return overlay;
}

int SimulatedAdOverlay::SecondsLeft() const {
  const double left = rewardSeconds_ - elapsed_;
  // Rounded up so that 0 appears only when the whole time has passed: with 5 seconds to wait and
  // 4.2 elapsed, 0.8 is left and the result is 1.
  return left > 0 ? static_cast<int>(std::ceil(left)) : 0;
}

// Gives an empty string when the title or its LocalizedText is gone.
std::string SimulatedAdOverlay::TitleKey() const {
  engine::Text* t = title_.get();
  auto* label = t ? t->gameObject().GetComponent<engine::LocalizedText>() : nullptr;
  return label ? label->key() : std::string();
}

void SimulatedAdOverlay::CloseByPlayer() {
  // Of a 5-second reward, closing at 4.9 still leaves 1 and ends early; closing at 5.0 leaves 0
  // and completes.
  Close(SecondsLeft() > 0 ? AdShowOutcome::ClosedEarly : AdShowOutcome::Completed);
}

void SimulatedAdOverlay::Close(AdShowOutcome outcome) {
  if (closed_) return;
  // Set before the object is destroyed and the source completed: OnDestroy would otherwise cancel
  // the show, and code resumed by the result could close the page a second time.
  closed_ = true;
  if (engine::Engine* e = engine::Engine::Current()) e->Destroy(gameObject());
  // Last: the awaiting show resumes inside this call.
  done_.TrySetResult(outcome);
}

void SimulatedAdOverlay::Update() {
  if (closed_) return;
  // Unscaled time keeps the countdown running while the game's time scale is zero.
  elapsed_ += engine::Time::unscaledDeltaTime();
  Refresh();
}

void SimulatedAdOverlay::OnDestroy() {
  // Taken down from outside (a shutdown): the waiting show unwinds as cancelled
  // rather than running its follow-up in a dying scene.
  if (!closed_) {
    closed_ = true;
    done_.TrySetCanceled();
  }
}

void SimulatedAdOverlay::Refresh() {
  engine::Text* t = countdown_.get();
  if (!t || format_ != AdFormat::Rewarded) return;
  const int left = SecondsLeft();
  // The text is set only when the whole second changes. The field starts at -1, which SecondsLeft
  // never returns, so the first call gets through; a 5-second reward sets the text at most six
  // times, for 5 down to 1 and then for the reward earned.
  if (left == shownSecondsLeft_) return;
  shownSecondsLeft_ = left;
  auto* label = t->gameObject().GetComponent<engine::LocalizedText>();
  if (!label) label = &t->gameObject().AddComponent<engine::LocalizedText>();
  if (left > 0)
    label->Set(SimulatedAdTexts::kRewardCountdown, left);
  else
    label->Set(SimulatedAdTexts::kRewardEarned);
}

}  // namespace platform
