/*
 * Builds the item part of a game scene: the two item controllers with their group and event
 * generators, the lean of tray shapes, the bursts over the board, and the HUD with item buttons,
 * offer finger and coin counter. Build creates the controllers first, because the group, the
 * generators and the buttons all point at them. Work that has to wait for a game to load is handed
 * to the play loader as callbacks, which run after Build has returned. Find later collects the
 * built components from the scene by type, and the buttons by object name.
 */
#include "features/items/ItemSceneExtension.h"

#include <exception>
#include <memory>

#include "core/environment/GameEnvironment.h"
#include "core/gameflow/GamePlayLoader.h"
#include "core/scene/BoardPrefabs.h"
#include "core/scene/GameHudDisplays.h"
#include "core/scene/NormalGameServices.h"
#include "core/tray/ShapeObject.h"
#include "core/board/GameBoardObject.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/items/ItemUseCounts.h"
#include "core/tray/ShapeObjectPanel.h"
#include "features/items/ForceRotator.h"
#include "features/items/ItemControllerGroup.h"
#include "features/items/ItemEventGenerator.h"
#include "features/items/RerollController.h"
#include "features/items/RotationItemController.h"
#include "features/items/ShapeRotationIndicator.h"
#include "features/ui/InGameCurrencyUI.h"
#include "features/ui/InGameUIParticle.h"
#include "features/ui/ItemButton.h"
#include "framework/ui/transport/UITransportDestination.h"
#include "features/ui/ItemIcons.h"
#include "framework/audio/AudioClipLibrary.h"
#include "framework/audio/AudioClipObjectPlayer.h"
#include "framework/economy/currency/CurrencyAssets.h"
#include "framework/economy/items/Inventory.h"
#include "framework/economy/items/SimpleItemAssets.h"
#include "framework/ui/counters/CounterText.h"
#include "framework/ui/style/UiKit.h"
#include "framework/ui/widgets/FingerPointer.h"
#include "framework/ui/widgets/ImageEmphasizer.h"

namespace zolt {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;

constexpr const char* kItemsObject = "Items";
constexpr const char* kHudObject = "ItemHud";

// Both anchors sit on the same point, so the size delta is the box's real size and does not
// stretch with the parent; pos is the offset from that point.
GameObject& Box(GameObject& parent, const char* name, Vec2 anchor, Vec2 size, Vec2 pos) {
  GameObject& go = parent.AddChild(name);
  RectTransform& rt = RectTransform::Ensure(go);
  rt.SetAnchors(anchor, anchor);
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(pos);
  return go;
}



// Handed to the rotation controller as a function, which makes the markers through it. The picture
// is a child of its own, so the indicator can work on its transform without touching the shape or
// the indicator's object.
ShapeRotationIndicator* MakeIndicator(ShapeObject& shape) {
  GameObject& go = shape.gameObject().AddChild("RotationIndicator");
  GameObject& picture = go.AddChild("Picture");
  auto& sprite = picture.AddComponent<engine::SpriteRenderer>(ItemIcons::RotationMarker());
  sprite.SetSortingLayerName("Shape");
  sprite.SetSortingOrder(50);
  sprite.SetColor(Color(1, 1, 1, 0.85f));
  return &go.AddComponent<ShapeRotationIndicator>(picture.transform());
}

// A pill between the board and the tray: the icon on the left, the price plate on the right.
// The hand the item offer points with, coming down onto the offered item: on a
// canvas of its own over the game screen.
constexpr int kOfferFingerSortingOrder = 10;

// Three nested rects: the root covers the HUD, the pointer is the small box inside it, and the
// hand hangs in the pointer with its own offset. FingerPointer gets all three, so the pointer and
// the hand can be moved independently.
FingerPointer& MakeOfferFinger(GameObject& hud) {
  GameObject& root = hud.AddChild("OfferFinger");
  auto& screen = RectTransform::Ensure(root);
  screen.StretchToParent();
  auto& canvas = root.AddComponent<engine::Canvas>();
  canvas.overrideSorting = true;
  canvas.SetSortingOrder(kOfferFingerSortingOrder);
  GameObject& pointer = Box(root, "Pointer", {0.5f, 0.5f}, {10, 10}, {0, 0});
  GameObject& hand = Box(pointer, "Hand", {0.5f, 0.5f}, {130, 130}, {0, 150});
  auto& handRect = RectTransform::Ensure(hand);
  // With the pivot on the fingertip, the anchored position places the tip itself, 150 above the
  // pointer's centre, and the half turn below swings the hand around the tip instead of shifting
  // it.
  handRect.SetPivot(ItemIcons::kFingertip);
  hand.transform().SetLocalRotationZ(180);  // pointing down
  auto& image = hand.AddComponent<engine::Image>();
  image.SetSprite(ItemIcons::PointingHand());
  // The hand lies over the button it points at; as a raycast target it would take the press meant
  // for that button.
  image.SetRaycastTarget(false);
  auto& finger = root.AddComponent<FingerPointer>();
  finger.SetParts(&screen, &RectTransform::Ensure(pointer), &handRect, nullptr);
  return finger;
}

// Builds one item button as a pill anchored to the bottom centre of the HUD. Icon, plate and text
// are made first and then passed to ItemButton as parts, so that component has no need to search
// for them. The finger is shared between buttons and belongs to the HUD, not to the button.
ItemButton& MakeButton(GameObject& hud, const char* name, float x, ItemController& item, const Equipment* equipment,
                       FingerPointer& finger) {
  GameObject& go = Box(hud, name, {0.5f, 0}, {340, 150}, {x, 575});
  auto& bubble = go.AddComponent<engine::Image>();
  bubble.SetSprite(std::const_pointer_cast<engine::Sprite>(engine::ProceduralSprites::RoundedRect(60)));
  auto& button = go.AddComponent<engine::Button>();

  // Measured from the pill's centre, the icon covers -150 to -40 and the plate below -25 to 155,
  // which leaves 15 between them inside the pill's -170 to 170.
  GameObject& iconGo = Box(go, "Icon", {0.5f, 0.5f}, {110, 110}, {-95, 0});
  auto& icon = iconGo.AddComponent<engine::Image>();
  icon.SetSprite(ItemIcons::ForItem(item.ItemName()));
  // Icon and plate let presses through, so the whole pill acts as one button.
  icon.SetRaycastTarget(false);
  iconGo.AddComponent<ImageEmphasizer>().SetEnabled(false);

  GameObject& plate = Box(go, "TextBg", {0.5f, 0.5f}, {180, 90}, {65, 0});
  auto& textBg = plate.AddComponent<engine::Image>();
  textBg.SetSprite(std::const_pointer_cast<engine::Sprite>(engine::ProceduralSprites::RoundedRect(40)));
  textBg.SetRaycastTarget(false);
  GameObject& textGo = plate.AddChild("CostText");
  RectTransform::Ensure(textGo).StretchToParent();
  engine::Text& cost = style::LabelOn(textGo, style::Font::Body);
  // Registers the coin picture under a name, by which the cost text can show it inline.
  cost.spriteAsset().push_back({"coin", ItemIcons::Coin()});

  ItemButton::Parts parts;
  parts.itemController = &item;
  parts.button = &button;
  parts.equipment = equipment;
  parts.buttonImage = &bubble;
  parts.rerollImage = &icon;
  parts.textBg = &textBg;
  parts.costText = &cost;
  parts.appearFrom = 1;
  parts.gameOverInterrupt.imageEmphasizer = iconGo.GetComponent<ImageEmphasizer>();
  parts.gameOverInterrupt.fingerPointer = &finger;
  // Items won on the game screen fly here.
  iconGo.AddComponent<UITransportDestination>("ingame_" + item.ItemName());
  return go.AddComponent<ItemButton>(parts);
}

}  // namespace

// All the required parts are checked before the first object is created, so a mode without items,
// or a scene lacking a service, gets nothing rather than half a setup. Only the HUD is checked
// later, since the rest works without it.
void ItemSceneExtension::Build(GameSceneContext& context) {
  if (!ModeHasItems(context.mode) || !context.root || !context.tray || !context.input || !context.playLoader) return;
  NormalGameServices* services = NormalGameServices::Current();
  if (!services || !services->currencies || !services->inventory || !services->items) return;
  const Korvi::Currency::CurrencyType* coin = services->currencies->Find("coin");
  if (!coin) return;
  Korvi::Currency::CurrencyManager& coins = services->currencies->Manager();

  // Stores the address of what Get returns, so the item registry must keep its items in place for
  // as long as the controllers live. The lambda captures locals by reference and must not be kept
  // beyond Build.
  auto wire = [&](const char* item) {
    return ItemController::Wiring{&coins, coin, services->inventory.get(), &services->items->Get(item)};
  };
  GameObject& items = context.root->AddChild(kItemsObject);
  auto& reroll = items.AddChild("Reroll").AddComponent<RerollController>(wire("reroll"));
  auto& rotation = items.AddChild("Rotation").AddComponent<RotationItemController>(wire("rotation"), *context.input,
                                                                                 *context.tray, &MakeIndicator);
  // The order matters: the game-over offer points at the first item that can save the game, so
  // reroll is preferred when both could.
  auto& group = items.AddComponent<ItemControllerGroup>(std::vector<ItemController*>{&reroll, &rotation});
  for (ItemController* c : std::vector<ItemController*>{&reroll, &rotation}) {
    ItemEventGenerator::Parts ep;
    ep.itemController = c;
    ep.scoreController = context.score;
    ep.highScoreManager = services->highScores.get();
    ep.shapeObjectPanel = context.tray;
    ep.stepCounter = context.stepCounter;
    c->gameObject().AddComponent<ItemEventGenerator>(ep);
  }
  // Before a saved game is loaded, so that the counters' records restore T.
  auto counts = std::make_shared<ItemUseCounts>(reroll, rotation);
  // The callback owns a share of counts, which keeps the object behind the registered reference
  // alive while the loader holds the callback. The group is captured by reference and must still
  // exist when it runs; on a repeated run its Initialize returns at once.
  context.playLoader->AddSetup([&group, counts](GameEnvironment& env) {
    group.Initialize();
    env.Register<IItemUseCountSource>(*counts);
  });

  // Every tray shape leans while dragged (pooled objects keep theirs).
  ShapeObjectPanel* tray = context.tray;
  const engine::Camera* camera = context.camera;
  // Captures the two pointers by value, because it runs after Build has returned. Empty tray slots
  // are skipped, and the component check keeps a pooled shape that comes back from gaining a
  // second ForceRotator.
  auto lean = [tray, camera] {
    for (ShapeObject* s : tray->ShapeObjectsLoaded())
      if (s && !s->gameObject().GetComponent<ForceRotator>()) s->gameObject().AddComponent<ForceRotator>(*s, camera);
  };
  // Tied to the group, so the subscription ends with it.
  tray->OnNewShapesLoaded().Subscribe([lean](engine::Unit) { lean(); }).AddTo(group);
  // Runs the same pass from the loader's second hook; shapes already fitted are left alone, so the
  // overlap with the subscription does no harm.
  context.playLoader->AddSetup({}, [lean](GameEnvironment&) { lean(); });

  // Bursts over the board: level-ups, and confetti when the result screens show a best,
  // a cleared level or a done mission.
  GameObject& fx = context.root->AddChild("InGameUIParticle");
  // Without a board the effects stay at their parent's default position.
  if (context.board) fx.transform().SetPosition(context.board->transform().position());
  // Each burst gets a child object of its own; the returned pointer is borrowed from that object,
  // which owns the particle system.
  auto burst = [&fx](const char* name, Color color, int count) {
    auto& ps = fx.AddChild(name).AddComponent<engine::ParticleSystem>();
    ps.startColor = color;
    ps.burstCount = count;
    ps.startSpeedMin = 3;
    ps.startSpeedMax = 8;
    return &ps;
  };
  InGameUIParticle::Parts fxParts;
  fxParts.gameOverParticle = burst("GameOverConfetti", Color(1.0f, 0.55f, 0.75f), 60);
  fxParts.levelUpParticle = burst("LevelUp", Color(1.0f, 0.85f, 0.3f), 40);
  fxParts.missionCompleteParticle = burst("MissionConfetti", Color(0.5f, 0.85f, 1.0f), 60);
  fx.AddComponent<engine::AudioSource>();
  fxParts.globalAudioPlayer = &fx.AddComponent<Korvi::AudioClipObjectPlayer>();
  // A throwing lookup leaves only the clip unset; the effects component and the HUD are still
  // built.
  try {
    fxParts.confettiAudio = Korvi::AudioClipLibrary::Default().Find("confetti");
  } catch (const std::exception&) {
    // The boot reports a bad sound file; the confetti falls silent.
  }
  fx.AddComponent<InGameUIParticle>(fxParts);

  // From here on only display is built; without a HUD the items, their events and the bursts are
  // already in place.
  if (!context.hud) return;
  GameObject& hud = context.hud->AddChild(kHudObject);
  RectTransform::Ensure(hud).StretchToParent();
  // The run's equipped skin, as the board and the effects use it.
  const Equipment* equipment = services->equipment ? services->equipment : BoardPrefabs::DefaultEquipment();
  // One finger serves both buttons. Its own canvas order puts it above them although it is created
  // first.
  FingerPointer& finger = MakeOfferFinger(hud);
  // The centres are 400 apart and each pill is 340 wide, which leaves a gap of 60 between the two.
  MakeButton(hud, "RerollButton", -200, reroll, equipment, finger);
  MakeButton(hud, "RotationButton", 200, rotation, equipment, finger);

  // Top right, left of the pause button: a pill with the coin and the balance, whose
  // number shrinks inside its box rather than run into the score or the button.
  const engine::Vec2 size = GameHudDisplays::kCornerBox;
  GameObject& counter = Box(hud, "CoinCounter", {1, 1}, size, {GameHudDisplays::kCornerBoxX, GameHudDisplays::kTopRowY});
  // A radius of half the height turns the short ends into half circles; the cast drops a fraction,
  // so a height of 75 would give 37.
  style::RoundedFill(counter, style::color::kRaised, static_cast<int>(size.y / 2));
  // The coin is a square as high as the box less a margin above and below, and the same margin is
  // kept on its left.
  const float side = size.y - 2 * style::space::kXs;
  GameObject& coinIcon = Box(counter, "Coin", {0, 0.5f}, {side, side}, {style::space::kXs + side / 2, 0});
  coinIcon.AddComponent<engine::Image>().SetSprite(ItemIcons::Coin());
  // The number takes what the coin leaves. Taking a box of 260 by 80, margin 8, gap 12 and padding
  // 20 as an example: the coin is 64 wide, the number starts at 84 and is 156 wide, and its centre
  // goes to 84 + 78 = 162.
  const float numberLeft = style::space::kXs + side + style::space::kS;
  const float numberWidth = size.x - numberLeft - style::kPadding;
  GameObject& number = Box(counter, "Number", {0, 0.5f}, {numberWidth, size.y}, {numberLeft + numberWidth / 2, 0});
  engine::Text& numberText = style::LabelOn(number, style::Font::Body);
  numberText.SetMinFontSize(style::type::kMinimum);
  numberText.SetAlignment(engine::TextAnchor::MiddleRight);
  auto& counterText = number.AddComponent<CounterText>();
  counter.AddComponent<InGameCurrencyUI>(counterText, *coin, coins);
  // Won coins fly into the counter.
  counter.AddComponent<UITransportDestination>("ingame_coin");
}

// Keeps the first match for the group, the controllers and the coin display. Where Build returned
// early nothing is found, so callers must check each field before using it.
ItemSceneExtension::Built ItemSceneExtension::Find(engine::Scene& scene) {
  Built b;
  for (auto& root : scene.roots()) {
    if (!b.group) b.group = root->GetComponentInChildren<ItemControllerGroup>(true);
    if (!b.reroll) b.reroll = root->GetComponentInChildren<RerollController>(true);
    if (!b.rotation) b.rotation = root->GetComponentInChildren<RotationItemController>(true);
    if (!b.coins) b.coins = root->GetComponentInChildren<InGameCurrencyUI>(true);
    // Both buttons have the same type, so only the object name tells them apart. The names must
    // match those passed to MakeButton in Build; renaming one there alone leaves its field unset
    // here.
    for (ItemButton* button : root->GetComponentsInChildren<ItemButton>(true)) {
      if (button->gameObject().name() == std::string("RerollButton")) b.rerollButton = button;
      if (button->gameObject().name() == std::string("RotationButton")) b.rotationButton = button;
    }
  }
  return b;
}

}  // namespace zolt
