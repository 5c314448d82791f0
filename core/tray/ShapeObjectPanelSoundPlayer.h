#pragma once
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "framework/audio/AudioClipObject.h"

namespace Korvi {
class IAudioClipObjectPlayer;
}

namespace zolt {

class ShapeObjectPanel;

// Plays the deal sound through the clip player on its own object.
class ShapeObjectPanelSoundPlayer : public engine::Component {
 public:
  ShapeObjectPanelSoundPlayer(ShapeObjectPanel& panel, Korvi::AudioClipObject clip)
      : _shapeObjectPanel(&panel), clipObject(std::move(clip)) {}

 protected:
  void Start() override;

 private:
  ShapeObjectPanel* _shapeObjectPanel;
  Korvi::AudioClipObject clipObject;
  Korvi::IAudioClipObjectPlayer* player_ = nullptr;
  engine::Subscription dealt_;
};

}  // namespace zolt
