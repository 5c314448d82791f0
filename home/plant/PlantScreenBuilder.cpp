/*
 * Builds the plant screen, its help popups and its home-screen button in code, and returns raw
 * pointers to selected parts. The helpers paint shapes as textures and assemble pictures from
 * tinted images; BuildPlantScreen arranges these and hands them to components through Parts
 * structs. Construction order matters: components take references to ones built earlier, and later
 * siblings are drawn over earlier ones. The screen is assembled inactive, then woken, registered
 * and initialised, and put away until the home button shows it.
 */
#include "home/plant/PlantScreenBuilder.h"

#include <algorithm>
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
#include "framework/ui/style/Icons.h"
#include "framework/ui/style/UiKit.h"
#include "skins/ui/TextFieldLook.h"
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

namespace color = style::color;
using style::Font;

// The plant's own colours: the world it stands in has no place in the UI palette.
const Color kStem{0.29f, 0.62f, 0.3f, 1};
const Color kLeaf{0.38f, 0.76f, 0.36f, 1};
const Color kPetal{0.97f, 0.55f, 0.7f, 1};
const Color kHeart{0.99f, 0.85f, 0.3f, 1};
const Color kPot{0.78f, 0.45f, 0.28f, 1};
const Color kRim{0.7f, 0.38f, 0.22f, 1};
const Color kWaterBlue{0.25f, 0.6f, 0.95f, 1};
// Taken from the UI palette, unlike its neighbours, so the snail's coins and the key picture
// follow the accent colour.
const Color kCoin = color::kAccent;

// A white shape painted from a signed distance (in texture units, negative inside),
// anti-aliased over one pixel; tint it with the image colour.
template <typename F>
std::shared_ptr<engine::Sprite> PaintShape(const char* key, int w, int h, F&& distance) {
  // Distances are measured in units of the longer side. On a 128 by 96 texture a step in v covers
  // only 96 pixels, so a shape that wants an even edge has to scale its v distances by 0.75
  // itself.
  const float px = static_cast<float>(std::max(w, h));
  return std::const_pointer_cast<engine::Sprite>(engine::ProceduralSprites::WholeTexture(
      engine::ProceduralSprites::Paint(key, w, h,
                                       [&](float u, float v) {
                                         // Turns distance into coverage. At px = 128 the outline
                                         // itself gets alpha 0.5, a point 1/256 inside gets 1 and
                                         // a point 1/256 outside gets 0, which makes the ramp one
                                         // pixel wide.
                                         return Color{1, 1, 1, engine::Clamp01(0.5f - distance(u, v) * px)};
                                       }),
      px));
}

std::shared_ptr<engine::Sprite> Disc() {
  return std::const_pointer_cast<engine::Sprite>(engine::ProceduralSprites::Disc());
}

// A leaf: two arcs meeting in a point at each end.
std::shared_ptr<engine::Sprite> Leaf() {
  // The static keeps one sprite for the whole run, so the texture is painted on the first call
  // only; the shapes below do the same.
  static const auto leaf = PaintShape("plant_leaf", 128, 64, [](float u, float v) {
    // The intersection of two discs, one above and one below the middle: a lens
    // pointed at both tips (x and y in half-widths and half-heights).
    const float x = (u - 0.5f) * 2, y = (v - 0.5f) * 2;
    // Chosen so that both circles pass through the tips at x = -1 and 1, y = 0, and the lens is b
    // high on each side. With b = 0.9, c is about 0.106 and r about 1.006: the hypotenuse of 1 and
    // c is r again, and r - c is 0.9.
    constexpr float b = 0.9f, c = (1 - b * b) / (2 * b), r = b + c;
    // The larger of two distances is the intersection of the discs. The factor 0.5 turns
    // half-widths back into the texture units PaintShape expects.
    return std::max(std::hypot(x, y + c) - r, std::hypot(x, y - c) - r) * 0.5f;
  });
  return leaf;
}

// A petal: round at its outer end, narrowing to the flower's heart.
std::shared_ptr<engine::Sprite> Petal() {
  static const auto petal = PaintShape("plant_petal", 96, 96, [](float u, float v) {
    const float x = u - 0.5f, y = v - 0.5f;
    const float round = std::hypot(x, y) - 0.42f;
    // Half the width allowed at this height: 0.42 at the middle, falling to 0.12 at the lower
    // edge, where y is -0.5. Above the middle only the circle counts, so the round end points up
    // before any rotation.
    const float taper = std::abs(x) - (0.42f - 0.3f * std::max(0.0f, -y) / 0.5f);
    return y < 0 ? std::max(round, taper) : round;
  });
  return petal;
}

// The pot's body: wider at the top than at its foot, with rounded corners.
std::shared_ptr<engine::Sprite> PotBody() {
  static const auto body = PaintShape("plant_pot", 128, 96, [](float u, float v) {
    // From 0.30 at the foot to 0.46 at the top, so the body takes up about 60 percent of the
    // texture's width below and 92 percent above.
    const float halfWidth = 0.30f + 0.16f * v;  // in u, at height v
    const float side = std::abs(u - 0.5f) - halfWidth;
    const float bottom = 0.04f - v, top = v - 0.98f;
    // The 0.75 is 96 / 128, which brings the vertical distances to the scale of the horizontal
    // ones. Subtracting 0.01 moves the whole outline slightly outward.
    return std::max({side * 0.9f, bottom * 0.75f, top * 0.75f}) - 0.01f;
  });
  return body;
}

// The snail's shell: a disc with a spiral groove.
std::shared_ptr<engine::Sprite> Shell() {
  static const auto shell = PaintShape("plant_shell", 96, 96, [](float u, float v) {
    const float x = u - 0.5f, y = v - 0.5f, r = std::hypot(x, y);
    const float disc = r - 0.46f;
    const float a = std::atan2(y, x) + 3.14159265f;  // 0 .. 2 pi
    const float turn = 0.09f;
    float groove = 1;
    // Finds the nearest of four spiral arms. Arm k runs from radius 0.09k to 0.09(k + 1) over one
    // full turn, so each arm begins where the one before it ended, and the spiral stops at 0.36,
    // inside the disc's 0.46.
    for (int k = 0; k < 4; ++k) groove = std::min(groove, std::abs(r - turn * (a / 6.2831853f + static_cast<float>(k))));
    // Cuts the groove out as transparency wherever an arm is closer than 0.018. At a = pi the
    // third arm lies at radius 0.225: a point at 0.22 is 0.005 away and falls into the groove, one
    // at 0.2 is 0.025 away and stays shell.
    return std::max(disc, 0.018f - groove);
  });
  return shell;
}

std::shared_ptr<engine::Sprite> Rounded() {
  return std::const_pointer_cast<engine::Sprite>(engine::ProceduralSprites::RoundedRect(30));
}

// Makes one tinted picture part and returns its image, so callers can rotate it or pass it on.
// Raycasts are off because these parts are decoration: touches have to reach the buttons they sit
// on. Without a sprite the image stays a plain box, as the floor does.
engine::Image& Shape(GameObject& parent, const char* name, Vec2 size, Vec2 pos, Color color,
                     std::shared_ptr<engine::Sprite> sprite = nullptr) {
  auto& image = ui::Box(parent, name, size, pos).AddComponent<engine::Image>();
  image.SetColor(color);
  image.SetRaycastTarget(false);
  if (sprite) image.SetSprite(std::move(sprite));
  return image;
}

// The counterpart of Shape for a layer that fills its parent. It takes no touches either, so even
// a cover over the whole screen does not block input by itself.
engine::Image& Stretch(GameObject& parent, const char* name, Color color) {
  GameObject& go = parent.AddChild(name);
  engine::RectTransform::Ensure(go).StretchToParent();
  auto& image = go.AddComponent<engine::Image>();
  image.SetColor(color);
  image.SetRaycastTarget(false);
  return image;
}

// One growth level's plant, drawn at twice the size it is shown (the viewer
// shows it at half scale): a stem that gets taller, a pair of leaves per level
// and, from level 6, a flower that opens wider.
GameObject& LevelPlant(GameObject& parent, int level, const std::shared_ptr<engine::Material>& material) {
  GameObject& root = parent.AddChild("Level" + std::to_string(level));
  engine::RectTransform::Ensure(root).SetSizeDelta({10, 10});
  auto& index = root.AddComponent<PlantWitherIndex>(material);
  // The stem's height, and with it the position of the flower or bud: 160 at level 0, 700 at level
  // 6 and 970 at level 9, before the viewer's half scale.
  const float h = 160 + 90.0f * static_cast<float>(level);
  GameObject& body = root.AddChild("Body");
  engine::RectTransform::Ensure(body).SetSizeDelta({10, 10});
  // Every part gets the same material, which the index and the viewer also hold, so one change to
  // it reaches the whole plant. A new part has to go through this too.
  auto paint = [&](engine::Image& i) { i.SetSharedMaterial(material); };
  paint(Shape(body, "Stem", {34, h}, {0, h / 2}, kStem, Rounded()));
  std::vector<GameObject*> leaves;
  const int pairs = 1 + level;
  for (int i = 0; i < pairs; ++i) {
    // Spreads the pairs from 70 upward and ends short of the stem's tip, because i stays below
    // pairs. Level 1 has h = 250 and two pairs, which land at 70 and 140. The right leaf of each
    // pair sits 24 higher than the left.
    const float y = 70 + (h - 110) * static_cast<float>(i) / static_cast<float>(std::max(1, pairs));
    for (int side : {-1, 1}) {
      engine::Image& leaf = Shape(body, "Leaf", {128, 60}, {side * 72.0f, y + (side > 0 ? 24 : 0)}, kLeaf, Leaf());
      // The sign follows the side, so the outer end of both leaves tilts upward.
      leaf.transform().SetLocalRotationZ(side * 28.0f);
      paint(leaf);
      leaves.push_back(&leaf.gameObject());
    }
  }
  if (level >= 6) {
    // The petal size: 70 at level 6, growing by 18 a level to 124 at level 9. The heart scales
    // with it.
    const float r = 70 + 18.0f * static_cast<float>(level - 6);
    for (int p = 0; p < 6; ++p) {
      // Six petals, 60 degrees apart, each centred half its size from the heart. The sprite points
      // up, at 90 degrees, so petal 1 at 60 degrees is turned by -30.
      const float a = static_cast<float>(p) * 3.14159265f / 3;
      engine::Image& petal =
          Shape(body, "Petal", {r, r}, {std::cos(a) * r * 0.5f, h + std::sin(a) * r * 0.5f}, kPetal, Petal());
      // Each petal points out from the heart.
      petal.transform().SetLocalRotationZ(a * 180 / 3.14159265f - 90);
      paint(petal);
    }
    // Added after the petals, so it covers their narrow ends.
    paint(Shape(body, "Heart", {r * 0.7f, r * 0.7f}, {0, h}, kHeart, Disc()));
  } else {
    paint(Shape(body, "Bud", {70, 70}, {0, h}, kLeaf, Disc()));
  }
  // PlantCoinSender::Send looks this child up by name on the plant object it receives, so the name
  // and its place under the plant's root have to stay.
  ui::Box(root, "CoinPoint", {10, 10}, {0, h + 60});
  // The listener refers to the index, so the index must be added first; the leaves are passed as
  // pointers to objects in this same tree.
  root.AddComponent<PlantWitherScaleListener>(index, leaves);
  return root;
}

// A help page of the plant screen: a text and an OK button that closes it.
class PlantHelpPopup : public UIPopup {};

// The builder keeps textKey as a bare pointer and runs when the prefab is instantiated, so pass a
// string literal or other storage that outlives the prefab.
engine::Prefab HelpPopup(const char* textKey) {
  return engine::Prefab("PlantHelp", [textKey](GameObject& go) {
    style::PopupFrame(go, {820, 600});
    style::Icon(go, "Icon", {0, 200}, 88, style::icon::kHelp, color::kAccent);
    engine::Text& text = style::Label(go, "Text", {0, 20}, {720, 220}, Font::Body, color::kText, textKey);
    text.SetWordWrap(true);
    engine::Button& ok = *style::MakeButton(go, "Ok", {0, -200}, {320, 120},
                                            ButtonOptionsOf(style::ButtonKind::Primary, "plant_help_ok"))
                              .button;
    ok.gameObject().AddComponent<BackButton>();
    auto& popup = go.AddComponent<PlantHelpPopup>();
    // The reference stays valid because the button is a child of the object that carries the
    // popup.
    ok.onClick.AddListener([&popup] { popup.CloseSelf(); });
  });
}

// Plays one of the plant's sounds ("water", "water_drop", "growth", "coin",
// "snail") from the object; without the sound library the plant stays quiet.
std::function<void(const std::string&)> PlantSound(GameObject& source) {
  // Captures the source by reference, so the returned function must not outlive that object. The
  // callers here give it to a component on the same object or, for the coin counter, to the screen
  // above it.
  return [&source](const std::string& name) {
    const Korvi::AudioClipObject* clip = nullptr;
    try {
      // Looked up anew at each play, with the prefix added here: callers pass "snail" for the clip
      // "plant_snail". If the lookup throws, clip stays null and nothing is broadcast.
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
  // The finger's order is one above the dimmer's, so the hand is not darkened, and both lie above
  // the home screen's own order.
  look.dimmerOrder = HomeScreen::kSortingOrder + 40;
  look.fingerOrder = HomeScreen::kSortingOrder + 41;
  look.dim = 0.6f;
  look.hand = style::Icons::Get(style::icon::kHand);
  return GuideOverlay::Build(screen, look);
}

// Makes one layer of the water button. The layers fill the same area and overlap, so each is
// handed to WaterPlantButton as a separate object.
GameObject& Face(GameObject& button, const char* name) {
  GameObject& go = button.AddChild(name);
  engine::RectTransform::Ensure(go).StretchToParent();
  return go;
}

}  // namespace

// Builds into the given home screen. The set it returns holds plain pointers to components that
// belong to the scene's objects, so they are valid only while those objects exist.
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

  // The parts are placed around the pot's own centre at -330. The body, 260 high and 12 below it,
  // spans -472 to -212, which puts its foot on the floor, whose upper edge is at -320.
  GameObject& pot = ui::Box(world, "Pot", {10, 10}, {0, -330});
  Shape(pot, "Shadow", {420, 56}, {0, -145}, Color{0, 0, 0, 0.18f}, Disc());
  Shape(pot, "Body", {400, 260}, {0, -12}, kPot, PotBody());
  Shape(pot, "Rim", {400, 72}, {0, 110}, kRim, Rounded());
  // Dark ink reads on the clay.
  engine::Text& nameTag = style::Label(pot, "NameTag", {0, -20}, {280, 70}, Font::Body, color::kTextOnAccent);

  // Parked 1500 above the pot; NewPlantSequencePlayer receives both the bag and the pot further
  // down.
  GameObject& seed = ui::Box(pot, "SeedBag", {10, 10}, {0, 1500});
  engine::Image& bag = Shape(seed, "Bag", {170, 210}, {0, 240}, Color{0.86f, 0.72f, 0.5f, 1}, Rounded());
  engine::Image& bagShadow = Shape(seed, "BagShadow", {150, 30}, {0, 120}, Color{0, 0, 0, 0.15f}, Disc());
  auto& seedBag = seed.AddComponent<PlantSeedBag>(&bag, &bagShadow);

  GameObject& viewerGo = world.AddChild("Viewer");
  engine::RectTransform::Ensure(viewerGo).StretchToParent();
  // Meets the top of the rim: -330 + 110 + 36 = -184. The stem begins at the plant's local zero,
  // so it seems to grow out of the pot. Moving the pot means moving this as well.
  GameObject& plantParent = ui::Box(viewerGo, "PlantParent", {10, 10}, {0, -185});
  auto material = std::make_shared<engine::Material>("Plant");
  // The plant's name on a chip of its own, readable on the day's sky and the night's.
  GameObject& nameChip = ui::Box(viewerGo, "NameChip", {520, 110}, {0, 560});
  style::RoundedFill(nameChip, color::kSurface.WithAlpha(0.9f), style::radius::kLarge);
  engine::Text& nameText = style::Label(nameChip, "Name", {0, 0}, {480, 96}, Font::Title, color::kText);

  GameObject& balloon = ui::Box(viewerGo, "StateBalloon", {420, 130}, {230, 330});
  style::RoundedFill(balloon, Color::White(), style::radius::kLarge);
  engine::Image& face = Shape(balloon, "Face", {84, 84}, {-148, 0}, kHeart, Disc());
  engine::Text& moodText =
      style::Label(balloon, "Mood", {50, 0}, {290, 96}, Font::Body, color::kTextOnAccent, "plant_mood_perfect");

  GameObject& dropGo = ui::Box(viewerGo, "WaterDrop", {10, 10}, {0, 480});
  auto& drop = dropGo.AddComponent<engine::ParticleSystem>();
  drop.space = engine::DrawSpace::Canvas;
  drop.sortingLayerName = "Overlay";
  drop.startColor = kWaterBlue;
  // With no starting speed, gravity alone moves the single drop. From 480 to the collision line at
  // -120 it falls 600 units, which at 2400 takes about 0.7 s, well within the lifetime of 5 s.
  drop.startSpeedMin = drop.startSpeedMax = 0;
  drop.startSizeMin = drop.startSizeMax = 56;
  drop.startLifetime = 5;
  drop.gravity = 2400;
  drop.burstCount = 1;
  drop.collideBelow = true;
  drop.collisionY = -120;  // the soil, in canvas units
  auto& collision = dropGo.AddComponent<ParticleCollisionCallbackHandler>();
  set.waterDrop = &drop;

  // Builds a looping effect that starts by itself when its object wakes. The viewer therefore
  // receives the objects and not the particle systems. The negative gravity makes the sparkles
  // drift upward, against the water drop's fall.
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
  // Named after Happy, but handed to the viewer as perfectParticleSystem.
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
  // Captures the shared material by value, so levels built later use the very material given to
  // the viewer above, and it stays alive as long as the template does.
  vp.levelTemplate = [material](GameObject& parent, int level) -> GameObject& {
    return LevelPlant(parent, level, material);
  };
  auto& viewer = viewerGo.AddComponent<PlantViewer>(vp);
  set.viewer = &viewer;

  // The snail on the floor, and the coins it gives.
  GameObject& snail = ui::Box(world, "Snail", {200, 130}, {-380, -560});
  GameObject& snailSprite = ui::Box(snail, "Sprite", {200, 130}, {0, 0});
  Shape(snailSprite, "Body", {180, 50}, {0, -35}, Color{0.93f, 0.8f, 0.55f, 1}, Rounded());
  Shape(snailSprite, "Shell", {110, 110}, {-15, 10}, Color{0.72f, 0.45f, 0.3f, 1}, Shell());
  Shape(snailSprite, "Eye", {22, 22}, {75, 10}, color::kTextOnAccent, Disc());
  auto& snailButton = snail.AddComponent<engine::Button>();
  // An invisible image as the touch area: the snail's visible parts are made by Shape and take no
  // raycasts, so without it the button would have nothing to hit.
  snail.AddComponent<engine::Image>().SetColor(Color{0, 0, 0, 0});
  GameObject& crying = ui::Box(snail, "Crying", {160, 90}, {40, 120});
  style::RoundedFill(crying, Color::White(), style::radius::kMedium);
  style::Label(crying, "Text", {0, 0}, {140, 80}, Font::Heading, color::kTextOnAccent).SetText(";_;");
  GameObject& snailCoins = ui::Box(snail, "Coins", {10, 10}, {0, 40});
  auto& coinPs = AddCoinBurst(snailCoins, kCoin, {});
  DailyPlantSnail::Parts sn;
  // Equal to the snail's starting position above; change both together.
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
  engine::Button& close = *style::MakeButton(ui, "Close", {-400, 640}, {220, 110},
                                             ButtonOptionsOf(style::ButtonKind::Secondary, "plant_back", style::icon::kBack))
                               .button;
  // Not interactable while the new plant is named: the back key waits too.
  close.gameObject().AddComponent<BackButton>();
  style::Counter coins = style::MakeCounter(ui, "CoinUi", {0, 640}, style::icon::kCoin, Font::Body);
  GameObject& coinUi = coins.object();
  const float coinWidth = engine::RectTransform::Ensure(coinUi).sizeDelta().x;
  // Placed after the counter is built because its width is known only then. The centre is chosen
  // so that the right edge keeps the side margin, with 540 as half of a 1080 wide canvas: a margin
  // of 40 and a width of 260 would give x = 370 and a right edge at 500.
  engine::RectTransform::Ensure(coinUi).SetAnchoredPosition({540 - style::margin::kSide - coinWidth / 2, 640});
  engine::Text& coinCount = *coins.value;
  coinCount.gameObject().SetName("Count");
  auto& coinCounter = coinUi.AddComponent<CurrencyUi>();
  coinCounter._counterText = &coinCount.gameObject().AddComponent<CounterText>();
  coinCounter._currencyType = config.coin;
  // Gives null when the configuration holds no manager or one of another type, so the counter may
  // be left without a manager.
  coinCounter._currencyManager = dynamic_cast<Korvi::Currency::CurrencyManager*>(config.currencyManager);
  coinUi.AddComponent<UITransportDestination>(DailyPlantScreen::kCoinDestination);
  // The flowering note on a chip of its own, readable on any sky.
  GameObject& flowerChip = ui::Box(ui, "FlowerText", {560, 90}, {220, 470});
  style::RoundedFill(flowerChip, color::kSurface.WithAlpha(0.9f), style::radius::kMedium);
  engine::Text& flower = style::Label(flowerChip, "Text", {0, 0}, {520, 80}, Font::Body, color::kAccent, "plant_flower");

  // Added before the water button and the coin sender, which both take a reference to it.
  auto& rewardController = ui.AddComponent<DailyPlantRewardController>(manager);

  GameObject& waterGo = ui::Box(ui, "WaterButton", {300, 300}, {0, -720});
  auto& waterImage = waterGo.AddComponent<engine::Image>();
  waterImage.SetSprite(Disc());
  waterImage.SetColor(color::kSecondary);
  engine::Button& waterButtonButton = waterGo.AddComponent<engine::Button>();
  waterButtonButton.pressedColor = {0.8f, 0.8f, 0.8f, 1};
  Shape(waterGo, "Rim", {300, 300}, {0, 0}, color::kText, std::const_pointer_cast<engine::Sprite>(engine::ProceduralSprites::Ring(0.05f)));
  waterGo.AddComponent<UITransportDestination>("water_plant_button");
  WaterPlantButton::Parts wp;
  wp.button = &waterButtonButton;
  wp.highlight = &Shape(waterGo, "Highlight", {350, 350}, {0, 0}, color::kAccent.WithAlpha(0.8f),
                        std::const_pointer_cast<engine::Sprite>(engine::ProceduralSprites::Ring(0.08f)))
                      .gameObject();
  GameObject& fWater = Face(waterGo, "Water");
  // The petal sprite upside down: its narrow end now points up, which makes a drop.
  Shape(fWater, "Drop", {120, 120}, {0, 36}, kWaterBlue, Petal()).transform().SetLocalRotationZ(180);
  style::Label(fWater, "Text", {0, -86}, {240, 64}, Font::Body, color::kText, "plant_water");
  GameObject& fCooldown = Face(waterGo, "WaterCooldown");
  engine::Image& fill = Shape(fCooldown, "Fill", {120, 120}, {0, 36}, kWaterBlue, Disc());
  // Lets the disc be shown partly filled from one end; WaterPlantButton gets it as waterImage,
  // next to the cooldown's time text.
  fill.SetFillMethod(engine::FillMethod::Vertical);
  wp.waterImage = &fill;
  wp.timeLeftText = &style::Label(fCooldown, "Time", {0, -86}, {240, 64}, Font::Body, color::kText);
  GameObject& fReward = Face(waterGo, "Reward");
  style::Icon(fReward, "Coin", {0, 36}, 120, style::icon::kCoin);
  style::Label(fReward, "Text", {0, -86}, {240, 64}, Font::Body, color::kAccent, "plant_reward");
  GameObject& fRecover = Face(waterGo, "Recover");
  style::Label(fRecover, "Text", {0, 0}, {240, 120}, Font::Body, color::kText, "plant_recover").SetWordWrap(true);
  GameObject& fRecoverAd = Face(waterGo, "RecoverWithAd");
  style::Label(fRecoverAd, "Text", {0, 20}, {240, 110}, Font::Body, color::kText, "plant_recover_ad").SetWordWrap(true);
  GameObject& fRecovering = Face(waterGo, "Recovering");
  wp.recoveringColoredImage = &Shape(fRecovering, "Pulse", {200, 200}, {0, 0}, Color::White(), Disc());
  wp.recoveringTimeLeftText = &style::Label(fRecovering, "Time", {0, 0}, {240, 64}, Font::Body, color::kTextOnAccent);
  wp.water = &fWater;
  wp.waterCooldown = &fCooldown;
  wp.reward = &fReward;
  wp.recover = &fRecover;
  wp.recoverWithAd = &fRecoverAd;
  wp.recovering = &fRecovering;
  wp.playSound = PlantSound(waterGo);
  // Without an ads manager the recover-with-ad face keeps its label but gets no ad button, and the
  // two ad fields of the parts keep their defaults.
  if (config.adsManager) {
    GameObject& adGo = ui::Box(fRecoverAd, "AdButton", {280, 280}, {0, 0});
    auto& adButton = adGo.AddComponent<engine::Button>();
    // Transparent, there only to give the ad button an area to touch.
    adGo.AddComponent<engine::Image>().SetColor(Color{0, 0, 0, 0});
    GameObject& waiting = ui::Box(adGo, "Waiting", {10, 10}, {0, -80});
    style::Label(waiting, "Text", {0, 0}, {240, 50}, Font::Caption, color::kText, "plant_ad_waiting");
    GameObject& content = ui::Box(adGo, "Content", {10, 10}, {0, -80});
    auto& rewarded = adGo.AddComponent<RewardedAdButton>();
    rewarded.SetParts(config.adsManager, &waiting, &content, &adButton);
    adGo.AddComponent<RewardedAdsViewEventLogger>();
    wp.rewardedAdButton = &rewarded;
    wp.recoverAdsPlacement = config.recoverPlacement;
  }
  auto& waterButton = waterGo.AddComponent<WaterPlantButton>(manager, rewardController, wp);
  // Coins are added as the last child of the controls, so they are drawn over the water button
  // they fly into. The sender lives on the controls too, so closing the screen disables it and
  // lands a coin still in flight.
  ui.AddComponent<PlantCoinSender>(viewer, rewardController, ui, waterGo);
  set.waterButton = &waterButton;

  // The naming page of the first visit, on a cover over the whole screen: a panel
  // with the question, the name field and the button that confirms it.
  engine::Image& white = Stretch(screenGo, "WhiteCover", color::kBackground);
  // The reason the background component is added only now, although its backdrop was built first:
  // the cover must be among its parts, and it has to be created after the controls to lie over
  // them.
  bg.white.push_back(&white);
  auto& background = backdrop.AddComponent<DailyPlantBackground>(manager, bg);
  // Created after the cover, so the naming page is drawn on top of it.
  GameObject& naming = screenGo.AddChild("Naming");
  engine::RectTransform::Ensure(naming).StretchToParent();
  style::MakePanel(naming, "NamingPanel", {0, 250}, {860, 620});
  GameObject& giveAName = ui::Box(naming, "GiveAName", {780, 120}, {0, 440});
  style::Label(giveAName, "Text", {0, 0}, {780, 110}, Font::Title, color::kText, "plant_give_name");
  engine::InputField& input = engine::InputField::Create(naming, "NameInput", {700, 130}, style::type::kHeading);
  ApplyTextFieldLook(input);
  input.SetCharacterLimit(10);
  engine::RectTransform::Ensure(input.gameObject()).SetAnchoredPosition({0, 260});
  engine::Button& confirm = *style::MakeButton(naming, "Confirm", {0, 80}, {360, 130},
                                               ButtonOptionsOf(style::ButtonKind::Primary, "plant_confirm"))
                                 .button;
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
  // Built before the sequence player, which receives the dimmer and the finger among its parts.
  GuideOverlay pointer = BuildFirstWaterPointer(screenGo);
  np.darkScreen = pointer.dark;
  np.fingerPointer = pointer.finger;
  // Needs the water button, the viewer and the background by reference, so it comes after all
  // three.
  auto& sequence = naming.AddComponent<NewPlantSequencePlayer>(waterButton, viewer, background, np);
  set.sequence = &sequence;
  screenGo.AddComponent<PlantScreenViewController>(manager, sequence, viewer);

  // The popups are registered under the ids that the opener below passes to ShowPopup; an id has
  // to match on both sides.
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
  sp.flowerText = &engine::RectTransform::Ensure(flowerChip);
  (void)flower;
  auto& screen = screenGo.AddComponent<DailyPlantScreen>(manager, sp);
  // The id is set before the screen joins the layer, and the home button opens the screen by this
  // same id.
  screen.SetId(DailyPlantScreen::kScreenId);
  set.screen = &screen;
  // Sits under the home's root and not on the screen, so putting the screen away does not
  // deactivate it.
  home.parts().root->AddChild("DailyPlantEventLogger").AddComponent<DailyPlantEventLogger>(&screen, &waterButton, &snailButton);

  // The focus handler stays awake while the screen is closed, and also while a game
  // hides the home's root: leaving the app from a game still leaves the reminder.
  GameObject& focus = home.parts().root->scene()->CreateObject("DailyPlantFocus");
  focus.AddComponent<DailyPlantApplicationFocusHandler>(manager, config.isKorean);

  // Everything is in place: wake it as the screen layer would, then put it away.
  screenGo.SetActive(true);
  // Registered and initialised while active, and only then switched off. From here on the screen
  // is opened through the frame.
  layer->AddScreen(screen);
  screen.Initialize();
  screenGo.SetActive(false);

  // The plant's button on the home screen, which opens the plant screen.
  GameObject& homeGo = ui::Box(home.WidgetRoot(), "DailyPlantButton", {220, 250}, {390, -330});
  // Unlike the picture parts below, this image keeps its raycasts, so the whole panel is the
  // button's touch area.
  auto& homeImage = homeGo.AddComponent<engine::Image>();
  homeImage.SetColor(color::kSurface);
  homeImage.SetSprite(std::const_pointer_cast<engine::Sprite>(engine::ProceduralSprites::RoundedRect(style::radius::kMedium)));
  engine::Button& homeButtonButton = homeGo.AddComponent<engine::Button>();
  homeButtonButton.onClick.AddListener([&frame] { frame.ShowScreen(DailyPlantScreen::kScreenId); });
  homeGo.AddComponent<UITransportDestination>(DailyPlantUnlocked::kDestination);
  auto picture = std::make_shared<engine::Material>("PlantPicture");
  auto desat = std::make_shared<engine::Material>("PlantLocked");
  DailyPlantButton::Parts bp;
  bp.plantImageMaterial = picture;
  bp.desatMaterial = desat;
  bp.button = &homeButtonButton;
  // 30 wider and 30 higher than the button, so 15 units show around each edge.
  bp.highlight = &Shape(homeGo, "Highlight", {250, 280}, {0, 0}, Color{1, 0.9f, 0.4f, 0.35f}, Rounded()).gameObject();
  // DailyPlantButton reaches the picture only through this list, together with the two materials
  // above. A part left out of it would not follow the button's changes.
  bp.images.push_back(&Shape(homeGo, "Pot", {110, 76}, {0, -40}, kPot, PotBody()));
  bp.images.push_back(&Shape(homeGo, "Stem", {14, 90}, {0, 30}, kStem, Rounded()));
  bp.images.push_back(&Shape(homeGo, "LeafL", {60, 30}, {-26, 40}, kLeaf, Leaf()));
  bp.images.push_back(&Shape(homeGo, "LeafR", {60, 30}, {26, 52}, kLeaf, Leaf()));
  bp.images.push_back(&Shape(homeGo, "Bud", {40, 40}, {0, 80}, kPetal, Disc()));
  // The timer, the call to action and the lock share the position 100 below the centre, so showing
  // more than one of them would print them over each other.
  bp.waterTimerText = &style::Label(homeGo, "Timer", {0, -100}, {210, 50}, Font::Caption, color::kText);
  bp.callToAction =
      &style::Label(homeGo, "Action", {0, -100}, {210, 50}, Font::Caption, color::kText, "plant_button_water");
  GameObject& lock = ui::Box(homeGo, "Lock", {220, 50}, {0, -100});
  style::Icon(lock, "Icon", {-80, 0}, 36, style::icon::kLock, color::kMutedText);
  style::Label(lock, "Text", {20, 0}, {170, 50}, Font::Caption, color::kText, "plant_locked");
  bp.lockInfo = &lock;
  auto& homeButton = homeGo.AddComponent<DailyPlantButton>(manager, config.inGameConfig, bp);
  set.homeButton = &homeButton;
  set.homeButtonButton = &homeButtonButton;

  // Without a game configuration there is no unlock sequence to interrupt the home screen. The
  // button above is still built and receives the null pointer.
  if (config.inGameConfig) {
    auto& unlocked = home.parts().root->AddComponent<DailyPlantUnlocked>(
        *config.inGameConfig, homeButton,
        engine::ProceduralSprites::WholeTexture(engine::ProceduralSprites::Paint(
            "plant_key", 64, 64, [](float u, float v) {
              // A disc of radius 0.2 around (0.3, 0.5). It reaches u = 0.5 and the shaft starts at
              // 0.4, so the two join without a gap. The key is painted in its final colour, with
              // hard edges and no tinting, unlike the shapes from PaintShape.
              const bool bow = (u - 0.3f) * (u - 0.3f) + (v - 0.5f) * (v - 0.5f) < 0.04f;
              const bool shaft = u > 0.4f && u < 0.9f && v > 0.45f && v < 0.55f;
              const bool tooth = u > 0.75f && u < 0.85f && v > 0.3f && v < 0.5f;
              return bow || shaft || tooth ? kCoin : Color{0, 0, 0, 0};
            })));
    // Hands the plant's button to the unlock sequence as one of the raycasters to disable; this
    // must be in place before the sequence is registered as an interrupter.
    unlocked.raycastersToDisable.push_back(&homeButtonButton);
    home.Interrupts().AddInterrupter(unlocked);
  }
  return set;
}

HomeScreen::WidgetBuilder PlantWidgetsBuilder(PlantScreenConfig config, PlantScreenSet* set) {
  // The closure owns its copy of the configuration but keeps set as a bare pointer, so a set that
  // is passed must live until the builder runs. Its pointers are filled in only then; null means
  // the caller does not need them.
  return [config = std::move(config), set](HomeScreen& home) {
    PlantScreenSet built = BuildPlantScreen(home, config);
    if (set) *set = built;
  };
}

}  // namespace zolt
