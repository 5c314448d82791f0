/*
 * Moves one object across the flight canvas and signals the end. Both viewport points become
 * canvas positions, the object is put under the canvas at the start point, and the move runs for
 * _duration. On landing the destination is told first; the done signal follows and lets the
 * controller reuse the transporter.
 */
#include "framework/ui/transport/UITransporter.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ui/transport/UITransportDestination.h"
#include "framework/ui/transport/UITransportable.h"

UITransporter::UITransporter(engine::RectTransform* canvasRect)
    : _onTransportDone(std::make_shared<engine::Subject<engine::Unit>>()) {
  _canvasRect.Reset(canvasRect);
}

engine::Vec2 UITransporter::ConvertToAnchoredPosition(engine::Vec2 vp) const {
  const engine::Vec2 size = _canvasRect ? _canvasRect->size() : engine::Vec2{};
  // On a 1080 x 1920 canvas (0.25, 1) becomes (-270, 960); with no canvas every point falls on (0,
  // 0).
  return {(vp.x - 0.5f) * size.x, (vp.y - 0.5f) * size.y};
}

void UITransporter::Play(UITransportable& transportable, UITransportDestination* destination,
                         engine::Vec2 targetSizeDelta, bool updateSizeDeltaAfterArrive) {
  auto done = _onTransportDone;
  if (!destination) {
    done->OnNext(engine::Unit{});
    return;
  }
  // Read before SetParent, because the anchored position depends on the parent.
  const engine::Vec2 start = ConvertToAnchoredPosition(transportable.GetViewportPoint());
  const engine::Vec2 end = ConvertToAnchoredPosition(destination->GetViewportPoint());

  engine::RectTransform& rect = transportable.RectTransform();
  if (_canvasRect) rect.SetParent(_canvasRect.get(), true);
  rect.SetAnchoredPosition(start);
  transportable.transform().SetLocalScale({1, 1, 1});

  engine::SequenceHandle seq = engine::Tween::Sequence();
  seq.Append(engine::Tween::LocalMove(transportable.transform(), engine::Vec3(end.x, end.y, 0), _duration));
  seq.SetEase(engine::Ease::InQuad);
  // InQuart keeps the size nearly whole at first: at half time, 0.35 s, 1/16 of the change is
  // done, so a 160 wide icon bound for 0 is still 150 wide.
  if (!updateSizeDeltaAfterArrive)
    transportable.TweenSizeDelta(targetSizeDelta.x, targetSizeDelta.y, _duration, engine::Ease::InQuart);

  engine::ComponentRef<UITransportable> transRef(&transportable);
  engine::ComponentRef<UITransportDestination> dstRef(destination);
  seq.OnComplete([done, transRef, dstRef, targetSizeDelta, updateSizeDeltaAfterArrive] {
    UITransportable* t = transRef.get();
    if (t && updateSizeDeltaAfterArrive)
      t->TweenSizeDelta(targetSizeDelta.x, targetSizeDelta.y, 0.2f, engine::Ease::InQuad);
    // The destination comes before the done signal, since that signal may send the object back to
    // a pool.
    if (t && dstRef) dstRef->ReceiveTransportable(*t);
    done->OnNext(engine::Unit{});
  });
  seq.SetLink(transportable);
}
