#include "home/screen/widgets/MessagePopup.h"

#include <any>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace zolt {

namespace {
// A key that is missing or not a text leaves the label empty rather than showing
// the previous message.
void Show(engine::LocalizedText* label, const UIPropertiesPtr& properties, const char* key) {
  if (!label) return;
  const std::any value = properties ? properties->Get(key) : std::any();
  if (const auto* text = std::any_cast<std::string>(&value); text && !text->empty()) {
    label->Set(*text);
    label->Refresh();
  } else {
    label->Clear();
  }
}
}  // namespace

void MessagePopup::OpenImpl(const UIPropertiesPtr& properties) {
  Show(_titleString.get(), properties, "title");
  Show(_messageString.get(), properties, "message");
  if (auto* rect = GetComponent<engine::RectTransform>()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

}  // namespace zolt
