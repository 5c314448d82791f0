/*
 * Builds the skin list once at the start: a button for each catalogue entry that has a skin, wired
 * to equip it, then one layout pass over the container.
 */
#include "shell/debug/DebugSelectSkin.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "skin_model/model/Equipment.h"
#include "skin_model/model/IntegratedSkin.h"
#include "skin_model/model/SkinInfoTable.h"

namespace zolt {

void DebugSelectSkin::Start() {
  engine::Engine* e = engine::Engine::Current();
  if (!e || !skinInfoTable || !equipment || !contents) return;
  for (const SkinInfo& info : skinInfoTable->skinInfos) {
    if (!info.skin) continue;
    engine::GameObject& go = e->Instantiate(skinButtonPrefab, &contents->transform());
    engine::GameObject* holder = go.FindChild(kThumbnailChild);
    engine::Image* thumbnail = (holder ? *holder : go).GetComponent<engine::Image>();
    if (thumbnail) thumbnail->SetSprite(std::const_pointer_cast<engine::Sprite>(info.skin->Thumbnail()));
    engine::Button* button = go.GetComponent<engine::Button>();
    // Without a button the entry still shows its thumbnail but does nothing.
    if (!button) continue;
    Equipment* slots = equipment;
    std::shared_ptr<IntegratedSkin> skin = info.skin;
    // The listener holds the equipment by plain pointer and shares ownership of the skin; the
    // equipment must therefore outlive the buttons, while the catalogue need not.
    button->onClick.AddListener([slots, skin] { slots->EquipItem("skin", skin); });
  }
  if (auto* rect = contents->GetComponent<engine::RectTransform>()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

}  // namespace zolt
