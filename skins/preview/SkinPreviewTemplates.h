#pragma once
#include "engine/scene/GameObject.h"
#include "skins/preview/SkinUiServices.h"

namespace zolt {

// The popup "skin_preview" with its stage and unlock panel, over the app's records.
engine::Prefab SkinPreviewPopupTemplate(SkinUiServices services);
// The popup "theme_purchased".
engine::Prefab ThemePurchasedPopupTemplate();

}  // namespace zolt
