/*
 * Rewrites a debug label with the current block count each frame, once both references are set.
 */
#include "shell/debug/BlockOnBoard.h"

#include <fmt/format.h>

#include "core/board/BlockManager.h"

namespace zolt {

void BlockOnBoard::Update() {
  engine::Text* t = text.get();
  if (t && blockManager) t->SetText(fmt::format("Blocks on board :: {0}", blockManager->BlockOnBoardCount()));
}

}  // namespace zolt
