/*
 * Assembles the miniature game as a tree of boxes, images and labels, and attaches the components
 * that colour them from the stage's skin. The SkinPreview component is created first because the
 * parts receive a pointer to it. Positions along the top, bottom and sides are computed from the
 * requested size, while the board and tray blocks use the fixed preview unit. Texts such as the
 * score, level and price are fixed samples.
 */
#include "skins/preview/SkinPreviewStage.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/ui/ItemIcons.h"
#include "framework/ui/style/UiKit.h"
#include "skins/preview/PreviewParts.h"
#include "skins/preview/SkinPreview.h"

namespace zolt {

namespace {

constexpr float kUnit = kPreviewUnit;

using style::Box;

// The box is one and a half times the font size high, so size 64 gets 96 units.
engine::Text& Label(engine::GameObject& parent, const char* name, engine::Vec2 pos, float size, const char* text) {
  engine::GameObject& go = Box(parent, name, pos, {400, size * 1.5f});
  auto& t = go.AddComponent<engine::Text>();
  t.SetFontSize(size);
  t.SetText(text);
  return t;
}

// The preset board: a few lines nearly full, in the skin's colours.
std::vector<PreviewMapCell> PreviewMap() {
  // Each character is one cell: a dot is empty and a digit is the theme index. The first string is
  // the top row, so the 1 in "..1....." on the third row becomes column 2, row 2, index 1.
  std::vector<PreviewMapCell> map;
  const char* rows[] = {"........", "........", "..1.....", ".22.3...", "4443355.", "61.27777", "6612.00.",
                        "66122.05"};
  // The bounds match the eight strings of eight characters and the default 8 x 8 of
  // PreviewGameBoard::Parts; change all of them together.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if (rows[y][x] != '.') map.push_back({{x, y}, rows[y][x] - '0'});
  return map;
}

// Tray blocks are drawn at 0.6 of a board cell, 50 * 0.6 = 30 units, in a holder four blocks wide,
// 120 units. Four block objects are made whatever the shape, so coords may hold at most four
// entries; a three-cell shape leaves one spare.
void Shape(engine::GameObject& parent, SkinPreview& stage, engine::Vec2 pos, std::vector<engine::Vec2Int> coords,
           int color) {
  engine::GameObject& holder = Box(parent, "Shape", pos, {4 * kUnit * 0.6f, 4 * kUnit * 0.6f});
  engine::GameObject& blocks = Box(holder, "Blocks", {0, 0}, {0, 0});
  std::vector<PreviewBlockObject*> made;
  for (int k = 0; k < 4; ++k) {
    engine::GameObject& b = Box(blocks, "Block", {0, 0}, {kUnit * 0.6f, kUnit * 0.6f});
    b.AddComponent<engine::Image>();
    made.push_back(&b.AddComponent<PreviewBlockObject>());
  }
  holder.AddComponent<PreviewShapeObject>(&stage, std::move(coords), color, kUnit * 0.6f, std::move(made), &blocks);
}

}  // namespace

SkinPreview& BuildSkinPreviewStage(engine::GameObject& parent, engine::Vec2 size) {
  engine::GameObject& root = parent.AddChild("SkinPreview");
  engine::RectTransform::Ensure(root).SetSizeDelta(size);
  root.AddComponent<engine::RectMask>();
  auto& stage = root.AddComponent<SkinPreview>();

  engine::GameObject& back = Box(root, "Background", {0, 0}, size);
  back.AddComponent<engine::Image>().SetColor({0.12f, 0.13f, 0.2f, 1});
  back.AddComponent<PreviewBackground>(&stage);

  // Level bar and score along the top.
  engine::GameObject& bar = Box(root, "LevelBar", {0, size.y / 2 - 50}, {size.x * 0.7f, 26});
  auto& barBack = bar.AddComponent<engine::Image>();
  engine::GameObject& empty = Box(bar, "Empty", {0, 0}, {size.x * 0.7f - 8, 18});
  auto& barEmpty = empty.AddComponent<engine::Image>();
  // Shares its left edge with the empty bar at any width. For size.x = 900 the filled bar is 406
  // wide around -108 and the empty one 622 wide around 0, so both begin at -311.
  engine::GameObject& filled = Box(bar, "Filled", {-size.x * 0.12f, 0}, {size.x * 0.46f - 8, 18});
  auto& barFilled = filled.AddComponent<engine::Image>();
  engine::GameObject& target = Box(bar, "Target", {size.x * 0.25f, 0}, {26, 26});
  auto& indicator = target.AddComponent<engine::Image>();
  engine::Text& level = Label(root, "Level", {-size.x * 0.35f - 30, size.y / 2 - 50}, 30, "3");
  engine::GameObject& bubble = Box(root, "Bubble", {size.x * 0.35f + 40, size.y / 2 - 50}, {90, 44});
  auto& bubbleImage = bubble.AddComponent<engine::Image>();
  engine::Text& bubbleText = Label(bubble, "Text", {0, 0}, 26, "+3%");
  PreviewLevelUI::Parts lp{&stage, &level, &bubbleText, &bubbleImage, &barBack, &barEmpty, &barFilled, &indicator};
  bar.AddComponent<PreviewLevelUI>(lp);

  engine::Text& score = Label(root, "Score", {0, size.y / 2 - 120}, 64, "1280");
  engine::Text& best = Label(root, "Best", {0, size.y / 2 - 175}, 30, "2450");
  engine::GameObject& trophy = Box(root, "Trophy", {-150, size.y / 2 - 120}, {80, 80});
  score.gameObject().AddComponent<PreviewScoreUI>(&stage, &score, &best, &trophy);

  engine::GameObject& board = Box(root, "Board", {0, 10}, {8 * kUnit, 8 * kUnit});
  PreviewGameBoard::Parts bp;
  bp.stage = &stage;
  // Replaces the default unit of 60 so that eight cells fill the 400-unit board box exactly.
  bp.unit = kUnit;
  bp.previewMap = PreviewMap();
  board.AddComponent<PreviewGameBoard>(std::move(bp));

  // Measured up from the bottom edge: a height of 1000 puts the tray shapes at -390 and the item
  // button, 120 higher, at -270.
  const float trayY = -size.y / 2 + 110;
  Shape(root, stage, {-size.x * 0.3f, trayY}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, 3);
  Shape(root, stage, {0, trayY}, {{0, 0}, {1, 0}, {2, 0}}, 1);
  Shape(root, stage, {size.x * 0.3f, trayY}, {{0, 0}, {0, 1}, {1, 1}}, 6);

  engine::GameObject& item = Box(root, "ItemButton", {size.x / 2 - 60, trayY + 120}, {80, 80});
  auto& itemImage = item.AddComponent<engine::Image>();
  auto& reroll = Box(item, "Reroll", {0, 8}, {56, 56}).AddComponent<engine::Image>();
  reroll.SetSprite(ItemIcons::ForItem("reroll"));
  auto& costBack = Box(item, "CostBack", {0, -46}, {76, 30}).AddComponent<engine::Image>();
  engine::Text& cost = Label(costBack.gameObject(), "Cost", {0, 0}, 22, "100");
  item.AddComponent<PreviewItemButton>(&stage, &itemImage, &reroll, &costBack, &cost);
  return stage;
}

}  // namespace zolt
