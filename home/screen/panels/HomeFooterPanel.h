#pragma once
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/reactive/Subscription.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/frame/UIPanel.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Toggle;
}  // namespace engine

namespace zolt {

class InGameConfig;

// The panel "footer": toggles for the home, collection and statistics screens. It
// stays below the screen edge until the footer unlock is set, then slides in.
class HomeFooterPanel : public UIPanel {
 public:
  static constexpr const char* kId = "footer";
  static constexpr float kSlideSeconds = 0.35f;
  // The collection toggle's element, and the fly-to destination it carries.
  static constexpr const char* kCollectionButton = "collection_button";
  static constexpr const char* kCollectionDestination = "footer_collection";

  struct Parts {
    engine::CanvasGroup* graphicRaycaster = nullptr;
    engine::Toggle* homeButton = nullptr;
    engine::Toggle* collectionButton = nullptr;
    engine::Toggle* statisticsButton = nullptr;
    engine::GameObject* underBar = nullptr;
    InGameConfig* inGameConfig = nullptr;
  };
  explicit HomeFooterPanel(Parts parts) : _p(parts) { SetId(kId); }

  bool IsLocked() const;
  engine::Task<> Unlock();
  void Lock();
  // Below the screen edge by the panel's height and the device's safe-area inset.
  float GetDisappearY() const;
  bool RaycasterOn() const;
  float AnchoredY() const;

 protected:
  void OnAwake() override;
  void OpenImpl(const UIPropertiesPtr& properties) override;
  void CloseImpl() override;
  void OnDestroy() override;

 private:
  void Bind(engine::Toggle* toggle, const std::string& screenId);
  void SetRaycaster(bool on);
  engine::TweenHandle SlideTo(float y, bool outBack);

  Parts _p;
  engine::TweenHandle _underBarTween, _slideTween;
  std::vector<engine::Subscription> _subscriptions;
};

}  // namespace zolt
