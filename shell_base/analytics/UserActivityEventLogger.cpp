/*
 * Builds the "user_activity" event and sends it through the proxy. LogActivity is the entry point:
 * it finds the action's name, refuses the call if no logger has started or the id is not positive,
 * and otherwise adds a readable name for the sub id. Skin names come from a lookup function
 * installed from outside and shared by all callers.
 */
#include "shell_base/analytics/UserActivityEventLogger.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/Log.h"
#include "shell_base/analytics/EventLoggerProxy.h"

namespace zolt {

namespace {

// Empty until SetSkinNameLookup is called, so callers must test it before use.
UserActivityEventLogger::SkinNameLookup& SkinLookup() {
  static UserActivityEventLogger::SkinNameLookup lookup;
  return lookup;
}

struct NamedId {
  UserActivityActionId id;
  const char* name;
};

// An action added to the enum still compiles without a row here, but its number is then logged in
// place of a name. The rows are searched by id, so their order does not matter as long as ids are
// unique.
constexpr NamedId kNames[] = {
    {UserActivityActionId::NONE, "NONE"},
    {UserActivityActionId::PAUSE, "PAUSE"},
    {UserActivityActionId::CONTINUE, "CONTINUE"},
    {UserActivityActionId::HOME, "HOME"},
    {UserActivityActionId::OPEN_BONUS_BOX, "OPEN_BONUS_BOX"},
    {UserActivityActionId::CLOSE_BONUS_BOX, "CLOSE_BONUS_BOX"},
    {UserActivityActionId::OPEN_COLLECTION, "OPEN_COLLECTION"},
    {UserActivityActionId::CLOSE_COLLECTION, "CLOSE_COLLECTION"},
    {UserActivityActionId::COLLECTION_PAGE1, "COLLECTION_PAGE1"},
    {UserActivityActionId::COLLECTION_PAGE2, "COLLECTION_PAGE2"},
    {UserActivityActionId::COLLECTION_PAGE3, "COLLECTION_PAGE3"},
    {UserActivityActionId::CLICK_SKIN, "CLICK_SKIN"},
    {UserActivityActionId::CLICK_PREMIUM, "CLICK_PREMIUM"},
    {UserActivityActionId::CLICK_COMINGSOON, "CLICK_COMINGSOON"},
    {UserActivityActionId::CLICK_PREVIEW, "CLICK_PREVIEW"},
    {UserActivityActionId::OPEN_COLLECTION_HELP, "OPEN_COLLECTION_HELP"},
    {UserActivityActionId::CLOSE_COLLECTION_HELP, "CLOSE_COLLECTION_HELP"},
    {UserActivityActionId::OPEN_THEME_BONUS, "OPEN_THEME_BONUS"},
    {UserActivityActionId::TUTORIAL_COLLECTION, "TUTORIAL_COLLECTION"},
    {UserActivityActionId::OPEN_STATISTICS, "OPEN_STATISTICS"},
    {UserActivityActionId::CLOSE_STATISTICS, "CLOSE_STATISTICS"},
    {UserActivityActionId::OPEN_CHALLENGE, "OPEN_CHALLENGE"},
    {UserActivityActionId::CLOSE_CHALLENGE, "CLOSE_CHALLENGE"},
    {UserActivityActionId::CLICK_DATE, "CLICK_DATE"},
    {UserActivityActionId::PAUSE_CHALLENGE, "PAUSE_CHALLENGE"},
    {UserActivityActionId::CONTINUE_CHALLENGE, "CONTINUE_CHALLENGE"},
    {UserActivityActionId::HOME_CHALLENGE, "HOME_CHALLENGE"},
    {UserActivityActionId::CLICK_RANK, "CLICK_RANK"},
    {UserActivityActionId::COLLECTION_BASIC, "COLLECTION_BASIC"},
    {UserActivityActionId::COLLECTION_SPECIAL, "COLLECTION_SPECIAL"},
    {UserActivityActionId::COLLECTION_PREMIUM, "COLLECTION_PREMIUM"},
    {UserActivityActionId::CLOSE_ADS_POPUP, "CLOSE_ADS_POPUP"},
    {UserActivityActionId::OPEN_PROFILE, "OPEN_PROFILE"},
    {UserActivityActionId::CLOSE_PROFILE, "CLOSE_PROFILE"},
    {UserActivityActionId::CLICK_DICE, "CLICK_DICE"},
    {UserActivityActionId::CLICK_EDIT, "CLICK_EDIT"},
    {UserActivityActionId::OPEN_COIN_POUCH, "OPEN_COIN_POUCH"},
    {UserActivityActionId::CLOSE_COIN_POUCH, "CLOSE_COIN_POUCH"},
    {UserActivityActionId::CLICK_LEADERBOARD, "CLICK_LEADERBOARD"},
    {UserActivityActionId::OPEN_PLANT, "OPEN_PLANT"},
    {UserActivityActionId::CLOSE_PLANT, "CLOSE_PLANT"},
    {UserActivityActionId::CLICK_WATER, "CLICK_WATER"},
    {UserActivityActionId::CLICK_REVIVE, "CLICK_REVIVE"},
    {UserActivityActionId::CLICK_SNAIL, "CLICK_SNAIL"},
};

// The parameter is an unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

// Takes a plain int, so an id without a row still gets a usable text: if 5000 has none, the result
// is "5000".
std::string UserActivityActionName(int id) {
  for (const auto& n : kNames)
    if (static_cast<int>(n.id) == id) return n.name;
  return std::to_string(id);
}

void UserActivityEventLogger::SetSkinNameLookup(SkinNameLookup lookup) { SkinLookup() = std::move(lookup); }

std::string UserActivityEventLogger::GetSubName(int id, int subId) {
  switch (static_cast<UserActivityActionId>(id)) {
    case UserActivityActionId::CLICK_SKIN:
    case UserActivityActionId::CLICK_PREMIUM:
    case UserActivityActionId::CLICK_PREVIEW:
      // Before a lookup is installed, every skin id is reported as "package"; afterwards the
      // lookup's answer is used as it comes, for unknown ids too.
      return SkinLookup() ? SkinLookup()(subId) : "package";
    case UserActivityActionId::CLOSE_COLLECTION_HELP:
      // Sub id 2 gives "page_2".
      return fmt::format("page_{0}", subId);
    case UserActivityActionId::TUTORIAL_COLLECTION:
      switch (subId) {
        case 1:
          return "click_collection";
        case 2:
          return "close_help";
        case 3:
          return "click_skin";
        // Takes in every other step, not just 4: a sub id of 0 or 9 is also reported as
        // "buy_skin".
        default:
          return "buy_skin";
      }
    case UserActivityActionId::OPEN_COIN_POUCH:
    case UserActivityActionId::CLOSE_COIN_POUCH:
      // The sub id is the multiplier in the text, so 4 gives "rewardx4".
      return fmt::format("rewardx{0}", subId);
    default:
      return "0";
  }
}

void UserActivityEventLogger::LogActivity(int id, int subId) {
  // Worked out before the check because the error line needs it too; the log shows it as listed,
  // the event in lower case.
  const std::string name = UserActivityActionName(id);
  // A refused activity is dropped, not queued, so presses made before the first logger starts do
  // not reach analytics later.
  if (!_isInitialized || id <= 0) {
    engine::Log::Error("User activity id {0} caught.", name);
    return;
  }
  // The same four parameters are sent for every action, even where the sub id has no name.
  // CLICK_RANK with sub id 3 sends action_name "click_rank", sub_id 3 and sub_name "0".
  EventLoggerProxy::LogEvent("user_activity", {{"action_id", static_cast<int64_t>(id)},
                                               {"action_name", Lower(name)},
                                               {"sub_id", static_cast<int64_t>(subId)},
                                               {"sub_name", GetSubName(id, subId)}});
}

}  // namespace zolt
