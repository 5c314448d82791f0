#pragma once
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/ui/transition/UIElementGroup.h"
#include "home/screen/HomeScreen.h"
#include "home/screen/widgets/HomeBoard.h"

namespace zolt {

// What the home screen lends its widgets.
struct HomeWidgetParts {
  KorviCorp::UI::UIElementGroup* homeGroup = nullptr;           // the home screen's on/off group
  const engine::ReactiveProperty<int>* globalHighScore = nullptr;  // the high-score record's best
};

struct HomeWidgetSet {
  engine::Text* bestScore = nullptr;
  HomeBoard* board = nullptr;
};

// Adds the home screen's widgets under `content` (a rect in the home canvas): the
// best score at the top and the board picture, which turns over when the board
// asks for a flip.
HomeWidgetSet BuildHomeWidgets(engine::GameObject& content, const HomeWidgetParts& parts);

// The builder the app hands the home screen: the widgets go under its widget root,
// with an on/off group there that follows the opening and closing of the "home"
// screen. `globalHighScore` may be null (no best shown) and must outlive the scene.
HomeScreen::WidgetBuilder HomeWidgetsBuilder(const engine::ReactiveProperty<int>* globalHighScore);

}  // namespace zolt
