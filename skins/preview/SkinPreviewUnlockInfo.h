/*
 * Declares a scene component that is given a skin through FetchSkinInfo and lets callers read back
 * a State and the info view that goes with it. The skin is held by shared ownership, while the
 * widgets in Parts and the info view are raw pointers that this class declares no destructor to
 * free.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"

namespace engine {
class Button;
class GameObject;
class LocalizedText;
class Text;
}  // namespace engine

namespace zolt {

class IntegratedSkin;
class SkinPreviewPopup;
class UnlockByPurchaseView;
class UnlockInfoView;

// The preview's unlock panel: where the shown skin stands for the player.
class SkinPreviewUnlockInfo : public engine::Component {
 public:
  // A new component starts as None, so None is also what CurrentState reports before a state has
  // been set.
  enum class State { None, Owned, Locked, Purchasable };

  struct Parts {
    SkinPreviewPopup* popup = nullptr;
    engine::GameObject* scoreBonus = nullptr;
    engine::GameObject* locked = nullptr;
    engine::GameObject* purchasable = nullptr;
    engine::GameObject* purchased = nullptr;
    engine::GameObject* select = nullptr;
    engine::GameObject* selectedObject = nullptr;
    engine::Text* skinBonusBefore = nullptr;
    engine::Text* skinBonusAfter = nullptr;
    engine::LocalizedText* localizedUnlockOn = nullptr;
    engine::Button* selectButton = nullptr;
    UnlockByPurchaseView* unlockByPurchaseView = nullptr;
  };
  // Parts is copied whole, so changing the caller's struct afterwards has no effect here.
  explicit SkinPreviewUnlockInfo(Parts parts) : _p(parts) {}

  void FetchSkinInfo(std::shared_ptr<IntegratedSkin> skin);
  State CurrentState() const { return _state; }
  // Null until a view has been chosen, so callers check it before use.
  UnlockInfoView* CurrentInfoView() const { return _currentInfoView; }

 protected:
  void Awake() override;

 private:
  void SetSkinState();
  void HandleSelected(bool selected);
  void HandleScoreBonus();

  Parts _p;
  std::shared_ptr<IntegratedSkin> _currentSkin;
  UnlockInfoView* _currentInfoView = nullptr;
  State _state = State::None;
  std::vector<engine::Subscription> _subscriptions;
};

}  // namespace zolt
