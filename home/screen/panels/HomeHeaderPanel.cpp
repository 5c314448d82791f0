/*
 * Fills the header when it wakes, then keeps it current from two sources: a name change rewrites
 * the name and may swap the greeting, and a closing game draws a new greeting and rereads the
 * rank. Each part is optional and is skipped when null.
 */
#include "home/screen/panels/HomeHeaderPanel.h"

#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/records/PlayerInfo.h"
#include "core/records/RankManager.h"
#include "engine/core/Random.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/Text.h"
#include "framework/time/KorviDateTime.h"
#include "home/rank/RankMedal.h"

namespace zolt {

// Compares whole seconds with inclusive upper bounds: 6:00:00 is 21600 and still takes the
// midnight list, 6:00:01 takes the morning one. General keys stay in front, and a key listed twice
// is twice as likely to be drawn.
std::vector<std::string> HomeHeaderPanel::GreetingsAt(const Greetings& g, int hour, int minute, int second) {
  std::vector<std::string> keys = g.any;
  const int t = (hour * 60 + minute) * 60 + second;
  const std::vector<std::string>& part = t <= 6 * 3600    ? g.midnight
                                         : t <= 11 * 3600 ? g.morning
                                         : t <= 17 * 3600 ? g.afternoon
                                                          : g.evening;
  keys.insert(keys.end(), part.begin(), part.end());
  return keys;
}

void HomeHeaderPanel::OnAwake() {
  PlayerInfo& player = PlayerInfo::Instance();
  if (_p.nameText) _p.nameText->SetText(player.Name());
  ShowGreeting();
  if (_p.rankMedal && _p.rankManager) _p.rankMedal->SetRankText(_p.rankManager->Rank());
  // The special greeting stays until the next game closes; an empty key leaves the present one.
  _nameChanged = player.OnNameChanged.Subscribe([this](const std::string& name) {
    if (_p.nameText) _p.nameText->SetText(name);
    if (_p.welcome && !_p.greetings.goodName.empty()) {
      _p.welcome->Set(_p.greetings.goodName);
      _p.welcome->Refresh();
    }
  });
  EventBroadcaster::Subscribe<GameCloseEvent>(this, &HomeHeaderPanel::OnGameClose);
  _subscribed = true;
}

void HomeHeaderPanel::OnDestroy() {
  _nameChanged.Dispose();
  // The flag limits this to a panel whose OnAwake got as far as subscribing.
  if (_subscribed) EventBroadcaster::Unsubscribe<GameCloseEvent>(this, &HomeHeaderPanel::OnGameClose);
}

void HomeHeaderPanel::OnGameClose(const GameCloseEvent& /*e*/) {
  ShowGreeting();
  // Any mode's game may have moved the rank; the Normal rank-up popup then starts
  // the medal from the rank before the game again.
  if (_p.rankMedal && _p.rankManager) _p.rankMedal->SetRankText(_p.rankManager->Rank());
}

void HomeHeaderPanel::ShowGreeting() {
  if (!_p.welcome) return;
  const Korvi::DateTime now = Korvi::KorviDateTime::Now();
  const std::vector<std::string> keys = GreetingsAt(_p.greetings, now.Hour(), now.Minute(), now.Second());
  // With no keys the text stays as it was, and Range is not asked for an empty span.
  if (keys.empty()) return;
  // The upper bound is excluded: three keys give 0, 1 or 2.
  const int pick = engine::Random::Global().Range(0, static_cast<int>(keys.size()));
  _p.welcome->Set(keys[static_cast<size_t>(pick)]);
  _p.welcome->Refresh();
}

}  // namespace zolt
