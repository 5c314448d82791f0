#pragma once
#include "framework/ui/transition/UIElementBase.h"

namespace KorviCorp::UI {

// Slides its rect in from one side of the group's rect; its object is active
// exactly while the progress is not 0.
class SlideElement : public UIElementBase {
 public:
  enum class From { Up = 0, Down = 1, Left = 2, Right = 3 };
  From from = From::Up;

  engine::Vec2 AnchorCenter() const { return (_anchorMax + _anchorMin) / 2; }
  void SetOffPosition();
  engine::Vec2 OffPosition() const { return _anchoredOffPosition; }
  engine::Vec2 OnPosition() const { return _anchoredPosition; }

 protected:
  void OnStart() override;
  void OnProgressChanged(float progress) override;

 private:
  engine::Vec2 _anchoredPosition, _anchorMax, _anchorMin, _anchoredOffPosition;
};

}  // namespace KorviCorp::UI
