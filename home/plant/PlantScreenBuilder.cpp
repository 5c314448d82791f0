#include "home/plant/PlantScreenBuilder.h"

#include <cmath>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/scene/GameObject.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UnmaskHole.h"
#include "features/ui/UiParts.h"
#include "framework/economy/currency/CurrencyManager.h"
#include "framework/ui/counters/CounterText.h"
#include "framework/ui/counters/CurrencyUi.h"
#include "framework/ui/frame/ScreenLayer.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/popup/UIPopup.h"
#include "framework/ui/transport/UITransportDestination.h"
#include "framework/ui/widgets/DarkScreen.h"
#include "framework/ui/widgets/FingerPointer.h"
#include "core/events/AudioEvents.h"
#include "core/events/EventBroadcaster.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "framework/audio/AudioClipLibrary.h"
#include "home/plant/DailyPlantApplicationFocusHandler.h"
#include "home/plant/DailyPlantBackground.h"
#include "home/plant/DailyPlantButton.h"
#include "home/plant/DailyPlantManager.h"
#include "home/plant/DailyPlantRewardController.h"
#include "home/plant/DailyPlantScreen.h"
#include "home/plant/PlantCoinSender.h"
#include "home/plant/DailyPlantEventLogger.h"
#include "home/plant/DailyPlantSnail.h"
#include "home/plant/NewPlantSequencePlayer.h"
#include "home/screen/widgets/GuideOverlay.h"
#include "home/plant/PlantScreenViewController.h"
#include "home/plant/PlantViewer.h"
#include "home/plant/PlantWitherIndex.h"
#include "home/plant/WaterPlantButton.h"
#include "home/screen/DailyPlantUnlocked.h"
#include "home/screen/UIScreenInterruptController.h"
#include "home/screen/widgets/CoinBurst.h"
#include "home/screen/widgets/ParticleCollisionCallbackHandler.h"
#include "shell_base/ads/RewardedAdButton.h"
#include "shell_base/analytics/RewardedAdsViewEventLogger.h"
#include "shell/widgets/BackButton.h"

namespace zolt {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

const Color kStem{0.29f, 0.62f, 0.3f, 1};
const Color kLeaf{0.38f, 0.76f, 0.36f, 1};
const Color kPetal{0.97f, 0.55f, 0.7f, 1};
const Color kHeart{0.99f, 0.85f, 0.3f, 1};
const Color kPot{0.78f, 0.45f, 0.28f, 1};
const Color kRim{0.7f, 0.38f, 0.22f, 1};
const Color kInk{0.2f, 0.22f, 0.3f, 1};
const Color kWaterBlue{0.25f, 0.6f, 0.95f, 1};
const Color kCoin{0.98f, 0.78f, 0.22f, 1};

std::shared_ptr<engine::Sprite> Disc() {
  static std::shared_ptr<const engine::Sprite> disc = engine::ProceduralSprites::WholeTexture(
      engine::ProceduralSprites::Paint("plant_disc", 64, 64, [](float u, float v) {
        const float d = std::sqrt((u - 0.5f) * (u - 0.5f) + (v - 0.5f) * (v - 0.5f));
        return Color{1, 1, 1, engine::Clamp01((0.5f - d) * 64)};
      }));
  return std::const_pointer_cast<engine::Sprite>(disc);
}

std::shared_ptr<engine::Sprite> Rounded() {
  return std::const_pointer_cast<engine::Sprite>(engine::ProceduralSprites::RoundedRect(30));
}

engine::Image& Shape(GameObject& parent, const char* name, Vec2 size, Vec2 pos, Color color,
                     std::shared_ptr<engine::Sprite> sprite = nullptr) {
  auto& image = ui::Box(parent, name, size, pos).AddComponent<engine::Image>();
  image.SetColor(color);
  image.SetRaycastTarget(false);
  if (sprite) image.SetSprite(std::move(sprite));
  return image;
}

engine::Image& Stretch(GameObject& parent, const char* name, Color color) {
  GameObject& go = parent.AddChild(name);
  engine::RectTransform::Ensure(go).StretchToParent();
  auto& image = go.AddComponent<engine::Image>();
  image.SetColor(color);
  image.SetRaycastTarget(false);
  return image;
}

engine::Button& TextButton(GameObject& parent, const char* name, Vec2 size, Vec2 pos, Color color, const char* key,
                           float fontSize = 56) {
  GameObject& go = ui::Box(parent, name, size, pos);
  auto& image = go.AddComponent<engine::Image>();
  image.SetColor(color);
  image.SetSprite(Rounded());
  auto& button = go.AddComponent<engine::Button>();
  ui::Label(go, "Text", size, {0, 0}, fontSize, Color::White(), key);
  return button;
}

// One growth level's plant, drawn at twice the size it is shown (the viewer
// shows it at half scale): a stem that gets taller, a pair of leaves per level
// and, from level 6, a flower that opens wider.
GameObject& LevelPlant(GameObject& parent, int level, const std::shared_ptr<engine::Material>& material) {
  GameObject& root = parent.AddChild("Level" + std::to_string(level));
  engine::RectTransform::Ensure(root).SetSizeDelta({10, 10});
  auto& index = root.AddComponent<PlantWitherIndex>(material);
  const float h = 160 + 90.0f * static_cast<float>(level);
  GameObject& body = root.AddChild("Body");
  engine::RectTransform::Ensure(body).SetSizeDelta({10, 10});
  auto paint = [&](engine::Image& i) { i.SetSharedMaterial(material); };
  paint(Shape(body, "Stem", {34, h}, {0, h / 2}, kStem, Rounded()));
  std::vector<GameObject*> leaves;
  const int pairs = 1 + level;
  for (int i = 0; i < pairs; ++i) {
    const float y = 70 + (h - 110) * static_cast<float>(i) / static_cast<float>(std::max(1, pairs));
    for (int side : {-1, 1}) {
      engine::Image& leaf = Shape(body, "Leaf", {120, 56}, {side * 70.0f, y + (side > 0 ? 24 : 0)}, kLeaf, Disc());
      leaf.transform().SetLocalRotationZ(side * 28.0f);
      paint(leaf);
      leaves.push_back(&leaf.gameObject());
    }
  }
  if (level >= 6) {
    const float r = 70 + 18.0f * static_cast<float>(level - 6);
    for (int p = 0; p < 6; ++p) {
      const float a = static_cast<float>(p) * 3.14159265f / 3;
      paint(Shape(body, "Petal", {r, r}, {std::cos(a) * r * 0.55f, h + std::sin(a) * r * 0.55f}, kPetal, Disc()));
    }
    paint(Shape(body, "Heart", {r * 0.7f, r * 0.7f}, {0, h}, kHeart, Disc()));
  } else {
    paint(Shape(body, "Bud", {70, 70}, {0, h}, kLeaf, Disc()));
  }
  ui::Box(root, "CoinPoint", {10, 10}, {0, h + 60});
  root.AddComponent<PlantWitherScaleListener>(index, leaves);
  return root;
}

// A help page of the plant screen: a text and an OK button that closes it.
class PlantHelpPopup : public UIPopup {};

engine::Prefab HelpPopup(const char* textKey) {
  return engine::Prefab("PlantHelp", [textKey](GameObject& go) {
    engine::RectTransform::Ensure(go).SetSizeDelta({820, 560});
    auto& panel = go.AddComponent<engine::Image>();
    panel.SetColor(Color{0.98f, 0.98f, 0.96f, 1});
    panel.SetSprite(Rounded());
    engine::Text& text = ui::Label(go, "Text", {740, 300}, {0, 70}, 52, kInk, textKey);
    text.SetWordWrap(true);
    engine::Button& ok = TextButton(go, "Ok", {300, 120}, {0, -180}, kWaterBlue, "plant_help_ok");
    ok.gameObject().AddComponent<BackButton>();
    auto& popup = go.AddComponent<PlantHelpPopup>();
    ok.onClick.AddListener([&popup] { popup.CloseSelf(); });
  });
}

// Plays one of the plant's sounds ("water", "water_drop", "growth", "coin",
// "snail") from the object; without the sound library the plant stays quiet.
std::function<void(const std::string&)> PlantSound(GameObject& source) {
  return [&source](const std::string& name) {
    const Korvi::AudioClipObject* clip = nullptr;
    try {
      clip = Korvi::AudioClipLibrary::Default().Find("plant_" + name);
    } catch (const std::exception& e) {
      engine::Log::Warning("DailyPlant :: no sound {0}: {1}", name, e.what());
    }
    if (clip) EventBroadcaster::Broadcast(PlayAudioEvent::SFX("plant", clip, &source, 1));
  };
}

// The first watering's guide over the whole screen: a dimmer whose light is
// pinned on the water button, and a hand pointing at it.
GuideOverlay BuildFirstWaterPointer(GameObject& screen) {
  GuideOverlay::Look look;
  look.dimmerName = "FirstWaterDark";
  look.fingerName = "FirstWaterFinger";
  look.dimmerOrder = HomeScreen::kSortingOrder + 40;
  look.fingerOrder = HomeScreen::kSortingOrder + 41;
  look.dim = 0.6f;
  look.hand = Disc();
  return GuideOverlay::Build(screen, look);
}

GameObject& Face(GameObject& button, const char* name) {
  GameObject& go = button.AddChild(name);
  engine::RectTransform::Ensure(go).StretchToParent();
  return go;
}

}  // namespace

PlantScreenSet BuildPlantScreen(HomeScreen& home, const PlantScreenConfig& config) {
  PlantScreenSet set;
  UIFrame& frame = home.Frame();
  ScreenLayer* layer = frame.GetScreenLayer();
  GameObject& screens = layer->gameObject();

  GameObject& screenGo = screens.AddChild("DailyPlant");
  engine::RectTransform::Ensure(screenGo).StretchToParent();
  screenGo.SetActive(false);  // built whole before anything wakes

  // The plant world: sky, floor, pot, plant, balloon and drops; on only while entered.
  GameObject& backdrop = screenGo.AddChild("Backdrop");
  engine::RectTransform::Ensure(backdrop).StretchToParent();
  DailyPlantBackground::Parts bg;
  bg.backgrounds.push_back(&Stretch(backdrop, "Sky", DailyPlantBackground::Sky(false)));
  bg.floor = &Shape(backdrop, "Floor", {1080, 640}, {0, -640}, DailyPlantBackground::Floor(false));

  GameObject& world = screenGo.AddChild("PlantWorld");
  engine::RectTransform::Ensure(world).StretchToParent();
  auto& manager = world.AddComponent<DailyPlantManager>(
      DailyPlantManager::Config{config.currencyManager, config.coin, config.inGameConfig, config.isDebugMode});
  set.manager = &manager;

  GameObject& pot = ui::Box(world, "Pot", {10, 10}, {0, -330});
  Shape(pot, "Shadow", {420, 60}, {0, -140}, Color{0, 0, 0, 0.18f}, Disc());
  Shape(pot, "Body", {340, 250}, {0, -20}, kPot, Rounded());
  Shape(pot, "Rim", {400, 70}, {0, 110}, kRim, Rounded());
  engine::Text& nameTag = ui::Label(pot, "NameTag", {320, 70}, {0, -20}, 46, Color::White());

  GameObject& seed = ui::Box(pot, "SeedBag", {10, 10}, {0, 1500});
  engine::Image& bag = Shape(seed, "Bag", {170, 210}, {0, 240}, Color{0.86f, 0.72f, 0.5f, 1}, Rounded());
  engine::Image& bagShadow = Shape(seed, "BagShadow", {150, 30}, {0, 120}, Color{0, 0, 0, 0.15f}, Disc());
  auto& seedBag = seed.AddComponent<PlantSeedBag>(&bag, &bagShadow);

  GameObject& viewerGo = world.AddChild("Viewer");
  engine::RectTransform::Ensure(viewerGo).StretchToParent();
  GameObject& plantParent = ui::Box(viewerGo, "PlantParent", {10, 10}, {0, -185});
  auto material = std::make_shared<engine::Material>("Plant");
  engine::Text& nameText = ui::Label(viewerGo, "Name", {800, 90}, {0, 560}, 72, kInk);

  GameObject& balloon = ui::Box(viewerGo, "StateBalloon", {340, 130}, {250, 330});
  balloon.AddComponent<engine::Image>().SetSprite(Rounded());
  engine::Image& face = Shape(balloon, "Face", {84, 84}, {-110, 0}, kHeart, Disc());
  engine::Text& moodText = ui::Label(balloon, "Mood", {220, 80}, {45, 0}, 40, kInk, "plant_mood_perfect");

  GameObject& dropGo = ui::Box(viewerGo, "WaterDrop", {10, 10}, {0, 480});
  auto& drop = dropGo.AddComponent<engine::ParticleSystem>();
  drop.space = engine::DrawSpace::Canvas;
  drop.sortingLayerName = "Overlay";
  drop.startColor = kWaterBlue;
  drop.startSpeedMin = drop.startSpeedMax = 0;
  drop.startSizeMin = drop.startSizeMax = 56;
  drop.startLifetime = 5;
  drop.gravity = 2400;
  drop.burstCount = 1;
  drop.collideBelow = true;
  drop.collisionY = -120;  // the soil, in canvas units
  auto& collision = dropGo.AddComponent<ParticleCollisionCallbackHandler>();
  set.waterDrop = &drop;

  auto sparkles = [&](const char* name, Color color) -> GameObject& {
    GameObject& go = ui::Box(viewerGo, name, {10, 10}, {0, 0});
    auto& ps = go.AddComponent<engine::ParticleSystem>();
    ps.space = engine::DrawSpace::Canvas;
    ps.sortingLayerName = "Overlay";
    ps.startColor = color;
    ps.startSpeedMin = 60;
    ps.startSpeedMax = 160;
    ps.startSizeMin = 10;
    ps.startSizeMax = 22;
    ps.gravity = -60;
    ps.burstCount = 6;
    ps.loop = true;
    ps.duration = 0.8f;
    ps.playOnAwake = true;
    return go;
  };
  GameObject& perfect = sparkles("HappySparkles", kHeart);
  GameObject& recovering = sparkles("RecoveringSparkles", Color{0.7f, 0.6f, 0.95f, 1});

  PlantViewer::Parts vp;
  vp.nameText = &nameText;
  vp.plantParent = &plantParent;
  vp.plantMaterial = material;
  vp.waterParticleSystem = &drop;
  vp.waterCollision = &collision;
  vp.recoveringParticleSystem = &recovering;
  vp.perfectParticleSystem = &perfect;
  vp.stateBalloon = &balloon;
  vp.stateFace = &face;
  vp.stateText = &moodText;
  vp.playSound = PlantSound(viewerGo);
  vp.levelTemplate = [material](GameObject& parent, int level) -> GameObject& {
    return LevelPlant(parent, level, material);
  };
  auto& viewer = viewerGo.AddComponent<PlantViewer>(vp);
  set.viewer = &viewer;

  // The snail on the floor, and the coins it gives.
  GameObject& snail = ui::Box(world, "Snail", {200, 130}, {-380, -560});
  GameObject& snailSprite = ui::Box(snail, "Sprite", {200, 130}, {0, 0});
  Shape(snailSprite, "Body", {180, 50}, {0, -35}, Color{0.93f, 0.8f, 0.55f, 1}, Rounded());
  Shape(snailSprite, "Shell", {110, 110}, {-15, 10}, Color{0.72f, 0.45f, 0.3f, 1}, Disc());
  Shape(snailSprite, "Eye", {22, 22}, {75, 10}, kInk, Disc());
  auto& snailButton = snail.AddComponent<engine::Button>();
  snail.AddComponent<engine::Image>().SetColor(Color{0, 0, 0, 0});
  GameObject& crying = ui::Box(snail, "Crying", {160, 90}, {40, 120});
  crying.AddComponent<engine::Image>().SetSprite(Rounded());
  ui::Label(crying, "Text", {160, 90}, {0, 0}, 48, kWaterBlue).SetText(";_;");
  GameObject& snailCoins = ui::Box(snail, "Coins", {10, 10}, {0, 40});
  auto& coinPs = AddCoinBurst(snailCoins, kCoin, {});
  DailyPlantSnail::Parts sn;
  sn.waypoint0 = {-380, -560};
  sn.waypoint1 = {380, -560};
  sn.snail = &snail;
  sn.snailSprite = &snailSprite;
  sn.crying = &crying;
  sn.touchButton = &snailButton;
  sn.coinParticle = &coinPs;
  sn.currencyManager = config.currencyManager;
  sn.coin = config.coin;
  sn.playSound = [sound = PlantSound(snail)] { sound("snail"); };
  snail.AddComponent<DailyPlantSnail>(sn);

  // The screen's own controls over the world, below the home header, which stays
  // over every screen.
  GameObject& ui = screenGo.AddChild("Controls");
  engine::RectTransform::Ensure(ui).StretchToParent();
  engine::Button& close = TextButton(ui, "Close", {160, 120}, {-420, 640}, kInk, "plant_back");
  // Not interactable while the new plant is named: the back key waits too.
  close.gameObject().AddComponent<BackButton>();
  GameObject& coinUi = ui::Box(ui, "CoinUi", {200, 110}, {400, 640});
  coinUi.AddComponent<engine::Image>().SetColor(Color{1, 1, 1, 0.9f});
  Shape(coinUi, "Coin", {70, 70}, {-55, 0}, kCoin, Disc());
  engine::Text& coinCount = ui::Label(coinUi, "Count", {120, 90}, {35, 0}, 40, kInk);
  auto& coinCounter = coinUi.AddComponent<CurrencyUi>();
  coinCounter._counterText = &coinCount.gameObject().AddComponent<CounterText>();
  coinCounter._currencyType = config.coin;
  coinCounter._currencyManager = dynamic_cast<Korvi::Currency::CurrencyManager*>(config.currencyManager);
  coinUi.AddComponent<UITransportDestination>(DailyPlantScreen::kCoinDestination);
  engine::Text& flower = ui::Label(ui, "FlowerText", {560, 90}, {220, 470}, 48, kPetal, "plant_flower");

  auto& rewardController = ui.AddComponent<DailyPlantRewardController>(manager);

  GameObject& waterGo = ui::Box(ui, "WaterButton", {300, 300}, {0, -720});
  auto& waterImage = waterGo.AddComponent<engine::Image>();
  waterImage.SetSprite(Disc());
  waterImage.SetColor(Color::White());
  engine::Button& waterButtonButton = waterGo.AddComponent<engine::Button>();
  waterGo.AddComponent<UITransportDestination>("water_plant_button");
  WaterPlantButton::Parts wp;
  wp.button = &waterButtonButton;
  wp.highlight = &Shape(waterGo, "Highlight", {340, 340}, {0, 0}, Color{1, 0.9f, 0.4f, 0.45f}, Disc()).gameObject();
  GameObject& fWater = Face(waterGo, "Water");
  Shape(fWater, "Drop", {130, 130}, {0, 30}, kWaterBlue, Disc());
  ui::Label(fWater, "Text", {280, 70}, {0, -90}, 44, kInk, "plant_water");
  GameObject& fCooldown = Face(waterGo, "WaterCooldown");
  engine::Image& fill = Shape(fCooldown, "Fill", {130, 130}, {0, 30}, kWaterBlue, Disc());
  fill.SetFillMethod(engine::FillMethod::Vertical);
  wp.waterImage = &fill;
  wp.timeLeftText = &ui::Label(fCooldown, "Time", {280, 70}, {0, -90}, 48, kInk);
  GameObject& fReward = Face(waterGo, "Reward");
  Shape(fReward, "Coin", {130, 130}, {0, 30}, kCoin, Disc());
  ui::Label(fReward, "Text", {280, 70}, {0, -90}, 44, kInk, "plant_reward");
  GameObject& fRecover = Face(waterGo, "Recover");
  ui::Label(fRecover, "Text", {280, 120}, {0, 0}, 48, kInk, "plant_recover");
  GameObject& fRecoverAd = Face(waterGo, "RecoverWithAd");
  ui::Label(fRecoverAd, "Text", {280, 120}, {0, 20}, 44, kInk, "plant_recover_ad");
  GameObject& fRecovering = Face(waterGo, "Recovering");
  wp.recoveringColoredImage = &Shape(fRecovering, "Pulse", {200, 200}, {0, 0}, Color::White(), Disc());
  wp.recoveringTimeLeftText = &ui::Label(fRecovering, "Time", {280, 70}, {0, 0}, 48, kInk);
  wp.water = &fWater;
  wp.waterCooldown = &fCooldown;
  wp.reward = &fReward;
  wp.recover = &fRecover;
  wp.recoverWithAd = &fRecoverAd;
  wp.recovering = &fRecovering;
  wp.playSound = PlantSound(waterGo);
  if (config.adsManager) {
    GameObject& adGo = ui::Box(fRecoverAd, "AdButton", {280, 280}, {0, 0});
    auto& adButton = adGo.AddComponent<engine::Button>();
    adGo.AddComponent<engine::Image>().SetColor(Color{0, 0, 0, 0});
    GameObject& waiting = ui::Box(adGo, "Waiting", {10, 10}, {0, -80});
    ui::Label(waiting, "Text", {280, 50}, {0, 0}, 32, kInk, "plant_ad_waiting");
    GameObject& content = ui::Box(adGo, "Content", {10, 10}, {0, -80});
    auto& rewarded = adGo.AddComponent<RewardedAdButton>();
    rewarded.SetParts(config.adsManager, &waiting, &content, &adButton);
    adGo.AddComponent<RewardedAdsViewEventLogger>();
    wp.rewardedAdButton = &rewarded;
    wp.recoverAdsPlacement = config.recoverPlacement;
  }
  auto& waterButton = waterGo.AddComponent<WaterPlantButton>(manager, rewardController, wp);
  ui.AddComponent<PlantCoinSender>(viewer, rewardController, ui, waterGo);
  set.waterButton = &waterButton;

  // The naming page of the first visit, on a white cover.
  engine::Image& white = Stretch(screenGo, "WhiteCover", Color::White());
  bg.white.push_back(&white);
  auto& background = backdrop.AddComponent<DailyPlantBackground>(manager, bg);
  GameObject& naming = screenGo.AddChild("Naming");
  engine::RectTransform::Ensure(naming).StretchToParent();
  GameObject& giveAName = ui::Box(naming, "GiveAName", {900, 120}, {0, 420});
  ui::Label(giveAName, "Text", {900, 120}, {0, 0}, 70, kInk, "plant_give_name");
  engine::InputField& input = engine::InputField::Create(naming, "NameInput", {700, 130}, 68);
  input.SetCharacterLimit(10);
  engine::RectTransform::Ensure(input.gameObject()).SetAnchoredPosition({0, 240});
  engine::Button& confirm = TextButton(naming, "Confirm", {320, 130}, {0, 60}, kWaterBlue, "plant_confirm", 60);
  set.nameInput = &input;
  set.confirmButton = &confirm;
  NewPlantSequencePlayer::Parts np;
  np.stateBalloon = &balloon;
  np.potRoot = &pot;
  np.seed = &seed;
  np.seedBag = &seedBag;
  np.namingCanvas = &naming;
  np.giveANameTransform = &giveAName;
  np.nameInputTransform = &input.gameObject();
  np.nameTagOnPot = &nameTag;
  np.inputField = &input;
  np.confirmButton = &confirm;
  np.backButton = &close;
  np.waterButtonRect = &engine::RectTransform::Ensure(waterGo);
  GuideOverlay pointer = BuildFirstWaterPointer(screenGo);
  np.darkScreen = pointer.dark;
  np.fingerPointer = pointer.finger;
  auto& sequence = naming.AddComponent<NewPlantSequencePlayer>(waterButton, viewer, background, np);
  set.sequence = &sequence;
  screenGo.AddComponent<PlantScreenViewController>(manager, sequence, viewer);

  home.AddPopup(DailyPlantHelpPopupOpener::kWaterHelp, HelpPopup("plant_help_water_text"));
  home.AddPopup(DailyPlantHelpPopupOpener::kDryHelp, HelpPopup("plant_help_dry_text"));
  screenGo.AddComponent<DailyPlantHelpPopupOpener>(
      [&frame](const std::string& id) { frame.ShowPopup(id); }, viewer);

  DailyPlantScreen::Parts sp;
  sp.closeButton = &close;
  sp.coinUi = &coinUi;
  sp.coinCounter = &coinCounter;
  // The claimed coins' landing has a sound of its own, apart from the button's.
  sp.playCoinSound = [sound = PlantSound(coinUi)] { sound("coin_effect"); };
  sp.flowerText = &engine::RectTransform::Ensure(flower.gameObject());
  auto& screen = screenGo.AddComponent<DailyPlantScreen>(manager, sp);
  screen.SetId(DailyPlantScreen::kScreenId);
  set.screen = &screen;
  home.parts().root->AddChild("DailyPlantEventLogger").AddComponent<DailyPlantEventLogger>(&screen, &waterButton, &snailButton);

  // The focus handler stays awake while the screen is closed, and also while a game
  // hides the home's root: leaving the app from a game still leaves the reminder.
  GameObject& focus = home.parts().root->scene()->CreateObject("DailyPlantFocus");
  focus.AddComponent<DailyPlantApplicationFocusHandler>(manager, config.isKorean);

  // Everything is in place: wake it as the screen layer would, then put it away.
  screenGo.SetActive(true);
  layer->AddScreen(screen);
  screen.Initialize();
  screenGo.SetActive(false);

  // The plant's button on the home screen, which opens the plant screen.
  GameObject& homeGo = ui::Box(home.WidgetRoot(), "DailyPlantButton", {220, 250}, {390, -330});
  auto& homeImage = homeGo.AddComponent<engine::Image>();
  homeImage.SetColor(Color{1, 1, 1, 0.14f});
  homeImage.SetSprite(Rounded());
  engine::Button& homeButtonButton = homeGo.AddComponent<engine::Button>();
  homeButtonButton.onClick.AddListener([&frame] { frame.ShowScreen(DailyPlantScreen::kScreenId); });
  homeGo.AddComponent<UITransportDestination>(DailyPlantUnlocked::kDestination);
  auto picture = std::make_shared<engine::Material>("PlantPicture");
  auto desat = std::make_shared<engine::Material>("PlantLocked");
  DailyPlantButton::Parts bp;
  bp.plantImageMaterial = picture;
  bp.desatMaterial = desat;
  bp.button = &homeButtonButton;
  bp.highlight = &Shape(homeGo, "Highlight", {250, 280}, {0, 0}, Color{1, 0.9f, 0.4f, 0.35f}, Rounded()).gameObject();
  bp.images.push_back(&Shape(homeGo, "Pot", {110, 70}, {0, -40}, kPot, Rounded()));
  bp.images.push_back(&Shape(homeGo, "Stem", {14, 90}, {0, 30}, kStem, Rounded()));
  bp.images.push_back(&Shape(homeGo, "LeafL", {60, 30}, {-26, 40}, kLeaf, Disc()));
  bp.images.push_back(&Shape(homeGo, "LeafR", {60, 30}, {26, 52}, kLeaf, Disc()));
  bp.images.push_back(&Shape(homeGo, "Bud", {40, 40}, {0, 80}, kPetal, Disc()));
  bp.waterTimerText = &ui::Label(homeGo, "Timer", {220, 50}, {0, -100}, 36, Color::White());
  bp.callToAction = &ui::Label(homeGo, "Action", {220, 50}, {0, -100}, 36, Color::White(), "plant_button_water");
  GameObject& lock = ui::Box(homeGo, "Lock", {220, 50}, {0, -100});
  ui::Label(lock, "Text", {220, 50}, {0, 0}, 32, Color::White(), "plant_locked");
  bp.lockInfo = &lock;
  auto& homeButton = homeGo.AddComponent<DailyPlantButton>(manager, config.inGameConfig, bp);
  set.homeButton = &homeButton;
  set.homeButtonButton = &homeButtonButton;

  if (config.inGameConfig) {
    auto& unlocked = home.parts().root->AddComponent<DailyPlantUnlocked>(
        *config.inGameConfig, homeButton,
        engine::ProceduralSprites::WholeTexture(engine::ProceduralSprites::Paint(
            "plant_key", 64, 64, [](float u, float v) {
              const bool bow = (u - 0.3f) * (u - 0.3f) + (v - 0.5f) * (v - 0.5f) < 0.04f;
              const bool shaft = u > 0.4f && u < 0.9f && v > 0.45f && v < 0.55f;
              const bool tooth = u > 0.75f && u < 0.85f && v > 0.3f && v < 0.5f;
              return bow || shaft || tooth ? kCoin : Color{0, 0, 0, 0};
            })));
    unlocked.raycastersToDisable.push_back(&homeButtonButton);
    home.Interrupts().AddInterrupter(unlocked);
  }
  return set;
}

HomeScreen::WidgetBuilder PlantWidgetsBuilder(PlantScreenConfig config, PlantScreenSet* set) {
  return [config = std::move(config), set](HomeScreen& home) {
    PlantScreenSet built = BuildPlantScreen(home, config);
    if (set) *set = built;
  };
}

}  // namespace zolt
