#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "skin_model/model/BlockSkin.h"
#include "skin_model/model/ThemeSkin.h"
#include "skin_model/model/TrophyAnimationInvoker.h"
#include "engine/async/Task.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace zolt {

class IntegratedSkin;
class SkinPreview;
class Trophy;

// Canvas units of one board cell on the preview stage.
inline constexpr float kPreviewUnit = 50;

// A part's link to the stage's skin: each skin asks for one part and applies it
// when it is there; an answer for a skin no longer shown is dropped.
class PreviewSkinFollower {
 public:
  void FollowTheme(const engine::Component& owner, SkinPreview& stage, std::function<void(const ThemeSkin&)> apply);
  void FollowBlock(const engine::Component& owner, SkinPreview& stage, std::function<void(const BlockSkin&)> apply);
  void Stop() { _subscription.Dispose(); }

 private:
  template <typename Part>
  void Follow(const engine::Component& owner, SkinPreview& stage,
              void (IntegratedSkin::*fetch)(std::function<void(const Part&)>), std::function<void(const Part&)> apply);

  engine::Subscription _subscription;
  std::shared_ptr<int> _request = std::make_shared<int>(0);
};

// One cell of the preview board: the theme's cell picture.
class PreviewBlockCell : public engine::Component {
 public:
  void SetPreview(SkinPreview& stage);

 protected:
  void OnDestroy() override { _follower.Stop(); }

 private:
  PreviewSkinFollower _follower;
  std::shared_ptr<const engine::Sprite> _normalCell, _shadedCell;
};

// A block on the board or in a tray shape: the skin's block picture of its colour.
class PreviewBlockObject : public engine::Component {
 public:
  int colorIdx = 0;
  engine::Vec2Int coord{};
  float _scaleInObject = 0.95f;

  void SetPreviewer(SkinPreview& stage);
  void SetColor(int index);
  void SetCoords(engine::Vec2Int coords);

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Apply();
  PreviewSkinFollower _follower;
  std::shared_ptr<const BlockSkin> _block;
  engine::TweenHandle _scaleTween;
};

// A preset cell of the preview map.
struct PreviewMapCell {
  engine::Vec2Int coords;  // x = column, y = row
  int themeIndex = 0;
};

// The preview board: rows x columns of cells, one unit apart and centred, row 0 at
// the top, with the preset blocks on them.
class PreviewGameBoard : public engine::Component {
 public:
  struct Parts {
    SkinPreview* stage = nullptr;
    int row = 8, col = 8;
    float unit = 60;  // one cell, in canvas units
    std::vector<PreviewMapCell> previewMap;
  };
  explicit PreviewGameBoard(Parts parts) : _p(std::move(parts)) {}

  PreviewBlockCell* CellAt(int row, int col) const;
  const std::vector<PreviewBlockObject*>& Blocks() const { return _blocks; }

 protected:
  void Start() override;

 private:
  void GenerateBlockCellObjects();
  void LoadPreviewMap();
  Parts _p;
  std::vector<std::vector<PreviewBlockCell*>> _blockCellObjects;
  std::vector<PreviewBlockObject*> _blocks;
};

// A tray shape: its blocks placed by the shape's coordinates and the shape's box
// centred on the object; spare block objects are hidden.
class PreviewShapeObject : public engine::Component {
 public:
  PreviewShapeObject(SkinPreview* stage, std::vector<engine::Vec2Int> shape, int colorIdx, float unit,
                     std::vector<PreviewBlockObject*> blocks, engine::GameObject* blocksParent)
      : skinPreview(stage), shape(std::move(shape)), colorIdx(colorIdx), unit(unit), blocks(std::move(blocks)),
        blocksParent(blocksParent) {}

  SkinPreview* skinPreview;
  std::vector<engine::Vec2Int> shape;
  int colorIdx;
  float unit;
  std::vector<PreviewBlockObject*> blocks;
  engine::GameObject* blocksParent;

 protected:
  void Start() override;
};

// The stage's backdrop: the theme's background picture.
class PreviewBackground : public engine::Component {
 public:
  explicit PreviewBackground(SkinPreview* stage) : _skinPreview(stage) {}

 protected:
  void Start() override;
  void OnDestroy() override { _follower.Stop(); }

 private:
  void Show(const ThemeSkin& theme);
  SkinPreview* _skinPreview;
  PreviewSkinFollower _follower;
  engine::GameObject* _background = nullptr;
};

// The level bar and its bonus bubble in the theme's colours.
class PreviewLevelUI : public engine::Component {
 public:
  struct Parts {
    SkinPreview* stage = nullptr;
    engine::Text* levelText = nullptr;
    engine::Text* bonusBubbleText = nullptr;
    engine::Image* bonusBubble = nullptr;
    engine::Image* barBack = nullptr;
    engine::Image* barEmpty = nullptr;
    engine::Image* barFilled = nullptr;
    engine::Image* scoreTargetIndicator = nullptr;
  };
  explicit PreviewLevelUI(Parts parts) : _p(parts) {}

 protected:
  void Start() override;
  void OnDestroy() override { _follower.Stop(); }

 private:
  Parts _p;
  PreviewSkinFollower _follower;
};

// The score and best score labels in the theme's on and off colours, and the
// theme's trophy, played 1 s after the stage shows and then every duration + 2 s.
class PreviewScoreUI : public TrophyAnimationInvoker {
 public:
  PreviewScoreUI(SkinPreview* stage, engine::Text* scoreText, engine::Text* highScoreText,
                 engine::GameObject* trophyLayout)
      : _skinPreview(stage), _scoreText(scoreText), _highScoreText(highScoreText), _trophyLayout(trophyLayout) {}

  Trophy* CurrentTrophy() const;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { _follower.Stop(); }

 private:
  void ShowTrophy(const ThemeSkin& theme);
  void SetTimerCoroutine();
  engine::Task<> Timer(int run, double duration);

  SkinPreview* _skinPreview;
  engine::ComponentRef<engine::Text> _scoreText, _highScoreText;
  engine::GameObject* _trophyLayout;
  engine::GameObject* _currentTrophy = nullptr;
  PreviewSkinFollower _follower;
  int _timerRun = 0;
  bool _started = false;
};

// The item button in the theme's bonus colours: the button and the price's
// background in the bubble colour, the reroll icon and the price in the text colour.
class PreviewItemButton : public engine::Component {
 public:
  PreviewItemButton(SkinPreview* stage, engine::Image* buttonImage, engine::Image* rerollImage, engine::Image* textBg,
                    engine::Text* costText)
      : _skinPreview(stage), _buttonImage(buttonImage), _rerollImage(rerollImage), _textBg(textBg), _costText(costText) {}

 protected:
  void Start() override;
  void OnDestroy() override { _follower.Stop(); }

 private:
  SkinPreview* _skinPreview;
  engine::ComponentRef<engine::Image> _buttonImage;
  engine::ComponentRef<engine::Image> _rerollImage;
  engine::ComponentRef<engine::Image> _textBg;
  engine::ComponentRef<engine::Text> _costText;
  PreviewSkinFollower _follower;
};

}  // namespace zolt
