/*
 * Plays the clip on each deal the tray announces, from Start on; with no clip player on its object
 * it logs a warning and stays silent.
 */
#include "core/tray/ShapeObjectPanelSoundPlayer.h"

#include "core/tray/ShapeObjectPanel.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/audio/IAudioClipObjectPlayer.h"

namespace zolt {

void ShapeObjectPanelSoundPlayer::Start() {
  player_ = gameObject().GetComponent<Korvi::IAudioClipObjectPlayer>();
  if (!player_) {
    engine::Log::Warning("ShapeObjectPanelSoundPlayer :: no audio clip player on " + gameObject().name());
    return;
  }
  // The callback uses player_ unchecked, so this must come after the null check above.
  dealt_ = _shapeObjectPanel->OnNewShapesLoaded().Subscribe([this](engine::Unit) { player_->PlayOneShot(clipObject); });
}

}  // namespace zolt
