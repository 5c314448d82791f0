#include "home/screen/widgets/HomeWidgetSet.h"

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "features/ui/UiParts.h"
#include "framework/ui/frame/UIScreen.h"
#include "home/screen/widgets/HomeHighScore.h"

namespace zolt {

namespace {
constexpr engine::Color kInk{0.20f, 0.22f, 0.30f, 1};
constexpr engine::Color kBoard{0.16f, 0.19f, 0.32f, 1};
constexpr engine::Color kCell{0.24f, 0.28f, 0.44f, 1};
constexpr engine::Color kBlocks[] = {
    {0.96f, 0.62f, 0.20f, 1}, {0.35f, 0.75f, 0.45f, 1}, {0.35f, 0.60f, 0.95f, 1}, {0.92f, 0.38f, 0.42f, 1}};
constexpr int kCells = 5;
constexpr float kBoardSize = 420;
// Which cells of the picture hold a block (colour index + 1), row by row from the top.
constexpr int kPicture[kCells][kCells] = {
    {0, 0, 1, 0, 0}, {0, 2, 1, 0, 3}, {0, 2, 0, 0, 3}, {4, 2, 2, 0, 3}, {4, 4, 0, 1, 1}};

engine::Image& Square(engine::GameObject& parent, const char* name, float size, engine::Vec2 pos, engine::Color c) {
  auto& image = ui::Box(parent, name, {size, size}, pos).AddComponent<engine::Image>();
  image.SetColor(c);
  image.SetRaycastTarget(false);
  return image;
}

// A small board with a few blocks; a flip turns it over sideways and back.
HomeBoard& BoardPicture(engine::GameObject& content, const HomeWidgetParts& parts) {
  engine::Image& board = Square(content, "home_board", kBoardSize, {0, -100}, kBoard);
  const float pitch = kBoardSize / kCells;
  for (int row = 0; row < kCells; ++row)
    for (int col = 0; col < kCells; ++col) {
      const int block = kPicture[row][col];
      const engine::Vec2 pos{(col - (kCells - 1) / 2.0f) * pitch, ((kCells - 1) / 2.0f - row) * pitch};
      Square(board.gameObject(), "cell", pitch - 10, pos, block ? kBlocks[block - 1] : kCell);
    }
  auto& homeBoard = board.gameObject().AddComponent<HomeBoard>(parts.homeGroup);
  engine::Transform& t = board.transform();
  homeBoard.OnFlip()
      .Subscribe([&t] {
        engine::Tween::Sequence()
            .Append(engine::Tween::Scale(t, engine::Vec3{0, 1, 1}, 0.15f).SetEase(engine::Ease::InQuad))
            .Append(engine::Tween::Scale(t, engine::Vec3{1, 1, 1}, 0.15f).SetEase(engine::Ease::OutQuad))
            .SetLink(t.gameObject());
      })
      .AddTo(homeBoard);
  return homeBoard;
}
}  // namespace

HomeWidgetSet BuildHomeWidgets(engine::GameObject& content, const HomeWidgetParts& parts) {
  HomeWidgetSet set;
  // Between the title tiles and the play button.
  ui::Label(content, "home_best_title", {600, 60}, {0, 270}, 44, kInk, "hud_best");
  set.bestScore = &ui::Label(content, "home_best_score", {600, 110}, {0, 185}, 96, kInk);
  if (parts.globalHighScore) content.AddComponent<HomeHighScore>(*parts.globalHighScore, set.bestScore);
  set.board = &BoardPicture(content, parts);
  return set;
}

HomeScreen::WidgetBuilder HomeWidgetsBuilder(const engine::ReactiveProperty<int>* globalHighScore) {
  return [globalHighScore](HomeScreen& home) {
    engine::GameObject& root = home.WidgetRoot();
    auto& group = root.AddComponent<KorviCorp::UI::UIElementGroup>();
    UIScreen& screen = home.Screen();
    screen.SubscribeOnOpen([&group] { group.TurnOn(0); }).AddTo(group);
    screen.OnClose.Subscribe([&group] { group.TurnOff(0); }).AddTo(group);
    BuildHomeWidgets(root, {&group, globalHighScore});
  };
}

}  // namespace zolt
