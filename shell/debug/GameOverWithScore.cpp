/*
 * Reads three typed numbers, checks that the game's parts exist, and only then sets score, blocks
 * and level and forces the game over. The forced end comes last so that it finds the typed values
 * in place.
 */
#include "shell/debug/GameOverWithScore.h"

#include <charconv>

#include "core/environment/GameEnvironment.h"
#include "core/modes/IGamePlayPipeline.h"
#include "core/scoring/InGameLevelController.h"
#include "core/scoring/ScoreController.h"
#include "engine/core/Log.h"

namespace zolt {

namespace {
std::optional<int> Read(const engine::ComponentRef<engine::InputField>& field, const char* what) {
  const engine::InputField* f = field.get();
  // A missing field is treated like unreadable text.
  std::optional<int> v = f ? GameOverWithScore::ParseInt(f->text()) : std::nullopt;
  if (!v) engine::Log::Error(std::string("GameOverWithScore :: the ") + what + " is not an integer");
  return v;
}
}  // namespace

std::optional<int> GameOverWithScore::ParseInt(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  // from_chars accepts a minus but no plus, so one plus is dropped: "+12" gives 12. The look at
  // the next character keeps "+-5" invalid.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Rejects leftovers, as in "12a", and numbers too large for an int.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool GameOverWithScore::Over() {
  const auto score = Read(inputField, "score");
  const auto level = Read(levelInputField, "level");
  const auto blocks = Read(blockClearedInputField, "blocks cleared");
  // Tested after all three reads, so each bad field gets its own log line.
  if (!score || !level || !blocks) return false;
  if (!scoreController || !environment || !environment->Has<InGameLevelController>() ||
      !environment->Has<IGamePlayPipeline>()) {
    engine::Log::Error("GameOverWithScore :: no running game");
    return false;
  }
  scoreController->SetCurrentScore(*score);
  scoreController->SetBlockCleared(*blocks);
  environment->Get<InGameLevelController>().ForceSetLevel(*level);
  environment->Get<IGamePlayPipeline>().ForceGameOver();
  return true;
}

}  // namespace zolt
