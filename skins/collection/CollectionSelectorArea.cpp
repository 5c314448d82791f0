#include "skins/collection/CollectionSelectorArea.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace zolt {

void CollectionSelectorArea::LateUpdate() {
  auto* bonus = _skinBonusArea ? _skinBonusArea->GetComponent<engine::RectTransform>() : nullptr;
  auto* own = GetComponent<engine::RectTransform>();
  if (!bonus || !own) return;
  // The bonus panel hangs from its top edge; this area is centred on its own rect.
  const float top = bonus->anchoredPosition().y - bonus->sizeDelta().y - 20;
  own->SetAnchoredPosition({own->anchoredPosition().x, top - _height / 2});
}

}  // namespace zolt
