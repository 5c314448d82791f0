/*
 * Keeps the Text on the same object in step with the selected locale. Awake and Set both make sure
 * of the locale subscription, then rewrite the label from the stored key and arguments; the locale
 * event runs that same Refresh.
 */
#include "engine/text/LocalizedText.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"

namespace engine {

void LocalizedText::Awake() {
  Subscribe();
  Refresh();
}

void LocalizedText::Subscribe() {
  // A live subscription is kept, so repeated Set calls do not add a second handler.
  if (!localeChanged_.IsDisposed()) return;
  if (Localization* loc = Localization::Current())
    localeChanged_ = loc->OnLocaleChanged([this](const std::string&) { Refresh(); });
}

void LocalizedText::Set(std::string key, std::vector<TextArg> args) {
  key_ = std::move(key);
  args_ = std::move(args);
  Subscribe();
  Refresh();
}

void LocalizedText::SetArguments(std::vector<TextArg> args) {
  args_ = std::move(args);
  Refresh();
}

void LocalizedText::Clear() {
  key_.clear();
  args_.clear();
  Refresh();
}

void LocalizedText::Refresh() {
  Text* label = gameObject().GetComponent<Text>();
  if (!label) {
    Log::Warning("LocalizedText :: {0} has no Text to write", gameObject().name());
    return;
  }
  if (key_.empty()) {
    label->SetText("");
    return;
  }
  // Looked up on each refresh, not cached.
  Localization* loc = Localization::Current();
  label->SetText(loc ? loc->Format(key_, args_) : key_);
}

}  // namespace engine
