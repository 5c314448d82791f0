#pragma once
#include "framework/ui/frame/UIFrameComponent.h"

// A side view (header, footer); any number may show at once.
class UIPanel : public UIFrameComponent {};
