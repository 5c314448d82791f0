#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/frame/UIFrame.h"

// Debugging aid for test scenes: a button calls ShowScreen.
class UIFrameTester : public engine::Component {
 public:
  engine::ComponentRef<UIFrame> _uiFrame;
  std::string _targetId;

  void ShowScreen();
};
