#pragma once
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/text/TextFormat.h"

namespace engine {

class Text;

// Binds the Text on the same object to a localized text: a key and its positional
// arguments. The label is written at once and again whenever the locale changes.
class LocalizedText : public Component {
 public:
  void Set(std::string key) { Set(std::move(key), std::vector<TextArg>{}); }
  void Set(std::string key, std::vector<TextArg> args);
  template <typename A0, typename... A>
    requires(!std::is_same_v<std::decay_t<A0>, std::vector<TextArg>>)
  void Set(std::string key, A0&& first, A&&... rest) {
    Set(std::move(key), MakeTextArgs(std::forward<A0>(first), std::forward<A>(rest)...));
  }
  // New arguments for the same key.
  void SetArguments(std::vector<TextArg> args);
  // No key: the label shows nothing.
  void Clear();

  const std::string& key() const { return key_; }
  const std::vector<TextArg>& arguments() const { return args_; }
  // Writes the label from the selected locale.
  void Refresh();

 protected:
  void Awake() override;

 private:
  void Subscribe();

  std::string key_;
  std::vector<TextArg> args_;
  Subscription localeChanged_;
};

}  // namespace engine
