#pragma once
#include "engine/scene/GameObject.h"

// The run's fly-to controllers (UITransportController, TransportableImageController,
// CurrencyTransportController) on one canvas over every screen and popup of the
// home and the game, so that a reward flies to its counter wherever it is won.
// Each controller keeps a single instance, so a scene built later finds these and
// makes none of its own.
class FlyToLayer {
 public:
  // Above the game's popups (20000), under the loading screen (30000).
  static constexpr int kSortingOrder = 25000;

  // Builds the canvas and the controllers on `root`, an object that lives for the run.
  static void Build(engine::GameObject& root);
  // The flying icon: an image that never takes a touch meant for what it passes over.
  static engine::Prefab IconPrefab();
};
