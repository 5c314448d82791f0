#pragma once
#include <string>
#include <vector>

namespace engine {
class ContentNode;
class GameObject;
}  // namespace engine

namespace zolt {

// What the credits show: the game's title and the locale keys of the developers'
// names (content/home/credits.json).
struct CreditContent {
  static constexpr const char* kContentFile = "home/credits.json";
  std::string gameTitle;
  std::vector<std::string> developerKeys;  // at least one

  // Throws naming the file and the field when an entry is missing or empty.
  static CreditContent Load(const engine::ContentNode& node);
};

// Builds the popup "credit" on go: the title, the names in the current locale and a
// close button, which the back key presses too.
void BuildCreditPopup(engine::GameObject& go, const CreditContent& content);

}  // namespace zolt
