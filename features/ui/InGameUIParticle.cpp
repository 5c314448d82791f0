/*
 * Answers the game's notices with particle bursts and the confetti sound. The subscriptions are
 * made and dropped only in Listen, which the lifecycle methods and the destructor call; listening_
 * keeps the two sides paired. A part that was not given is skipped.
 */
#include "features/ui/InGameUIParticle.h"

#include "core/events/EventBroadcaster.h"
#include "core/events/ScoreEvents.h"
#include "core/result/NormalGameOverUI.h"
#include "engine/anim/ParticleSystem.h"
#include "features/tutorial/InGameTutorialHandler.h"
#include "framework/audio/IAudioClipObjectPlayer.h"

namespace zolt {

InGameUIParticle::~InGameUIParticle() { Listen(false); }

void InGameUIParticle::Start() {
  started_ = true;
  Listen(true);
}

void InGameUIParticle::OnEnable() {
  // An enable before Start does nothing; Start makes the first subscription, and later enables
  // renew it.
  if (started_) Listen(true);
}

void InGameUIParticle::OnDisable() { Listen(false); }

void InGameUIParticle::Listen(bool on) {
  // Repeated calls change nothing, so a disable followed by the destructor unsubscribes once.
  if (on == listening_) return;
  listening_ = on;
  if (on) {
    EventBroadcaster::Subscribe(this, &InGameUIParticle::OnLevelUpEffectStart);
    tutorialComplete_ = InGameTutorialHandler::TutorialComplete().Subscribe([this] { OnTutorialComplete(); });
    scoreShown_ = GameOverUI::ScoreShown().Subscribe([this](GameOverState s) { OnScoreShown(s); });
    missionComplete_ = NormalGameOverUI::MissionComplete().Subscribe([this] { OnMissionComplete(); });
  } else {
    EventBroadcaster::Unsubscribe(this, &InGameUIParticle::OnLevelUpEffectStart);
    tutorialComplete_.Dispose();
    scoreShown_.Dispose();
    missionComplete_.Dispose();
  }
}

void InGameUIParticle::Confetti() {
  if (p_.globalAudioPlayer && p_.confettiAudio) p_.globalAudioPlayer->PlayOneShot(*p_.confettiAudio);
}

void InGameUIParticle::OnScoreShown(GameOverState state) {
  // A NORMAL or FAILED result gets no celebration. The listening_ test drops a notice that still
  // arrives after listening has stopped.
  if (!listening_ || state == GameOverState::NORMAL || state == GameOverState::FAILED) return;
  if (p_.gameOverParticle) p_.gameOverParticle->Play();
  Confetti();
}

void InGameUIParticle::OnMissionComplete() {
  if (!listening_) return;
  if (p_.missionCompleteParticle) p_.missionCompleteParticle->Play();
  Confetti();
}

void InGameUIParticle::OnTutorialComplete() {
  if (listening_ && p_.levelUpParticle) p_.levelUpParticle->Play();
}

void InGameUIParticle::OnLevelUpEffectStart(const LevelUpEffectStart&) {
  if (p_.levelUpParticle) p_.levelUpParticle->Play();
}

}  // namespace zolt
