#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "framework/ui/popup/UIPopup.h"

namespace engine {
class Button;
class LocalizedText;
class Text;
}  // namespace engine

namespace zolt {

class AdsManager;
struct AdsPlacement;
class RewardedAdButton;

// The revive offer: the score against the best it is close to, a cheer-up line,
// a rewarded-ad button that accepts and a close button that refuses. Reads
// "current_score", "best" (ReviveHandler::BestType) and "best_score"; answers
// "revive" = "true" or "false".
class RevivePopup : public UIPopup {
 public:
  static constexpr const char* kId = "revive";
  static constexpr const char* kCurrentScore = "current_score";
  static constexpr const char* kBest = "best";
  static constexpr const char* kBestScore = "best_score";
  static constexpr const char* kResult = "revive";

  // The revive's ad placement, passed unchanged to the ads facade.
  static const AdsPlacement& ReviveAdsPlacement();

  // Scene data.
  struct Parts {
    engine::Button* closeButton = nullptr;
    engine::Text* bestText = nullptr;
    engine::LocalizedText* bestLocalizedText = nullptr;
    engine::Text* bestScoreText = nullptr;
    engine::Text* messageText = nullptr;
    engine::LocalizedText* messageLocalizedText = nullptr;
    engine::Text* currentScoreText = nullptr;
    RewardedAdButton* reviveButton = nullptr;
    const AdsPlacement* reviveAdsPlacement = nullptr;
    engine::Color dailyBestColor;
    engine::Color globalBestColor;
    std::vector<std::string> localizedCheerUps;  // text keys, at least three
    std::string localizedBest;
    std::string localizedWeeklyBest;
    std::string localizedDailyBest;
  };
  void SetParts(Parts parts);

  // The app's popup, with its ad button on the given facade (null: the button
  // never offers an ad).
  static engine::Prefab DefaultTemplate(AdsManager* adsManager);

  // Which cheer-up line a score gets against a best: 0 far from it, 2 close.
  static int CheerUpIndex(int currentScore, int bestScore);

  // The ad paid out / the close button: the first answer closes the popup, later
  // ones do nothing.
  void Accept();
  void Refuse();

  const Parts& parts() const { return _parts; }

 protected:
  void Start() override;
  void OpenImpl(const UIPropertiesPtr& properties) override;
  void CloseImpl() override;

 private:
  void Answer(bool revive);

  Parts _parts;
  bool _bound = false;
  bool _handling = false;
};

}  // namespace zolt
