/*
 * Dresses a small mock-up of the game, with its board, blocks, backdrop, level bar, score and item
 * button, in whichever skin the stage is previewing. Each part gives its PreviewSkinFollower a
 * callback; the follower listens to the stage's skin, fetches the theme or block part and calls
 * back once it is loaded. The board makes its own cells and blocks, while shapes arrange blocks
 * they are given. The score display also runs a repeating trophy timer, where a run number decides
 * which loop may go on.
 */
#include "skins/preview/PreviewParts.h"

#include <algorithm>
#include <climits>

#include "engine/core/Engine.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Random.h"
#include "skin_model/model/Trophy.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "skin_model/model/IntegratedSkin.h"
#include "skins/preview/SkinPreview.h"

namespace zolt {

namespace {
// Image takes a sprite that is not const, while skins hand out const ones; this removes the const
// without copying the sprite.
std::shared_ptr<engine::Sprite> Writable(std::shared_ptr<const engine::Sprite> s) {
  return std::const_pointer_cast<engine::Sprite>(std::move(s));
}
// A null image is skipped, so callers can pass optional parts straight through.
void ShowSprite(engine::Image* image, const SkinSprite& sprite) {
  if (!image) return;
  image->SetSprite(Writable(sprite.Resolve()));
  // Block and cell pictures carry their colour; the plain shapes are tinted.
  image->SetColor(sprite.kind == "block" || sprite.kind == "cell" ? engine::Color::White() : sprite.color);
}
}  // namespace

// ---- Following the stage's skin ----

template <typename Part>
void PreviewSkinFollower::Follow(const engine::Component& owner, SkinPreview& stage,
                                 void (IntegratedSkin::*fetch)(std::function<void(const Part&)>),
                                 std::function<void(const Part&)> apply) {
  // The token and the counter are copied into the callbacks because a skin may keep a waiting
  // callback after the owner is gone. The token is tested first, so apply, which uses the owner,
  // is not run then.
  auto alive = owner.LifetimeToken();
  auto request = _request;
  _subscription = stage.previewingSkin.AsObservable().Subscribe(
      [alive, request, fetch, apply = std::move(apply)](const std::shared_ptr<IntegratedSkin>& skin) {
        // A null skin changes nothing: the last look stays and a request still under way remains
        // valid.
        if (!skin) return;
        // Only the newest skin's answer is applied; an older one arriving late is dropped.
        const int mine = ++*request;
        ((*skin).*fetch)([alive, request, mine, apply](const Part& part) {
          if (alive.IsCancellationRequested() || *request != mine) return;
          apply(part);
        });
      });
}

void PreviewSkinFollower::FollowTheme(const engine::Component& owner, SkinPreview& stage,
                                      std::function<void(const ThemeSkin&)> apply) {
  Follow<ThemeSkin>(owner, stage, &IntegratedSkin::FetchTheme, std::move(apply));
}

void PreviewSkinFollower::FollowBlock(const engine::Component& owner, SkinPreview& stage,
                                      std::function<void(const BlockSkin&)> apply) {
  Follow<BlockSkin>(owner, stage, &IntegratedSkin::FetchBlock, std::move(apply));
}

// ---- Board cells and blocks ----

void PreviewBlockCell::SetPreview(SkinPreview& stage) {
  _follower.FollowTheme(*this, stage, [this](const ThemeSkin& theme) {
    // Both pictures are kept, but only the normal one is put on the image here.
    _normalCell = theme.cell.Resolve();
    _shadedCell = theme.shadedCell.Resolve();
    if (auto* image = GetComponent<engine::Image>()) {
      image->SetSprite(Writable(_normalCell));
      image->SetColor(engine::Color::White());
    }
  });
}

void PreviewBlockObject::SetPreviewer(SkinPreview& stage) {
  _follower.FollowBlock(*this, stage, [this](const BlockSkin& block) {
    // The parts stay in memory for the run once loaded, so keeping a copy is cheap.
    _block = std::make_shared<BlockSkin>(block);
    Apply();
  });
}

// Can be called before the block part has loaded: the index is stored, Apply returns early, and
// the arrival of the part calls Apply again with that index.
void PreviewBlockObject::SetColor(int index) {
  colorIdx = index;
  Apply();
}

void PreviewBlockObject::Apply() {
  if (!_block || _block->BlockCount() == 0) return;
  if (auto* image = GetComponent<engine::Image>()) {
    image->SetSprite(Writable(_block->GetBlockSprite(colorIdx)));
    image->SetColor(engine::Color::White());
  }
}

// Rows count downwards while the anchored y axis points up, hence the minus. With a block size of
// 50 by 50, coords (2, 1) land at (100, -50). The size must be set beforehand, as it is the step
// width.
void PreviewBlockObject::SetCoords(engine::Vec2Int coords) {
  coord = coords;
  if (auto* rt = GetComponent<engine::RectTransform>())
    rt->SetAnchoredPosition({static_cast<float>(coords.x) * rt->sizeDelta().x, -static_cast<float>(coords.y) * rt->sizeDelta().y});
}

void PreviewBlockObject::OnEnable() {
  // Each showing pops the block in.
  _scaleTween.Kill();
  transform().SetLocalScale({0, 0, 1});
  // A random wait of up to 0.1 seconds keeps the blocks from popping in as one; with the 0.25
  // second tween, a block is at full size after 0.35 seconds at the latest.
  const float delay = engine::Random::Global().Range(0.0f, 0.1f);
  _scaleTween = engine::Tween::Scale(transform(), _scaleInObject, 0.25f);
  _scaleTween.SetEase(engine::Ease::OutBack).SetDelay(delay).SetLink(*this);
}

void PreviewBlockObject::OnDestroy() {
  _scaleTween.Kill();
  _follower.Stop();
}

// Returns null for a position outside the board, which lets LoadPreviewMap pass coordinates
// unchecked.
PreviewBlockCell* PreviewGameBoard::CellAt(int row, int col) const {
  if (row < 0 || col < 0 || row >= static_cast<int>(_blockCellObjects.size())) return nullptr;
  const auto& r = _blockCellObjects[static_cast<size_t>(row)];
  return col < static_cast<int>(r.size()) ? r[static_cast<size_t>(col)] : nullptr;
}

void PreviewGameBoard::Start() {
  // Cells come first, because each block of the map is added as a child of its cell.
  GenerateBlockCellObjects();
  LoadPreviewMap();
}

void PreviewGameBoard::GenerateBlockCellObjects() {
  // With no stage no cells are made, so CellAt finds none and LoadPreviewMap never gets as far as
  // using the stage.
  if (!_p.stage) return;
  _blockCellObjects.assign(static_cast<size_t>(std::max(_p.row, 0)), {});
  for (int i = 0; i < _p.row; ++i)
    for (int j = 0; j < _p.col; ++j) {
      engine::GameObject& go = gameObject().AddChild("Cell");
      auto& rt = engine::RectTransform::Ensure(go);
      rt.SetSizeDelta({_p.unit, _p.unit});
      // Centres the grid on the board with row 0 at the top. For 8 rows and 8 columns of unit 50,
      // column 0 lies at (0 + 0.5 - 4) * 50 = -175 and column 7 at 175, while row 0 lies at y =
      // 175.
      rt.SetAnchoredPosition({(static_cast<float>(j) + 0.5f - 0.5f * static_cast<float>(_p.col)) * _p.unit,
                              (0.5f * static_cast<float>(_p.row) - 0.5f - static_cast<float>(i)) * _p.unit});
      // Added before SetPreview, whose callback looks for the image and skips the cell if there is
      // none.
      go.AddComponent<engine::Image>();
      auto& cell = go.AddComponent<PreviewBlockCell>();
      cell.SetPreview(*_p.stage);
      _blockCellObjects[static_cast<size_t>(i)].push_back(&cell);
    }
}

void PreviewGameBoard::LoadPreviewMap() {
  for (const PreviewMapCell& c : _p.previewMap) {
    // The map stores x as the column and y as the row, so coords (3, 1) mean row 1, column 3. An
    // entry off the board is skipped.
    PreviewBlockCell* cell = CellAt(c.coords.y, c.coords.x);
    if (!cell) continue;
    engine::GameObject& go = cell->gameObject().AddChild("Block");
    auto& rt = engine::RectTransform::Ensure(go);
    rt.SetSizeDelta({_p.unit, _p.unit});
    rt.SetAnchoredPosition({0, 0});
    go.AddComponent<engine::Image>();
    auto& block = go.AddComponent<PreviewBlockObject>();
    // Set before SetPreviewer, so the first picture applied already has the right colour.
    block.colorIdx = c.themeIndex;
    block.SetPreviewer(*_p.stage);
    _blocks.push_back(&block);
  }
}

void PreviewShapeObject::Start() {
  if (!skinPreview) return;
  int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
  // Shape cells and blocks are paired by index; a shape cell beyond the last block is not drawn.
  const size_t n = std::min(shape.size(), blocks.size());
  for (size_t k = 0; k < n; ++k) {
    PreviewBlockObject* b = blocks[k];
    if (!b) continue;
    b->gameObject().SetActive(true);
    b->colorIdx = colorIdx;
    b->SetCoords(shape[k]);
    b->SetPreviewer(*skinPreview);
    minX = std::min(minX, shape[k].x), maxX = std::max(maxX, shape[k].x);
    minY = std::min(minY, shape[k].y), maxY = std::max(maxY, shape[k].y);
  }
  // Moves the parent so that the middle of the shape's bounds sits at its origin. For x from 0 to
  // 2, y from 0 to 1 and unit 50, the shift is (-50, 25); y is positive because SetCoords lays
  // rows downwards. This fits only if unit equals the block size SetCoords steps by.
  if (n > 0 && blocksParent)
    if (auto* rt = blocksParent->GetComponent<engine::RectTransform>())
      rt->SetAnchoredPosition({-static_cast<float>(minX + maxX) / 2 * unit, static_cast<float>(minY + maxY) / 2 * unit});
  // Blocks the shape has no cell for are hidden.
  for (size_t k = n; k < blocks.size(); ++k)
    if (blocks[k]) blocks[k]->gameObject().SetActive(false);
}

// ---- Backdrop and HUD ----

void PreviewBackground::Start() {
  if (!_skinPreview) return;
  _follower.FollowTheme(*this, *_skinPreview, [this](const ThemeSkin& theme) { Show(theme); });
}

void PreviewBackground::Show(const ThemeSkin& theme) {
  engine::Engine* e = engine::Engine::Current();
  if (!e) return;
  // The old backdrop goes before the new theme is examined, so a theme without one leaves the
  // stage bare instead of showing the previous skin's.
  if (_background) {
    e->Destroy(*_background);
    _background = nullptr;
  }
  if (!theme.background.Valid()) return;
  _background = &e->Instantiate(theme.background, &transform());
  // The game draws the backdrop in the world; on the stage each of its pictures
  // becomes an image of the same look, one world unit to one board cell.
  for (engine::SpriteRenderer* r : _background->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    engine::GameObject& go = r->gameObject();
    // Read before the anchors and position are set below, since those move the object. A picture
    // of size 2 by 3 at (1, -2) becomes 2 by 3 preview units, placed 1 to the right of and 2 below
    // its anchor.
    const engine::Vec3 at = go.transform().localPosition();
    auto& rt = engine::RectTransform::Ensure(go);
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.SetSizeDelta({r->size().x * kPreviewUnit, r->size().y * kPreviewUnit});
    rt.SetAnchoredPosition({at.x * kPreviewUnit, at.y * kPreviewUnit});
    auto& image = go.AddComponent<engine::Image>();
    image.SetSprite(std::const_pointer_cast<engine::Sprite>(r->sprite()));
    image.SetColor(r->color());
    // Keeps the backdrop from catching taps.
    image.SetRaycastTarget(false);
    // The image now stands in for the renderer; left on, the picture could be drawn a second time.
    r->SetEnabled(false);
  }
}

void PreviewLevelUI::Start() {
  if (!_p.stage) return;
  _follower.FollowTheme(*this, *_p.stage, [this](const ThemeSkin& theme) {
    ShowSprite(_p.barBack, theme._levelBarBack);
    ShowSprite(_p.barFilled, theme._levelBarFilled);
    ShowSprite(_p.barEmpty, theme._levelBarEmpty);
    ShowSprite(_p.scoreTargetIndicator, theme._bestScoreIndicator);
    ShowSprite(_p.bonusBubble, theme._bonusBubble);
    // ShowSprite checks its image itself; the texts need their own null checks.
    if (_p.levelText) _p.levelText->SetColor(theme._levelTextColor);
    if (_p.bonusBubbleText) _p.bonusBubbleText->SetColor(theme._bonusTextColor);
  });
}

void PreviewScoreUI::Start() {
  // Set even without a stage; until then OnEnable does nothing, and the first timer is left to
  // ShowTrophy.
  _started = true;
  if (!_skinPreview) return;
  _follower.FollowTheme(*this, *_skinPreview, [this](const ThemeSkin& theme) {
    if (auto* t = _scoreText.get()) t->SetColor(theme._onColor);
    if (auto* t = _highScoreText.get()) t->SetColor(theme._offColor);
    ShowTrophy(theme);
  });
}

// Searches inactive children too, so the trophy is found while hidden. Null when there is no
// trophy object or it carries no Trophy component.
Trophy* PreviewScoreUI::CurrentTrophy() const {
  return _currentTrophy ? _currentTrophy->GetComponentInChildren<Trophy>(true) : nullptr;
}

void PreviewScoreUI::ShowTrophy(const ThemeSkin& theme) {
  engine::Engine* e = engine::Engine::Current();
  if (!e || !_trophyLayout) return;
  if (_currentTrophy) {
    e->Destroy(*_currentTrophy);
    _currentTrophy = nullptr;
  }
  // Ends the old trophy's timer even when the new theme has no trophy and the method returns on
  // the next line.
  ++_timerRun;
  if (!theme.trophy.Valid()) return;
  _currentTrophy = &e->Instantiate(theme.trophy, &_trophyLayout->transform());
  if (Trophy* trophy = CurrentTrophy()) trophy->Initialize(*this);
  SetTimerCoroutine();
}

void PreviewScoreUI::OnEnable() {
  // Shown again: the trophy's timer starts over from its first wait.
  if (!_started) return;
  if (Trophy* trophy = CurrentTrophy()) {
    trophy->Initialize(*this);  // a trophy stops listening while hidden
    SetTimerCoroutine();
  }
}

// The sleeping timer is not woken; it finds its number outdated after its current wait and ends
// without playing.
void PreviewScoreUI::OnDisable() { ++_timerRun; }

void PreviewScoreUI::SetTimerCoroutine() {
  Trophy* trophy = CurrentTrophy();
  if (!trophy) return;
  // Taking a new number ends any earlier loop, so at most one goes on. Example: run 4 is asleep
  // when a new trophy arrives; ShowTrophy raises the number to 5 and this line to 6, so run 4
  // stops on waking.
  Timer(++_timerRun, trophy->AnimationDuration()).Forget();
}

// Both arguments are copies, so the loop does not touch the trophy it was started for. With a
// duration of 3 seconds it plays after about 1, 6 and 11 seconds.
engine::Task<> PreviewScoreUI::Timer(int run, double duration) {
  // Ties the wait to this component's lifetime, as the loop reads _timerRun after every delay and
  // nobody holds the forgotten task.
  co_await engine::BindTo(LifetimeToken());
  co_await engine::DelaySeconds(1.0);
  while (run == _timerRun) {
    InvokeTrophyAnimation();
    co_await engine::DelaySeconds(duration + 2.0);
  }
}

void PreviewItemButton::Start() {
  if (!_skinPreview) return;
  // Both backgrounds take the bubble colour, while the reroll picture and the cost take the text
  // colour, so they contrast as the theme's bonus bubble does. Each target is optional.
  _follower.FollowTheme(*this, *_skinPreview, [this](const ThemeSkin& theme) {
    if (auto* i = _buttonImage.get()) i->SetColor(theme._bonusBubbleColor);
    if (auto* i = _textBg.get()) i->SetColor(theme._bonusBubbleColor);
    if (auto* i = _rerollImage.get()) i->SetColor(theme._bonusTextColor);
    if (auto* t = _costText.get()) t->SetColor(theme._bonusTextColor);
  });
}

}  // namespace zolt
