#pragma once
#include <optional>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/InputField.h"

namespace zolt {

class GameEnvironment;
class ScoreController;

// Ends the running game at once with the typed score, level and blocks cleared.
class GameOverWithScore : public engine::Component {
 public:
  engine::ComponentRef<engine::InputField> inputField;
  engine::ComponentRef<engine::InputField> levelInputField;
  engine::ComponentRef<engine::InputField> blockClearedInputField;
  ScoreController* scoreController = nullptr;
  GameEnvironment* environment = nullptr;

  // The whole text as a decimal integer (a sign allowed, spaces around ignored).
  static std::optional<int> ParseInt(std::string_view text);
  // False, with an error log and nothing changed, when a text is not an integer
  // or the game's parts are missing.
  bool Over();
};

}  // namespace zolt
