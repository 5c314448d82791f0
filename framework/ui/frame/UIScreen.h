#pragma once
#include "framework/ui/frame/UIFrameComponent.h"

// A full-screen view; the screen layer keeps exactly one current.
class UIScreen : public UIFrameComponent {};
