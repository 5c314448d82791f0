#pragma once
#include <optional>

#include "core/events/GameMode.h"
#include "engine/async/Task.h"

namespace engine {
class Engine;
}

namespace zolt {

struct GameTemplate;
struct NormalGameServices;

// The app's road into a game until the home side exists: boots the records, sets
// up the game opener and opens the chosen template (Normal 0 unless told
// otherwise), continuing its saved game if any.
class NormalGameApp {
 public:
  static constexpr int kTemplateIndex = 0;

  // Registers the play scenes of the three modes.
  static void Register(engine::Engine& engine);
  // Boots the records and sets up the game opener for the running engine; bad
  // content throws (file and field).
  static NormalGameServices& Prepare();
  // The template of that mode and index; without an index, the mode's first
  // template (Normal's is 0). Null when there is none.
  static const GameTemplate* FindTemplate(const NormalGameServices& services, GameMode mode,
                                          std::optional<int> templateIndex);
  // Opens the game as the game controller would (HOME, open, INGAME); false (back
  // at HOME, with the error logged) when it could not be opened.
  static engine::Task<bool> Start(bool isNew = false);
  // The template of that mode and index; without an index, the mode's first
  // template (Normal's is 0).
  static engine::Task<bool> Start(GameMode mode, std::optional<int> templateIndex, bool isNew = false);
};

}  // namespace zolt
