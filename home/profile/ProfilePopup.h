#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/ui/popup/UIPopup.h"

namespace engine {
struct Sprite;
}

namespace zolt {

class DailyChallengeRecord;
class HighScoreManager;
class RankGraph;

// The popup "profile": the player's name to edit or to draw at random, the rank
// gauge, the months of each daily-challenge trophy and the best score.
class ProfilePopup : public UIPopup {
 public:
  static constexpr const char* kId = "profile";

  // A whole number from 0 up to the bound, the bound excluded.
  using Draw = std::function<int(int bound)>;

  struct Parts {
    engine::InputField* nameInputField = nullptr;
    engine::Image* toggleImage = nullptr;
    std::shared_ptr<engine::Sprite> toggleOnSprite, toggleOffSprite;
    engine::Button* randomNicknameButton = nullptr;
    RankGraph* rankGraph = nullptr;
    HighScoreManager* highScoreManager = nullptr;
    DailyChallengeRecord* dailyChallengeRecord = nullptr;
    engine::Text* bestScore = nullptr;
    engine::Text* goldTrophyCount = nullptr;
    engine::Text* silverTrophyCount = nullptr;
    engine::Text* bronzeTrophyCount = nullptr;
    Draw draw;  // empty: the global generator
  };
  explicit ProfilePopup(Parts parts);

  std::string GetRandomName() const;
  std::string RandomAdj() const;
  std::string RandomNoun() const;
  // Puts a random name in the field and saves it at once.
  void SetRandomName();

 protected:
  void OnAwake() override;
  void OnDestroy() override;
  void OpenImpl(const UIPropertiesPtr& properties) override;
  void CloseImpl() override;
  void Update() override;

 private:
  void OnEditingChanged(bool editing);
  void SetMarker(bool editing);

  Parts _p;
  engine::ComponentRef<engine::InputField> _input;
  engine::ComponentRef<engine::Button> _randomButton;
  int _randomListener = 0;
  std::optional<bool> _editing;  // the last value seen; none before the first frame
};

}  // namespace zolt
