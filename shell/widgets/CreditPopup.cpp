/*
 * Fills the credits at each open with the title and freshly shuffled names, one per line, then
 * rebuilds the layout for the new text.
 */
#include "shell/widgets/CreditPopup.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/frame/UIFrame.h"

namespace zolt {

std::vector<std::string> CreditPopup::Shuffle(std::vector<std::string> names, engine::Random& random) {
  // Signed, so that an empty list gives -2 as the loop's bound instead of wrapping round.
  const int count = static_cast<int>(names.size());
  // The draw starts at i + 1, so with three names only i = 0 runs and the first name always leaves
  // its place.
  for (int i = 0; i < count - 2; ++i) std::swap(names[static_cast<size_t>(i)], names[static_cast<size_t>(random.Range(i + 1, count))]);
  return names;
}

void CreditPopup::Start() {
  if (engine::Button* b = closeButton.get()) b->onClick.AddListener([this] {
      if (UIFrame* frame = GetUIFrame()) frame->ClosePopup(this);
      else Close();
    });
}

void CreditPopup::OpenImpl(const UIPropertiesPtr&) {
  if (engine::Text* t = titleText.get()) t->SetText(gameTitle);
  std::string joined;
  for (const auto& name : Shuffle(developers, engine::Random::Global())) {
    if (!joined.empty()) joined += "\n";
    joined += name;
  }
  if (engine::Text* t = developersText.get()) t->SetText(joined);
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Ensure(gameObject()));
}

}  // namespace zolt
