/*
 * Turns the result of a version check into what the player sees. A forced version leads through a
 * popup and the store page to quitting, while a recommendation is only logged. The checker lives
 * for a single call, so its lists start empty each time and nothing but the stored check time
 * carries over.
 */
#include "shell/boot/cloud/ForceUpdateStep.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/text/Localization.h"
#include "framework/ui/frame/UIProperties.h"
#include "framework/ui/popup/PopupManager.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/UrlOpener.h"
#include "shell/boot/cloud/ForceUpdateChecker.h"

namespace zolt {

namespace {
// Falls back to the key itself when no localization is loaded, so the popup still has some text.
std::string Localized(const std::string& key) {
  engine::Localization* texts = engine::Localization::Current();
  return texts ? texts->Get(key) : key;
}
}  // namespace

std::string ForceUpdateStep::StoreUrl() const {
  // Every platform other than Android gets the App Store address.
  return platform::DeviceInfo::Platform() == platform::RuntimePlatform::Android ? settings_.playstoreUrl
                                                                                : settings_.appstoreUrl;
}

engine::Task<> ForceUpdateStep::CheckForceUpdate(std::string currentVersion) {
  ForceUpdateChecker checker(currentVersion, reader_);
  // Covers a cached check as well as a failed one; in both cases there is no new answer to act on
  // and the boot continues.
  if (!co_await checker.FetchForceUpdateData()) co_return;
  if (checker.IsForced()) {
    const std::string url = StoreUrl();
    engine::Log::Error("You need force update!!!!");
    UIPropertiesPtr bag = UIProperties::Get();
    bag->Set("title", Localized(settings_.titleKey));
    bag->Set("message", Localized(settings_.messageKey));
    if (PopupManager* popups = PopupManager::Instance())
      (void)co_await popups->ShowMessage(bag);
    else
      engine::Log::Warning("No popup manager to show the update message");
    // Runs after the popup has been awaited, so the player can read the message before the store
    // page takes over, and also when there was no popup manager. Quitting comes last because the
    // page must be requested while the application is still running.
    platform::UrlOpener::Device().OpenURL(url);
    engine::Application::Quit();
    co_return;
  }
  if (checker.IsRecommended()) engine::Log::Warning("You are recommended to update.");
}

}  // namespace zolt
