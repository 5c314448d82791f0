#pragma once
#include <memory>

#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"
#include "framework/audio/AudioClipObject.h"

namespace engine {
class Transform;
}

namespace zolt {

class BackgroundAdapter;

// The script on a skin's background object: its music, two anchors that follow the
// board while linked to a game scene, and its reaction to the trophy animation.
class SkinBackground : public engine::Component {
 public:
  SkinBackground(std::shared_ptr<const Korvi::AudioClipObject> bgmClipObject, engine::Transform* pointBoardTop,
                 engine::Transform* pointBoardBottom)
      : _bgmClipObject(std::move(bgmClipObject)), _pointBoardTop(pointBoardTop), _pointBoardBottom(pointBoardBottom) {}

  // Null for a background without music.
  const std::shared_ptr<const Korvi::AudioClipObject>& BGMClipObject() const { return _bgmClipObject; }

  // Follows the adapter's anchors each frame and raises OnTrophyAnimation on each of
  // its trophy animations, until unlinked.
  void LinkAdapter(BackgroundAdapter& adapter);
  void UnlinkAdapter();
  BackgroundAdapter* Adapter() const { return _adapter.get(); }

  // The background's own reactions, set with the background object.
  engine::Event<> _onTrophyAnimation;

 protected:
  void Update() override;

 private:
  void FollowAnchors();

  std::shared_ptr<const Korvi::AudioClipObject> _bgmClipObject;
  engine::Transform* _pointBoardTop;
  engine::Transform* _pointBoardBottom;
  // Reads as null once the adapter is gone with its scene.
  engine::ComponentRef<BackgroundAdapter> _adapter;
  engine::Subscription _trophyForward;
};

}  // namespace zolt
