#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/DrawList.h"

namespace engine {
class ContentNode;
}

namespace zolt::style {

// The names of the icons content/ui/icons.json lists.
namespace icon {
constexpr const char* kCoin = "coin";
constexpr const char* kSkinCoin = "s_coin";
constexpr const char* kPouch = "pouch";
constexpr const char* kStats = "stats";
constexpr const char* kOptions = "options";
constexpr const char* kRanking = "ranking";
constexpr const char* kHome = "home";
constexpr const char* kCollection = "collection";
constexpr const char* kSoundOn = "sound_on";
constexpr const char* kSoundOff = "sound_off";
constexpr const char* kVibrationOn = "vibration_on";
constexpr const char* kVibrationOff = "vibration_off";
constexpr const char* kClose = "close";
constexpr const char* kCheck = "check";
constexpr const char* kHelp = "help";
constexpr const char* kBack = "back";
constexpr const char* kPlay = "play";
constexpr const char* kLock = "lock";
constexpr const char* kStar = "star";
constexpr const char* kTrophy = "trophy";
constexpr const char* kHand = "hand";
constexpr const char* kCalendar = "calendar";
}  // namespace icon

// The UI's icons, loaded once at boot from a list of names and PNG files. Most are
// white shapes to be tinted with a palette colour; coins, the pouch and the hand
// carry their own colours.
class Icons {
 public:
  static constexpr const char* kContentFile = "ui/icons.json";

  // Reads the list: {"icons": [{"name": "options", "image": "ui/icons/options.png"}]}.
  // A missing or unreadable picture, a duplicate or empty name fails with the file
  // and the entry (engine::ContentError).
  static void Load(const std::string& file = kContentFile);
  static void FromContent(const engine::ContentNode& root);
  static void Clear();

  // The icon of that name. Read before any load (a screen built without the app's
  // start), the shipped list loads first; for a name not listed, a plain disc.
  static std::shared_ptr<engine::Sprite> Get(std::string_view name);
  static bool Has(std::string_view name);
};

}  // namespace zolt::style
