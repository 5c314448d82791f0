/*
 * Drives the plant's button on the home screen from the plant's state and the time left to water.
 * Start picks the opening look once the manager is initialised, then every tick of the water timer
 * goes through FetchTimeLeft, which works out the state and calls TransitState only when it
 * differs. PlayUnlockSequence leads from the locked look to the unlocked one.
 */
#include "home/plant/DailyPlantButton.h"

#include "core/records/InGameConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/text/LocalizedText.h"
#include "engine/tween/Tween.h"
#include "framework/dirtymark/DirtyMarkManager.h"
#include "framework/time/KorviDateTime.h"
#include "home/plant/DailyPlantManager.h"
#include "home/plant/PlantTimeText.h"

namespace zolt {

void DailyPlantButton::UseMaterial(const std::shared_ptr<engine::Material>& m) {
  for (engine::Image* i : parts_.images) i->SetSharedMaterial(m);
}

void DailyPlantButton::Start() {
  // The wither value lives in the material, which may be shared, so it is put back to a fresh look
  // before the first state is known.
  if (parts_.plantImageMaterial) parts_.plantImageMaterial->SetFloat("Wither", 0);
  _initialized = _dailyPlantManager.OnInitialized([this] {
    PlantController* c = _dailyPlantManager.GetPlantController();
    if (parts_.lockInfo) parts_.lockInfo->SetActive(false);
    if (parts_.highlight) parts_.highlight->SetActive(false);
    if (c && c->HavePlant()) {
      UseMaterial(parts_.plantImageMaterial);
      // FetchTimeLeft never yields NewPlant, so starting from it guarantees a difference and the
      // first TransitState call sets up texts, highlight and mark.
      _currentState = State::NewPlant;
      FetchTimeLeft(c->TimeLeftToNextWater());
    } else if (_inGameConfig && _inGameConfig->DailyPlantUnlocked()) {
      _currentState = State::NewPlant;
      UseMaterial(parts_.plantImageMaterial);
      // Unlocked but without a plant: the mark is set directly, as FetchTimeLeft returns early
      // until there is a plant.
      Korvi::DirtyMarkManager::MarkDirty(kMarkId);
    } else {
      _currentState = State::Disabled;
      if (parts_.button) parts_.button->SetInteractable(false);
      if (parts_.desatMaterial) parts_.desatMaterial->SetFloat("Saturation", 0);
      UseMaterial(parts_.desatMaterial);
      if (parts_.lockInfo) parts_.lockInfo->SetActive(true);
      if (parts_.waterTimerText) parts_.waterTimerText->gameObject().SetActive(false);
      if (parts_.callToAction) parts_.callToAction->gameObject().SetActive(false);
    }
    // Subscribed in the locked case too, so a plant obtained later is picked up without running
    // Start again.
    if (c) _timeLeft = c->OnWaterTimeLeftChanged.Subscribe([this](Korvi::TimeSpan t) { FetchTimeLeft(t); });
  });
}

void DailyPlantButton::FetchTimeLeft(Korvi::TimeSpan timeLeft) {
  PlantController* c = _dailyPlantManager.GetPlantController();
  if (!c || !c->HavePlant()) return;
  const Plant& plant = *c->CurrentPlant();
  State next;
  // The order matters: dry and recovering win over the countdown, so timeLeft only decides for a
  // plant in neither state. Exactly zero ticks already counts as Water.
  if (plant.IsState(PlantState::Dry)) {
    next = State::Dry;
  } else if (plant.IsState(PlantState::Recovering)) {
    next = State::Recovering;
    if (parts_.waterTimerText) parts_.waterTimerText->SetText(FormatPlantTime(c->RecoverTime() - Korvi::KorviDateTime::Now()));
  } else if (timeLeft.Ticks() > 0) {
    next = State::WaitingWater;
    if (parts_.waterTimerText) parts_.waterTimerText->SetText(FormatPlantTime(timeLeft));
  } else {
    next = State::Water;
  }
  // The countdown text above is refreshed on each call, but the visuals and the mark change only
  // with the state.
  if (next != _currentState) TransitState(next);
}

void DailyPlantButton::TransitState(State state) {
  _currentState = state;
  auto* localized = parts_.callToAction ? parts_.callToAction->gameObject().GetComponent<engine::LocalizedText>() : nullptr;
  if (state == State::Water && localized) localized->Set(kWaterKey);
  if (state == State::Dry && localized) localized->Set(kCheckKey);
  if (parts_.plantImageMaterial) parts_.plantImageMaterial->SetFloat("Wither", state == State::Dry ? 1.2f : 0.0f);
  // Water and Dry are the states that ask for a tap: they show the call to action, highlight and
  // mark. The others show the timer and clear the mark.
  const bool act = state == State::Water || state == State::Dry;
  if (parts_.waterTimerText) parts_.waterTimerText->gameObject().SetActive(!act);
  if (parts_.callToAction) parts_.callToAction->gameObject().SetActive(act);
  if (parts_.highlight) parts_.highlight->SetActive(act);
  if (act)
    Korvi::DirtyMarkManager::MarkDirty(kMarkId);
  else
    Korvi::DirtyMarkManager::Clean(kMarkId);
}

void DailyPlantButton::PlayUnlockSequence() {
  _currentState = State::NewPlant;
  Korvi::DirtyMarkManager::MarkDirty(kMarkId);
  if (parts_.button) parts_.button->SetInteractable(true);
  // The tween's lambdas hold their own shared pointer, so the material stays alive for as long as
  // they do.
  std::shared_ptr<engine::Material> desat = parts_.desatMaterial;
  auto seq = engine::Tween::Sequence();
  if (desat)
    seq.Append(engine::Tween::To([desat] { return desat->GetFloat("Saturation"); },
                                 [desat](float s) { desat->SetFloat("Saturation", s); }, 1.0f, 0.5f));
  // The images are still drawn with the desaturated material while its saturation rises to 1 over
  // half a second. Swapping materials or hiding the lock before that would hide the fade.
  seq.AppendCallback([this] {
    UseMaterial(parts_.plantImageMaterial);
    if (parts_.lockInfo) parts_.lockInfo->SetActive(false);
  });
  // The callback uses this, so the sequence is bound to the component's lifetime.
  seq.SetLink(*this);
}

}  // namespace zolt
