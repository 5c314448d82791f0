#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

// Lays its rect out at once whenever it is enabled.
class ForceRebuildOnEnabled : public engine::Component {
 protected:
  void OnEnable() override { engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Ensure(gameObject())); }
};
