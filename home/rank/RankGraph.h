/*
 * Declares a gauge component that does nothing by itself: its widgets change when FetchRank is
 * called.
 */
#pragma once
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace zolt {

class RankManager;

// The rank number, the blocks toward the next rank and the gauge.
class RankGraph : public engine::Component {
 public:
  RankGraph(RankManager* rankManager, engine::Text* rankText, engine::Text* leftText, engine::Image* filled)
      : _rankManager(rankManager), _rankText(rankText), _leftText(leftText), _rankGraphFilled(filled) {}

  void FetchRank();

 protected:
  // The tween's callbacks point at the gauge image, so it must not run on after this component.
  void OnDestroy() override { _tween.Kill(); }

 private:
  // Not owned; may be null, in which case FetchRank leaves the widgets untouched.
  RankManager* _rankManager;
  engine::ComponentRef<engine::Text> _rankText, _leftText;
  engine::ComponentRef<engine::Image> _rankGraphFilled;
  engine::TweenHandle _tween;
};

}  // namespace zolt
