#pragma once
#include <string>

#include "engine/scene/GameObject.h"
#include "framework/audio/AudioClipObject.h"
#include "features/effects/WowEffect.h"

namespace Korvi {
class IAudioClipObjectPlayer;
}

namespace zolt {

// The looks of the score and board effects, drawn by hand in code: texts, glows
// and particle bursts on the effect canvas.
namespace EffectTemplates {

engine::Prefab ScorePopup();
engine::Prefab Combo();
// Texts are keys of the locale tables.
engine::Prefab Wow(const std::string& textKey, WowEffect::Type type);
// One letter image per character, made in the locale of the moment.
engine::Prefab Banner(const std::string& textKey, Korvi::AudioClipObject sound, Korvi::IAudioClipObjectPlayer* player);
// A burst of the removed block's colour, in world space.
engine::Prefab BlockRemovalParticle();

}  // namespace EffectTemplates

}  // namespace zolt
