#pragma once
#include "engine/core/Math.h"
#include "engine/reactive/CompositeSubscription.h"
#include "engine/reactive/Observable.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Camera;
class Image;
class Text;
}  // namespace engine
class FingerPointer;
class ImageEmphasizer;

namespace zolt {

class Equipment;
class ItemController;

// One item's button on the game screen: stock, price or FREE; the skin's bubble
// colours, dimmed while the item cannot be paid and not drawn under the result
// screen; clickable in play and during the game-over offer only; pointed at when the
// offer names its item.
class ItemButton : public engine::Component {
 public:
  struct GameOverInterruptParameters {
    engine::Camera* camera = nullptr;  // null: the emphasizer is a UI object
    FingerPointer* fingerPointer = nullptr;
    ImageEmphasizer* imageEmphasizer = nullptr;
  };
  struct Parts {
    ItemController* itemController = nullptr;
    engine::Button* button = nullptr;
    const Equipment* equipment = nullptr;  // may be null: white parts
    engine::Image* buttonImage = nullptr;
    engine::Image* rerollImage = nullptr;  // the item's icon
    engine::Image* textBg = nullptr;
    engine::Text* costText = nullptr;
    int appearFrom = 1;
    GameOverInterruptParameters gameOverInterrupt;
  };
  explicit ItemButton(Parts parts);
  ~ItemButton() override;

  // The game-over item offer: each item offered, and the offer's done notices.
  void FollowOffer(engine::Observable<ItemController*> offered, engine::Observable<engine::Unit> done);

  // Keys of the localized texts (positional arguments as in the comments).
  static constexpr const char* kStockKey = "item_button_stock";  // {0} stock
  static constexpr const char* kCostKey = "item_button_cost";    // {0} coin sprite, {1} cost
  static constexpr const char* kFreeKey = "item_button_free";
  // The text for a stock and cost, in the current locale.
  static std::string PriceText(int stock, int cost);

  float Alpha() const { return _alpha; }
  ItemController* Item() const { return p_.itemController; }
  // Shown to the player in this game (the game-over count reached `appearFrom`).
  bool Shown() const { return shown_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowIfReached();
  void ApplyColors();
  void EndOffer();

  Parts p_;
  float _alpha = 1;
  bool shown_ = true;
  bool onResult_ = false;
  engine::Color bubble_ = engine::Color::White();
  engine::Color text_ = engine::Color::White();
  engine::CompositeSubscription subscriptions_;
  engine::CompositeSubscription offer_;
  int clickListener_ = 0;
};

}  // namespace zolt
