/*
 * Keeps the plant's action button in step with the plant by polling. Update asks Choose for a
 * face, and Transit runs Exit for the old face and Enter for the new one when the two differ.
 * Enter switches on the face's group and wires what a press does; Exit hides the group and ends
 * what that face had running, such as the cooldown subscription. The controller is looked up again
 * inside the click callbacks, so a press acts on the one current at that time.
 */
#include "home/plant/WaterPlantButton.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/time/KorviDateTime.h"
#include "home/plant/DailyPlantManager.h"
#include "home/plant/DailyPlantRewardController.h"
#include "home/plant/PlantTimeText.h"
#include "shell_base/ads/RewardedAdButton.h"

namespace zolt {

using Face = WaterPlantButton::Face;

const char* WaterFaceName(Face face) {
  switch (face) {
    case Face::None: return "None";
    case Face::Water: return "Water";
    case Face::WaterCooldown: return "WaterCooldown";
    case Face::Reward: return "Reward";
    case Face::Recover: return "Recover";
    case Face::RecoverWithAd: return "RecoverWithAd";
    case Face::Recovering: return "Recovering";
  }
  return "?";
}

WaterPlantButton::WaterPlantButton(DailyPlantManager& manager, DailyPlantRewardController& reward, Parts parts)
    : _dailyPlantScreen(manager), _rewardController(reward), parts_(std::move(parts)) {}

Face WaterPlantButton::Choose(const PlantController* c, bool rewardBuffered) {
  if (!c || !c->HavePlant()) return Face::None;
  // A waiting reward outranks the plant's own state, so it is offered even while the plant is dry
  // or recovering.
  if (rewardBuffered) return Face::Reward;
  const Plant& plant = *c->CurrentPlant();
  if (plant.IsState(PlantState::Recovering)) return Face::Recovering;
  // A dry plant at level 4 gets Recover, at level 5 RecoverWithAd.
  if (plant.IsState(PlantState::Dry)) return plant.GrowthLevel >= kAdRecoveryLevel ? Face::RecoverWithAd : Face::Recover;
  // Zero or negative time left both mean the plant can be watered now.
  return c->TimeLeftToNextWater().Ticks() <= 0 ? Face::Water : Face::WaterCooldown;
}

PlantController* WaterPlantButton::Controller() const { return _dailyPlantScreen.GetPlantController(); }

void WaterPlantButton::Awake() {
  // Enter turns on one group and Exit turns off the one being left, so all six must start hidden
  // or a stray one would stay visible.
  for (Face f : {Face::Water, Face::WaterCooldown, Face::Reward, Face::Recover, Face::RecoverWithAd, Face::Recovering})
    if (engine::GameObject* g = Group(f)) g->SetActive(false);
  if (parts_.highlight) parts_.highlight->SetActive(false);
}

void WaterPlantButton::OnEnable() { Show(); }

void WaterPlantButton::Show() {
  // A tween still running from an earlier Show would go on writing the scale after the reset to
  // zero below.
  _scaleTween.Kill();
  transform().SetLocalScale({0, 0, 1});
  _scaleTween = engine::Tween::Scale(transform(), 1.0f, 0.5f);
  _scaleTween.SetDelay(0.2f).SetEase(engine::Ease::OutBack);
}

void WaterPlantButton::Hide() {
  _scaleTween.Kill();
  transform().SetLocalScale({0, 0, 1});
}

void WaterPlantButton::Update() {
  PlantController* c = Controller();
  const Face face = Choose(c, _rewardController.GrowthRewardBuffered());
  // Without a plant no transition runs, so the button keeps its last face, along with that face's
  // group and listener.
  if (face == Face::None) return;
  Transit(face);
  if (face == Face::Recovering) SetRecoverTimer();
}

void WaterPlantButton::Transit(Face face) {
  // Update calls this every frame; without this test the click listener and the cooldown
  // subscription would be set up again each time.
  if (face == _currentState) return;
  Exit(_currentState);
  _currentState = face;
  Enter(face);
}

engine::GameObject* WaterPlantButton::Group(Face face) const {
  switch (face) {
    case Face::Water: return parts_.water;
    case Face::WaterCooldown: return parts_.waterCooldown;
    case Face::Reward: return parts_.reward;
    case Face::Recover: return parts_.recover;
    case Face::RecoverWithAd: return parts_.recoverWithAd;
    case Face::Recovering: return parts_.recovering;
    case Face::None: return nullptr;
  }
  return nullptr;
}

void WaterPlantButton::SetButtonListener(std::function<void()> listener) {
  if (!parts_.button) return;
  parts_.button->SetInteractable(true);
  // Clearing first means a press runs the new face's action and not also that of an earlier face.
  parts_.button->onClick.RemoveAllListeners();
  _clickListener = parts_.button->onClick.AddListener(std::move(listener));
}

void WaterPlantButton::RemoveClicks() {
  if (parts_.button) parts_.button->onClick.RemoveAllListeners();
}

void WaterPlantButton::Enter(Face face) {
  const bool highlight = face == Face::Water || face == Face::Reward || face == Face::Recover || face == Face::RecoverWithAd;
  if (parts_.highlight) parts_.highlight->SetActive(highlight);
  if (engine::GameObject* g = Group(face)) g->SetActive(true);
  // The click listeners below copy this lambda, because they run long after Enter has returned.
  auto sound = [this](const char* name) {
    if (parts_.playSound) parts_.playSound(name);
  };
  switch (face) {
    case Face::Water:
      SetButtonListener([this, sound] {
        sound("water");
        // Raised before Water(), so subscribers are told while this press has not yet watered the
        // plant.
        OnClickWater.Invoke();
        if (PlantController* c = Controller()) c->Water();
      });
      break;
    case Face::WaterCooldown:
      RemoveClicks();
      if (PlantController* c = Controller()) {
        // Fills in the text and image at once rather than waiting for the first change event.
        ShowWaterTimeLeft(c->TimeLeftToNextWater());
        _timeLeft = c->OnWaterTimeLeftChanged.Subscribe([this](Korvi::TimeSpan t) { ShowWaterTimeLeft(t); });
      }
      break;
    case Face::Reward:
      SetButtonListener([this, sound] {
        _rewardController.ClaimReward();
        sound("coin");
      });
      break;
    case Face::Recover:
      SetButtonListener([this, sound] {
        sound("water");
        if (PlantController* c = Controller()) c->Recover();
      });
      break;
    case Face::RecoverWithAd:
      // The recovery must come from the ad callback, so a plain click left from the previous face
      // has to go.
      RemoveClicks();
      if (parts_.rewardedAdButton)
        parts_.rewardedAdButton->Activate(parts_.recoverAdsPlacement, [this] {
          if (PlantController* c = Controller()) c->Recover();
        });
      break;
    case Face::Recovering:
      RemoveClicks();
      OnEnterRecoveringState.Invoke();
      break;
    case Face::None: break;
  }
}

void WaterPlantButton::Exit(Face face) {
  if (engine::GameObject* g = Group(face)) g->SetActive(false);
  // Ends the updates, so the hidden countdown is no longer written to.
  if (face == Face::WaterCooldown) _timeLeft.Dispose();
  if (face == Face::RecoverWithAd && parts_.rewardedAdButton) parts_.rewardedAdButton->Deactivate();
}

void WaterPlantButton::ShowWaterTimeLeft(Korvi::TimeSpan timeLeft) {
  if (parts_.timeLeftText) parts_.timeLeftText->SetText(FormatPlantTime(timeLeft));
  if (parts_.waterImage) {
    const double cooldown = PlantController::GetWaterCooldown().TotalSeconds();
    // Fill is the share of the cooldown already served: all of it left gives 0, a quarter left
    // gives 0.75, none left gives 1.
    parts_.waterImage->SetFillAmount(static_cast<float>(1.0 - timeLeft.TotalSeconds() / cooldown));
  }
}

void WaterPlantButton::SetRecoverTimer() {
  PlantController* c = Controller();
  if (!c) return;
  // Worked out anew from the clock in each frame, so no countdown value is stored that could
  // drift.
  if (parts_.recoveringTimeLeftText)
    parts_.recoveringTimeLeftText->SetText(FormatPlantTime(c->RecoverTime() - Korvi::KorviDateTime::Now()));
  if (parts_.recoveringColoredImage) {
    // Maps the cosine from -1..1 to an alpha of 0..1. One full pulse takes 2 * pi / 1.5, about 4.2
    // units of Time::time().
    const float a = (std::cos(1.5f * engine::Time::time()) + 1) / 2;
    parts_.recoveringColoredImage->SetColor(engine::Color{1, 1, 1, a});
  }
}

}  // namespace zolt
