/*
 * Picks a cell's background sprite from the equipped skin's theme and from the cell's buffered
 * flag. Both inputs meet in Show, which works from the sprites the last accepted theme delivered.
 */
#include "core/board/BlockCellRenderer.h"

#include "core/board/BlockCell.h"
#include "engine/render/SpriteRenderer.h"
#include "skin_model/model/Equipment.h"
#include "skin_model/model/IntegratedSkin.h"

namespace zolt {

BlockCellRenderer::BlockCellRenderer(BlockCell& cell, engine::SpriteRenderer& sprite, const Equipment* eq)
    : _cell(&cell), _spriteRenderer(&sprite), equipment(eq) {}

bool BlockCellRenderer::ShowsShaded() const {
  // Compares sprite identity, so a theme that uses one sprite for both looks never counts as
  // shaded.
  return _shadedCell && _spriteRenderer->sprite() == _shadedCell && _normalCell != _shadedCell;
}

void BlockCellRenderer::Start() {
  if (equipment && !equipment->IsSlotEmpty("skin")) {
    subscriptions_.Add(equipment->GetReactiveItem<IntegratedSkin>("skin").Subscribe(
        [this](const std::shared_ptr<IntegratedSkin>& skin) {
          if (!skin) return;
          const int request = ++themeRequest_;
          auto alive = LifetimeToken();
          skin->FetchTheme([this, request, alive](const ThemeSkin& theme) {
            // A theme can arrive after the cell is gone or after another skin was equipped; a
            // reply to request 1 is dropped once request 2 has started.
            if (alive.IsCancellationRequested() || request != themeRequest_) return;
            _normalCell = theme.cell.Resolve();
            _shadedCell = theme.shadedCell.Resolve();
            Show(false);
          });
        }));
  }
  subscriptions_.Add(_cell->Buffered().Subscribe([this](bool buffered) { Show(buffered); }));
}

void BlockCellRenderer::Show(bool shaded) {
  // Until a theme has arrived, the sprite the cell was given stays.
  if (!_normalCell) return;
  _spriteRenderer->SetSprite(shaded && _shadedCell ? _shadedCell : _normalCell);
}

}  // namespace zolt
