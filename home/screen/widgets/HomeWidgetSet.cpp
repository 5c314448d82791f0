/*
 * Builds the home screen's widgets in code: a best-score card and a board drawn from a fixed
 * picture. HomeWidgetsBuilder returns a callback that makes the on/off group first, ties it to the
 * screen's opening and closing, then calls BuildHomeWidgets, which hands the group on to the
 * board. After that, changes arrive by subscription: HomeHighScore writes the score label and the
 * board's flip event starts the turning tween.
 */
#include "home/screen/widgets/HomeWidgetSet.h"

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/ProceduralSprites.h"
#include "framework/ui/frame/UIScreen.h"
#include "framework/ui/style/Icons.h"
#include "framework/ui/style/UiKit.h"
#include "home/screen/widgets/HomeHighScore.h"

namespace zolt {

namespace {
constexpr int kCells = 5;
constexpr float kBoardSize = 420;
// Which cells of the picture hold a block (colour index + 1), row by row from the top.
constexpr int kPicture[kCells][kCells] = {
    {0, 0, 1, 0, 0}, {0, 2, 1, 0, 3}, {0, 2, 0, 0, 3}, {4, 2, 2, 0, 3}, {4, 4, 0, 1, 1}};

engine::Image& Sprite(engine::GameObject& parent, const char* name, float size, engine::Vec2 pos,
                      std::shared_ptr<const engine::Sprite> sprite) {
  auto& image = style::Box(parent, name, pos, {size, size}).AddComponent<engine::Image>();
  image.SetSprite(std::const_pointer_cast<engine::Sprite>(std::move(sprite)));
  image.SetRaycastTarget(false);
  return image;
}

// A small board with a few blocks; a flip turns it over sideways and back.
HomeBoard& BoardPicture(engine::GameObject& content, const HomeWidgetParts& parts) {
  style::Panel board = style::MakePanel(content, "home_board", {0, -100}, {kBoardSize, kBoardSize});
  board.image->SetRaycastTarget(false);
  // One cell's share of the board once the kS margin is taken off both sides; the sprites are 4
  // smaller, which leaves a gap between neighbours.
  const float pitch = (kBoardSize - 2 * style::space::kS) / kCells;
  for (int row = 0; row < kCells; ++row)
    for (int col = 0; col < kCells; ++col) {
      const int block = kPicture[row][col];
      // Centres the grid on the board with y pointing up: column 0 lies at -2 pitches and column 4
      // at +2, while row 0, the top one, lies at +2.
      const engine::Vec2 pos{(col - (kCells - 1) / 2.0f) * pitch, ((kCells - 1) / 2.0f - row) * pitch};
      Sprite(board.object(), "cell", pitch - 4, pos,
             block ? engine::ProceduralSprites::Block(style::color::kBlocks[block - 1])
                   : engine::ProceduralSprites::Cell(style::color::kEmptyCell));
    }
  auto& homeBoard = board.object().AddComponent<HomeBoard>(parts.homeGroup);
  engine::Transform& t = board.object().transform();
  homeBoard.OnFlip()
      .Subscribe([&t] {
        // Squeezes the width to 0 and opens it again, 0.15 s each way; the link ends the tween
        // with the board's object, whose transform it refers to.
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
  // Between the title and the board: a card with the trophy, its caption and the score.
  constexpr engine::Vec2 kCard{500, 150};
  style::Panel card = style::MakePanel(content, "home_best", {0, 255}, kCard, style::color::kRaised);
  card.image->SetRaycastTarget(false);
  const float iconSide = 88;
  const float left = -kCard.x * 0.5f + style::kPadding;
  style::Icon(card.object(), "home_best_icon", {left + iconSide * 0.5f, 0}, iconSide, style::icon::kTrophy,
              style::color::kAccent);
  const float textX = left + iconSide + style::space::kM;
  // What is left up to the padding at the right edge; both labels are placed by their middle,
  // hence textX + textW * 0.5.
  const float textW = kCard.x * 0.5f - style::kPadding - textX;
  engine::Text& caption = style::Label(card.object(), "home_best_title", {textX + textW * 0.5f, 38}, {textW, 44},
                                       style::Font::Caption, style::color::kMutedText, "hud_best");
  caption.SetAlignment(engine::TextAnchor::MiddleLeft);
  set.bestScore = &style::Label(card.object(), "home_best_score", {textX + textW * 0.5f, -22}, {textW, 84},
                                style::Font::Title);
  set.bestScore->SetAlignment(engine::TextAnchor::MiddleLeft);
  // Without a record the label stays as built, with nothing writing to it.
  if (parts.globalHighScore) content.AddComponent<HomeHighScore>(*parts.globalHighScore, set.bestScore);
  set.board = &BoardPicture(content, parts);
  return set;
}

HomeScreen::WidgetBuilder HomeWidgetsBuilder(const engine::ReactiveProperty<int>* globalHighScore) {
  return [globalHighScore](HomeScreen& home) {
    engine::GameObject& root = home.WidgetRoot();
    auto& group = root.AddComponent<KorviCorp::UI::UIElementGroup>();
    UIScreen& screen = home.Screen();
    // Both subscriptions are tied to the group they capture by reference, so neither calls into it
    // once it is gone.
    screen.SubscribeOnOpen([&group] { group.TurnOn(0); }).AddTo(group);
    screen.OnClose.Subscribe([&group] { group.TurnOff(0); }).AddTo(group);
    BuildHomeWidgets(root, {&group, globalHighScore});
  };
}

}  // namespace zolt
