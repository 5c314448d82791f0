#pragma once
#include "framework/ui/frame/UIFrameComponent.h"
#include "framework/ui/style/Style.h"

// A dialog shown by id on the popup layer's stack, over its own dimming blocker.
// It writes its answer into Result before it closes; Result is one bag for the
// popup's whole life and keeps keys of earlier shows until they are written again.
class UIPopup : public UIFrameComponent {
 public:
  bool closeByBlocker = false;
  float blockerAlpha = zolt::style::color::kBackdropAlpha;

  const UIPropertiesPtr& Result() const { return _result; }
  // Closes this popup through the layer, only when it is the top one.
  void CloseSelf();

 private:
  UIPropertiesPtr _result = UIProperties::Get();
};
