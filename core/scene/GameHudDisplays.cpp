#include "core/scene/GameHudDisplays.h"

#include "core/effects/BonusBubble.h"
#include "core/environment/GameEnvironment.h"
#include "core/scene/GameOverTimerUI.h"
#include "core/scene/HighScoreUI.h"
#include "core/scene/InGameGaugeIndicator.h"
#include "core/scene/InGameLevelUI.h"
#include "core/scene/ScoreUI.h"
#include "core/scoring/HighScoreTargeter.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/Text.h"
#include "framework/ui/counters/ProgressBarUI.h"
#include "framework/ui/style/UiKit.h"

namespace zolt {

namespace {

// The canvas is 1080 x 1920; the board's top edge is 240 units below the top.
constexpr float kRowY = GameHudDisplays::kTopRowY;
constexpr engine::Vec2 kScoreBox = GameHudDisplays::kScoreBox;
constexpr engine::Vec2 kSideBox{250, 64};
constexpr float kTrophySide = 64;

engine::RectTransform& Place(engine::GameObject& go, engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size) {
  auto& rt = engine::RectTransform::Ensure(go);
  rt.SetAnchors(anchor, anchor);
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(offset);
  return rt;
}

// A child placed against its parent's anchor point.
engine::GameObject& Anchored(engine::GameObject& parent, const char* name, engine::Vec2 anchor, engine::Vec2 offset,
                             engine::Vec2 size) {
  auto& go = parent.AddChild(name);
  Place(go, anchor, offset, size);
  return go;
}

engine::Image& Bar(engine::GameObject& parent, const char* name, engine::Color color) {
  auto& go = parent.AddChild(name);
  auto& rt = engine::RectTransform::Ensure(go);
  rt.SetAnchors({0, 0}, {1, 1});
  rt.SetSizeDelta({0, 0});
  auto& image = go.AddComponent<engine::Image>();
  image.SetSprite(std::const_pointer_cast<engine::Sprite>(engine::ProceduralSprites::RoundedRect(12)));
  image.SetColor(color);
  return image;
}

// The multiplier at the bar's right end: the theme's bubble with the value on it
// and sparks when it changes.
BonusBubble& BuildBonusBubble(engine::GameObject& bar) {
  engine::GameObject& go = bar.AddChild("BonusBubble");
  Place(go, {1, 0.5f}, {70, 0}, {118, 68});
  auto& image = go.AddComponent<engine::Image>();
  image.SetSprite(std::const_pointer_cast<engine::Sprite>(engine::ProceduralSprites::RoundedRect(30)));
  engine::Text& text =
      style::LabelOn(Anchored(go, "BonusText", {0.5f, 0.5f}, {0, 0}, {102, 64}), style::Font::Body);
  engine::GameObject& sparksGo = go.AddChild("Particle");
  Place(sparksGo, {0.5f, 0.5f}, {0, 0}, {10, 10});
  auto& sparks = sparksGo.AddComponent<engine::ParticleSystem>();
  sparks.space = engine::DrawSpace::Canvas;
  sparks.sortingLayerName = "Overlay";
  // Coloured by the theme (FetchSkin).
  sparks.SetBurst({.speedMin = 220, .speedMax = 520, .sizeMin = 10, .sizeMax = 22, .lifetime = 0.6f, .gravity = 900,
                   .count = 14});
  return go.AddComponent<BonusBubble>(text, image, &sparks);
}

}  // namespace

GameHudDisplays& GameHudDisplays::Build(engine::GameObject& canvas, const Options& o) {
  engine::GameObject& root = canvas.AddChild("HudDisplays");
  auto& rootRt = engine::RectTransform::Ensure(root);
  rootRt.SetAnchors({0, 0}, {1, 1});
  rootRt.SetSizeDelta({0, 0});
  Parts parts;

  // The top row: the best (or the target) on the left, the score in the middle with
  // its trophy, and room on the right for the coins and the pause button. Each
  // number's box is fixed; a number that outgrows it shrinks inside it.
  // The score and its trophy on one object, so that the tutorial can hide them
  // and leave the best score in view.
  engine::GameObject& scoreGo = root.AddChild("Score");
  Place(scoreGo, {0.5f, 1}, {0, kRowY}, kScoreBox);
  engine::Text& scoreText =
      style::LabelOn(Anchored(scoreGo, "ScoreLabel", {0.5f, 0.5f}, {0, 0}, kScoreBox), style::Font::Title);
  engine::GameObject& trophies = scoreGo.AddChild("Trophy");
  Place(trophies, {0.5f, 0.5f}, {-kScoreBox.x / 2 - style::space::kS - kTrophySide / 2, 0}, {kTrophySide, kTrophySide});
  parts.score = &scoreGo.AddComponent<ScoreUI>(scoreText, &trophies, o.equipment);

  const bool best = o.kind == Kind::BestScore;
  const float sideX = style::margin::kSide + kSideBox.x / 2;
  style::LabelOn(Anchored(root, best ? "BestCaption" : "TargetCaption", {0, 1}, {sideX, kRowY + 30}, {kSideBox.x, 44}),
                 style::Font::Caption, style::color::kMutedText)
      .gameObject()
      .AddComponent<engine::LocalizedText>()
      .Set(best ? kBestKey : kTargetKey);
  engine::Text& sideText =
      style::LabelOn(Anchored(root, best ? "BestLabel" : "TargetLabel", {0, 1}, {sideX, kRowY - 22}, kSideBox),
                     style::Font::Heading);
  if (best)
    parts.highScore = &root.AddComponent<HighScoreUI>(sideText, o.equipment);
  else
    parts.targetScore = &root.AddComponent<TargetScoreUI>(sideText, o.equipment);

  // The level bar: back, empty track, the filled part, the marker, the texts.
  engine::GameObject& bar = root.AddChild("LevelBar");
  Place(bar, {0.5f, 1}, {0, -178}, {640, 30});
  engine::Image& back = Bar(bar, "Back", style::color::kBackground);
  engine::Image& empty = Bar(bar, "Empty", style::color::kRaised);
  engine::Image& filled = Bar(bar, "Filled", style::color::kBlocks[1]);
  filled.SetFillMethod(engine::FillMethod::Horizontal);
  filled.SetFillAmount(0);
  auto& progress = bar.AddComponent<ProgressBarUI>();
  progress._filledBar = &filled;
  // A level's bar fills to its end and stops there; the next level starts a new bar.
  progress._allowOverflow = true;
  engine::GameObject& markerGo = bar.AddChild("Marker");
  auto& markerRt = Place(markerGo, {0, 0}, {0, 15}, {44, 44});
  auto& markerImage = markerGo.AddChild("Image").AddComponent<engine::Image>();
  Place(markerImage.gameObject(), {0.5f, 0.5f}, {0, 0}, {44, 44});
  markerImage.SetSprite(std::const_pointer_cast<engine::Sprite>(engine::ProceduralSprites::SoftCircle()));
  markerImage.SetColor({1, 0.84f, 0.31f, 1});
  auto& marker = markerGo.AddComponent<InGameGaugeIndicator>(markerRt, markerImage);
  // The level and the multiplier sit with the bar they describe.
  engine::Text& levelText =
      style::LabelOn(Anchored(bar, "LevelText", {0.5f, 0.5f}, {-400, 0}, {140, 56}), style::Font::Body);
  BonusBubble& bubble = BuildBonusBubble(bar);
  engine::Text& levelUpText =
      style::LabelOn(Anchored(root, "LevelUpText", {0.5f, 0.5f}, {0, 0}, {900, 160}), style::Font::Display);
  levelUpText.SetAlpha(0);

  InGameLevelUI::Parts lp;
  lp.progressBar = &progress;
  lp.levelText = &levelText;
  lp.bonusBubble = &bubble;
  lp.barBack = &back;
  lp.barEmpty = &empty;
  lp.barFilled = &filled;
  lp.indicatorImage = &markerImage;
  lp.scoreTargetIndicator = &marker;
  lp.levelUpText = &levelUpText;
  lp.inGameConfig = o.inGameConfig;
  lp.equipment = o.equipment;
  parts.level = &bar.AddComponent<InGameLevelUI>(lp);

  if (o.countdown) {
    engine::Text& timerText = style::LabelOn(
        Anchored(root, "CountdownLabel", {1, 1}, {kCornerBoxX, kTopRowY}, kCornerBox), style::Font::Title);
    parts.countdown = &root.AddComponent<GameOverTimerUI>(timerText);
  }
  return root.AddComponent<GameHudDisplays>(parts);
}

GameHudDisplays::GameHudDisplays(Parts parts) : parts_(parts) {}

GameHudDisplays::~GameHudDisplays() = default;

void GameHudDisplays::InitializeWithHighScore(ScoreController& score, InGameLevelController& level,
                                              HighScoreManager* highScores) {
  parts_.score->Initialize(score, parts_.level);
  if (parts_.highScore) parts_.highScore->Initialize(score, highScores);
  GameEnvironment* env = GameEnvironment::Get(*this);
  if (highScores && env && !targeter_) targeter_ = std::make_unique<HighScoreTargeter>(*env, *highScores);
  parts_.level->Initialize(level, targeter_.get());
}

void GameHudDisplays::InitializeWithTarget(ScoreController& score, InGameLevelController& level,
                                           IScoreTargeter& targeter) {
  parts_.score->Initialize(score, parts_.level);
  parts_.level->Initialize(level, &targeter);
}

void GameHudDisplays::InitializeCountdown(GameOverTimer& timer) {
  if (parts_.countdown) parts_.countdown->Initialize(timer);
}

}  // namespace zolt
