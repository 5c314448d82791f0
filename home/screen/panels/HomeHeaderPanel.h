#pragma once
#include <string>
#include <vector>

#include "engine/reactive/Subscription.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/frame/UIPanel.h"

namespace engine {
class LocalizedText;
class Text;
}  // namespace engine

namespace zolt {

class GameCloseEvent;
class RankManager;
class RankMedal;

// The panel "header": the player's name, the rank medal and a greeting for the
// time of day.
class HomeHeaderPanel : public UIPanel {
 public:
  static constexpr const char* kId = "header";

  struct Greetings {
    std::vector<std::string> any, midnight, morning, afternoon, evening;
    std::string goodName;
  };
  struct Parts {
    RankManager* rankManager = nullptr;
    RankMedal* rankMedal = nullptr;
    engine::Text* nameText = nullptr;
    engine::LocalizedText* welcome = nullptr;
    Greetings greetings;
  };
  explicit HomeHeaderPanel(Parts parts) : _p(std::move(parts)) { SetId(kId); }

  // The greeting keys for a local time of day: the general ones, then the list of
  // that time of day (each ends at its hour exactly: 6:00, 11:00, 17:00).
  static std::vector<std::string> GreetingsAt(const Greetings& g, int hour, int minute, int second = 0);

 protected:
  void OnAwake() override;
  void OnDestroy() override;

 private:
  void ShowGreeting();
  void OnGameClose(const GameCloseEvent& e);

  Parts _p;
  engine::Subscription _nameChanged;
  bool _subscribed = false;
};

}  // namespace zolt
