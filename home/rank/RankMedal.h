#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Button.h"
#include "framework/ui/frame/UIFrame.h"

class UIFrame;
namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace zolt {

// The rank medal of the home header; a press opens the profile. The rank-up popup
// borrows it for its sequence and gives it back.
class RankMedal : public engine::Component {
 public:
  static constexpr const char* kProfilePopupId = "profile";

  RankMedal(UIFrame* uiFrame, engine::Image* medalImage, engine::Text* rankText, engine::Button* button)
      : _uiFrame(uiFrame), _medalImage(medalImage), _rankText(rankText), _button(button) {}

  void SetRankText(int rank);
  engine::TweenHandle SetRankTextWithPunch(int rank);
  void OverrideParent(engine::RectTransform& newParent);
  void ReturnToOriginal();
  bool IsLent() const { return _lent; }
  engine::Text* RankText() const { return _rankText.get(); }

 protected:
  void Awake() override;
  void OnDestroy() override { _tween.Kill(); }

 private:
  engine::ComponentRef<UIFrame> _uiFrame;
  engine::ComponentRef<engine::Image> _medalImage;
  engine::ComponentRef<engine::Text> _rankText;
  engine::ComponentRef<engine::Button> _button;
  engine::TweenHandle _tween;
  // Where the medal sits in the header.
  engine::GameObject* _parent = nullptr;
  engine::Vec2 _size{}, _anchorMin{}, _anchorMax{}, _anchoredPosition{}, _pivot{};
  bool _lent = false;
};

}  // namespace zolt
