/*
 * Waits for a plant's growth sequence to finish, flies a coin to the destination, and has the
 * reward controller fetch the buffered growth reward when the coin arrives. The coin pointer
 * doubles as the in-flight flag: it blocks a second send and tells OnDisable that a landing is
 * still owed.
 */
#include "home/plant/PlantCoinSender.h"

#include "engine/core/Engine.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "home/plant/DailyPlantRewardController.h"
#include "home/plant/PlantViewer.h"

namespace zolt {

using engine::Ease;
using engine::Tween;

void PlantCoinSender::Start() {
  _grown = _plantViewer.OnPlantGrowSequenceDone.AsObservable().Delay(0.1).Subscribe(
      [this](engine::GameObject* plantObject) { Send(plantObject); });
}

void PlantCoinSender::Send(engine::GameObject* plantObject) {
  // Away, the next opening offers the reward; already offered, no coin is owed.
  if (!isActiveAndEnabled() || _coinObject || _dailyPlantRewardController.GrowthRewardBuffered()) return;
  // The plant may have been destroyed during the 0.1 s delay. Without it, or without a CoinPoint
  // child, the coin starts where AddChild placed it.
  engine::GameObject* point = plantObject && !plantObject->IsDestroyed() ? plantObject->FindChild("CoinPoint") : nullptr;
  engine::GameObject& coin = _canvas.AddChild("PlantCoin");
  auto& rt = engine::RectTransform::Ensure(coin);
  rt.SetSizeDelta({120, 120});
  auto& image = coin.AddComponent<engine::Image>();
  image.SetSprite(std::const_pointer_cast<engine::Sprite>(engine::ProceduralSprites::SoftCircle()));
  image.SetColor(engine::Color{0.98f, 0.78f, 0.22f, 1});
  image.SetRaycastTarget(false);
  if (point) coin.transform().SetPosition(point->transform().position());
  coin.transform().SetLocalScale({0, 0, 1});
  _coinObject = &coin;
  auto seq = Tween::Sequence();
  seq.Append(Tween::Scale(coin.transform(), 1.0f, 0.5f).SetEase(Ease::OutBack));
  seq.Append(Tween::Move(coin.transform(), _destination.transform().position(), kFlightSeconds).SetEase(Ease::InQuad));
  // Shrinks during the move, not after it: 0.5 s of growing plus 0.7 s of flight put Land 1.2 s
  // after the send.
  seq.Join(Tween::Scale(coin.transform(), 0.0f, kFlightSeconds).SetEase(Ease::InQuad));
  seq.AppendCallback([this] { Land(); });
  // Land can destroy the coin mid-flight, so the sequence is tied to the object it moves.
  seq.SetLink(coin);
}

void PlantCoinSender::Land() {
  _dailyPlantRewardController.FetchGrowthRewardBuffer();
  if (_coinObject)
    if (engine::Engine* e = engine::Engine::Current()) e->Destroy(*_coinObject);
  _coinObject = nullptr;
}

void PlantCoinSender::OnDisable() {
  // Leaving mid-flight: the reward is offered next time without the coin.
  if (_coinObject) Land();
}

}  // namespace zolt
