/*
 * Keeps a background's two points on the matching anchors of a linked adapter and re-raises the
 * adapter's trophy animation as its own event.
 */
#include "core/board/SkinBackground.h"

#include "core/board/BackgroundAdapter.h"
#include "engine/scene/Transform.h"

namespace zolt {

void SkinBackground::LinkAdapter(BackgroundAdapter& adapter) {
  _trophyForward.Dispose();
  _adapter = &adapter;
  _trophyForward = adapter.OnTrophyAnimation([this] { _onTrophyAnimation.Invoke(); });
  // Places the points at once instead of leaving them where they were until the next Update.
  FollowAnchors();
}

void SkinBackground::UnlinkAdapter() {
  _trophyForward.Dispose();
  _adapter.Reset();
}

void SkinBackground::Update() { FollowAnchors(); }

void SkinBackground::FollowAnchors() {
  BackgroundAdapter* adapter = _adapter.get();
  if (!adapter) return;
  if (_pointBoardTop && adapter->point_boardTop) _pointBoardTop->SetPosition(adapter->point_boardTop->position());
  if (_pointBoardBottom && adapter->point_boardBottom)
    _pointBoardBottom->SetPosition(adapter->point_boardBottom->position());
}

}  // namespace zolt
