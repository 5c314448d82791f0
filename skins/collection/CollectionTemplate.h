#pragma once
#include "skins/preview/SkinUiServices.h"

class ScreenLayer;
class UIFrame;
namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

namespace zolt {

class Collection;

// Builds the screen "collection" under screens and adds it to the layer: the bonus
// panel, the coin counter, one skin tab with pages for coin skins, skin-currency
// skins and the free ones, and the preview opener.
Collection& BuildCollectionScreen(engine::GameObject& screens, ScreenLayer& layer, UIFrame& frame,
                                  const SkinUiServices& services, engine::Canvas* headerCanvas);

}  // namespace zolt
