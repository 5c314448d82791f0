#pragma once
#include <string>

#include "engine/async/CompletionSource.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Text.h"
#include "platform/ads/AdFormat.h"

namespace engine {
class Scene;
}

namespace platform {

// The simulated full-screen ad: a dark page over everything that says it is an ad,
// with a close button; a rewarded one counts down to its reward. Closing ends the
// show and removes the page.
class SimulatedAdOverlay : public engine::Component {
 public:
  static constexpr int kSortingOrder = 32000;

  // Builds the page as a root object of `scene`; `done` gets the outcome on close.
  static SimulatedAdOverlay& Open(engine::Scene& scene, AdFormat format, int rewardSeconds,
                                  engine::CompletionSource<AdShowOutcome> done);

  AdFormat format() const { return format_; }
  // Whole seconds left before a rewarded ad pays out (0 once it has, and always 0
  // for an interstitial).
  int SecondsLeft() const;
  // The key of the title text shown.
  std::string TitleKey() const;
  engine::Button* closeButton() const { return closeButton_.get(); }

  // The player's close: a rewarded ad closed before its countdown ran out pays nothing.
  void CloseByPlayer();
  // Ends the show with the given outcome (the simulated viewer of the tests).
  void Close(AdShowOutcome outcome);

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void Refresh();

  AdFormat format_ = AdFormat::Interstitial;
  int rewardSeconds_ = 0;
  double elapsed_ = 0;
  bool closed_ = false;
  engine::CompletionSource<AdShowOutcome> done_;
  engine::ComponentRef<engine::Text> title_;
  int shownSecondsLeft_ = -1;
  engine::ComponentRef<engine::Text> countdown_;
  engine::ComponentRef<engine::Button> closeButton_;
};

}  // namespace platform
