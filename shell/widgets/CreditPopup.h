#pragma once
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Text.h"
#include "framework/ui/popup/UIPopup.h"

namespace zolt {

// The credits (popup id "credit"): the game's title and the developers' names in
// a new order at every open.
class CreditPopup : public UIPopup {
 public:
  static constexpr const char* kId = "credit";

  engine::ComponentRef<engine::Button> closeButton;
  engine::ComponentRef<engine::Text> titleText;
  engine::ComponentRef<engine::Text> developersText;
  std::string gameTitle;
  std::vector<std::string> developers;

  // Swaps each entry but the last two with a later one; a list of two keeps its order.
  static std::vector<std::string> Shuffle(std::vector<std::string> names, engine::Random& random);

 protected:
  void Start() override;
  void OpenImpl(const UIPropertiesPtr& properties) override;
};

}  // namespace zolt
