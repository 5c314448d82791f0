/*
 * Lets the player edit or draw a name and shows their records. The name lives in PlayerInfo; the
 * input field is a copy, refilled at wake-up and on each opening. Update watches the field's
 * focus, and losing it is what saves typed text, while a random name is saved at once. The records
 * are read when the popup opens, and widgets or sources that are null are skipped.
 */
#include "home/profile/ProfilePopup.h"

#include <array>
#include <string_view>
#include <tuple>

#include "core/records/HighScoreManager.h"
#include "core/records/PlayerInfo.h"
#include "engine/core/Random.h"
#include "home/dailychallenge/DailyChallengeRecord.h"
#include "home/rank/RankGraph.h"
#include "shell_base/analytics/UserActivityEventLogger.h"

namespace zolt {

namespace {
constexpr std::array<std::string_view, 21> kAdjectives = {
    "Best",  "Busy",  "Cold",  "Curvy", "Furry", "Giant",  "Green",  "Hot",   "Hungry", "Large", "Lovely",
    "Mighty", "Pink", "Small", "Soft",  "Sweet", "Touch", "Unique", "Watery", "Windy",  "Wild"};
constexpr std::array<std::string_view, 27> kNouns = {
    "Ant",  "Baby", "Ball", "Berry", "Bird",  "Cactus", "Cake",   "Car",   "Cat",    "Dog",    "Egg",  "Fish",   "Ghost", "Jewel",
    "Legs", "Lemon", "Lily", "Mango", "Melon", "Orange", "Papaya", "Pen",  "Potato", "Rose",   "Ship", "Snake", "Soup"};

// Returns one word from the list, drawn with the caller's generator if there is one and with the
// global one otherwise.
template <size_t N>
std::string Pick(const std::array<std::string_view, N>& words, const ProfilePopup::Draw& draw) {
  int i = draw ? draw(static_cast<int>(N)) : engine::Random::Global().Range(0, static_cast<int>(N));
  // A supplied generator may break its bound: for the 21 adjectives, 21 or -1 would read outside
  // the array, so both become 0, "Best".
  if (i < 0 || i >= static_cast<int>(N)) i = 0;
  return std::string(words[static_cast<size_t>(i)]);
}
}  // namespace

ProfilePopup::ProfilePopup(Parts parts) : _p(std::move(parts)) { SetId(kId); }

std::string ProfilePopup::RandomAdj() const { return Pick(kAdjectives, _p.draw); }
std::string ProfilePopup::RandomNoun() const { return Pick(kNouns, _p.draw); }
std::string ProfilePopup::GetRandomName() const { return RandomAdj() + " " + RandomNoun(); }

void ProfilePopup::SetRandomName() {
  const std::string name = GetRandomName();
  // The field is filled silently because the save is made directly on the next line.
  if (engine::InputField* input = _input.get()) input->SetTextWithoutNotify(name);
  PlayerInfo::Instance().ChangeName(name);
}

void ProfilePopup::OnAwake() {
  _input = _p.nameInputField;
  _randomButton = _p.randomNicknameButton;
  if (engine::InputField* input = _input.get()) input->SetTextWithoutNotify(PlayerInfo::Instance().Name());
  // The id is kept so that OnDestroy can take off this one listener, which captures this, and
  // leave others on the button alone.
  if (engine::Button* b = _randomButton.get()) _randomListener = b->onClick.AddListener([this] { SetRandomName(); });
  SetMarker(false);
}

void ProfilePopup::OnDestroy() {
  if (engine::Button* b = _randomButton.get()) b->onClick.RemoveListener(_randomListener);
  UIPopup::OnDestroy();
}

void ProfilePopup::Update() {
  UIPopup::Update();
  engine::InputField* input = _input.get();
  if (!input) return;
  const bool editing = input->isFocused();
  // The first value seen is where watching starts, not a change.
  if (_editing && *_editing != editing) OnEditingChanged(editing);
  // Stored after the comparison; stored before it, no change would ever be seen.
  _editing = editing;
}

void ProfilePopup::OnEditingChanged(bool editing) {
  // Gaining focus just changes the marker; the name is settled when focus is lost.
  if (!editing) {
    engine::InputField* input = _input.get();
    PlayerInfo& player = PlayerInfo::Instance();
    if (input && input->text().empty())
      input->SetTextWithoutNotify(player.Name());  // an emptied name keeps the old one
    else if (input)
      player.ChangeName(input->text());
  }
  SetMarker(editing);
}

void ProfilePopup::SetMarker(bool editing) {
  engine::Image* marker = _p.toggleImage;
  if (!marker) return;
  marker->SetSprite(editing ? _p.toggleOnSprite : _p.toggleOffSprite);
  // While the name is not being edited, the marker lets pointer hits through to whatever lies
  // beneath it.
  marker->SetRaycastTarget(editing);
}

void ProfilePopup::OpenImpl(const UIPropertiesPtr& /*properties*/) {
  // The name may have changed since OnAwake, so the field is read afresh.
  if (engine::InputField* input = _input.get()) input->SetTextWithoutNotify(PlayerInfo::Instance().Name());
  if (_p.rankGraph) _p.rankGraph->FetchRank();
  if (_p.dailyChallengeRecord) {
    const auto [gold, silver, bronze] = _p.dailyChallengeRecord->GetTrophyCount();
    if (_p.goldTrophyCount) _p.goldTrophyCount->SetText(std::to_string(gold));
    if (_p.silverTrophyCount) _p.silverTrophyCount->SetText(std::to_string(silver));
    if (_p.bronzeTrophyCount) _p.bronzeTrophyCount->SetText(std::to_string(bronze));
  }
  if (_p.highScoreManager && _p.bestScore) _p.bestScore->SetText(std::to_string(_p.highScoreManager->GlobalHighScore().Value()));
  UserActivityEventLogger::LogActivity(UserActivityActionId::OPEN_PROFILE, 0);
}

void ProfilePopup::CloseImpl() { UserActivityEventLogger::LogActivity(UserActivityActionId::CLOSE_PROFILE, 0); }

}  // namespace zolt
