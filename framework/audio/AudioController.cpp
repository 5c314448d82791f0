/*
 * Connects the stored mute switch and the volume fades to the current engine's mixer. Mute acts on
 * the master volume, while fades act on the two group volumes, so neither overwrites the other.
 */
#include "framework/audio/AudioController.h"

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/tween/Tween.h"

namespace Korvi {

engine::AudioMixer& AudioController::Mixer() { return engine::AudioSystem::Current().mixer(); }

void AudioController::Initialize() {
  _muted = std::make_unique<RecordBoolProperty>("muted", false);
  _mutedSubscription =
      _muted->Subscribe([](bool muted) { Mixer().SetFloat("master_volume", muted ? kMutedDb : kUnmutedDb); });
}

void AudioController::Mute(bool mute) {
  // Before Initialize there is no stored switch: the mixer still changes, but nothing is saved.
  if (_muted) _muted->SetValue(mute);
  Mixer().SetFloat("master_volume", mute ? kMutedDb : kUnmutedDb);
}

void AudioController::ControlBGMVolume(float vol) { FadeParameter("bgm_volume", vol); }

void AudioController::ControlSFXVolume(float vol) { FadeParameter("sfx_volume", vol); }

void AudioController::FadeParameter(const char* parameter, float vol) {
  // Copied into the callbacks, which run long after this call has returned.
  std::string name = parameter;
  engine::Tween::To<float>(
      engine::TweenTarget{this, name},
      [name] {
        // The fade starts from the mixer's present level. Values are decibels, so a vol of 0 is
        // full level, not silence.
        float db = 0;
        Mixer().GetFloat(name, db);
        return db;
      },
      [name](float db) { Mixer().SetFloat(name, db); }, vol, 1.0f)
      .OnComplete([name, vol] { Mixer().SetFloat(name, vol); });
}

}  // namespace Korvi
