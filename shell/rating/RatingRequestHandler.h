#pragma once
#include <string>

#include "core/events/EconomyEvents.h"
#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/transition/UIElementGroup.h"

namespace zolt {

// The rating popup: sure (opens the store page), next time, and close.
class RatingRequestHandler : public engine::Component {
 public:
  static constexpr int kSortingOrder = 30500;

  // The app's popup: a dim, a panel with the question and the three buttons.
  static engine::Prefab DefaultTemplate();

  void SetParts(KorviCorp::UI::UIElementGroup* group, engine::Button* sure, engine::Button* nextTime, engine::Button* close);

  // Shows the popup and gives the player's answer.
  engine::Task<RatingPopupEvent::Result> Request(std::string url);

  engine::Button* sureButton() const { return sureButton_.get(); }
  engine::Button* nextTimeButton() const { return nextTimeButton_.get(); }
  engine::Button* closeButton() const { return closeButton_.get(); }

 private:
  engine::Task<> SureClicked(std::string url);
  void Close();

  engine::ComponentRef<KorviCorp::UI::UIElementGroup> uiElementGroup_;
  engine::ComponentRef<engine::Button> sureButton_;
  engine::ComponentRef<engine::Button> nextTimeButton_;
  engine::ComponentRef<engine::Button> closeButton_;
  engine::CompletionSource<> closeTask_;
  RatingPopupEvent::Result result_ = RatingPopupEvent::Result::exit;
};

}  // namespace zolt
