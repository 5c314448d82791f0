/*
 * Runs the rank popup as one coroutine, from gauge and medal to reward and close. OpenImpl copies
 * the result out of the properties and starts Handle, which borrows the header's medal and fills
 * the gauge through the gained ranks. Without a rank gain it folds up and closes there; otherwise
 * it shows skins and the coin offer, then RankUpDisappear sends off the flights and cleans up.
 * Both endings give the medal back before closing. Awaited tweens set the pace, while unawaited
 * ones run alongside them.
 */
#include "home/rank/UpdateRankPopup.h"

#include <fmt/format.h>

#include <exception>
#include <string>

#include "core/events/AudioEvents.h"
#include "core/events/EventBroadcaster.h"
#include "core/records/InGameConfig.h"
#include "core/records/RankManager.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/text/LocalizedText.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioClipLibrary.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/frame/UIPanel.h"
#include "framework/ui/widgets/AwaitableButton.h"
#include "home/dailyquest/DoubleCoinHandler.h"
#include "home/rank/RankMedal.h"
#include "home/rank/RankUpdateTransportableHandler.h"
#include "home/rank/SkinUnlockedText.h"
#include "skin_model/model/IntegratedSkin.h"

namespace zolt {

namespace {

// The celebration's sound; without the sound library the rank-up plays silent.
const Korvi::AudioClipObject* RankUpClip() {
  try {
    return Korvi::AudioClipLibrary::Default().Find(UpdateRankPopup::kRankUpClip);
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("UpdateRankPopup :: no rank-up sound: ") + e.what());
    return nullptr;
  }
}

engine::TweenHandle ScaleTo(engine::GameObject* go, float s, float seconds, engine::Ease ease) {
  // An absent part yields an empty handle, which Done treats as finished, so the sequence skips
  // that step instead of stalling.
  if (!go) return {};
  return engine::Tween::Scale(go->transform(), s, seconds).SetEase(ease);
}

engine::TweenHandle FillTo(engine::Image* image, float to, float seconds, engine::Ease ease) {
  if (!image) return {};
  // Both lambdas hold the raw image pointer, so the tween is linked to the image's object.
  return engine::Tween::To<float>([image] { return image->fillAmount(); },
                                  [image](float v) { image->SetFillAmount(v); }, to, seconds)
      .SetEase(ease)
      .SetLink(*image);
}

engine::TweenHandle MoveY(engine::GameObject* go, float y, float seconds) {
  if (!go) return {};
  auto* rt = go->GetComponent<engine::RectTransform>();
  if (!rt) return {};
  // Only y is driven: x is read afresh on each write, so another change to it is kept.
  return engine::Tween::To<float>([rt] { return rt->anchoredPosition().y; },
                                  [rt](float v) { rt->SetAnchoredPosition({rt->anchoredPosition().x, v}); }, y, seconds)
      .SetEase(engine::Ease::OutQuart)
      .SetLink(*go);
}

// Waits for a tween to end; one that could not be made is already over.
engine::Task<> Done(engine::TweenHandle h) {
  if (h.IsActive()) co_await h.AwaitCompletion();
}

// 30 of 120 gives 0.25; a zero whole gives an empty gauge rather than a division by zero.
float Ratio(uint32_t part, uint32_t whole) { return whole ? static_cast<float>(part) / static_cast<float>(whole) : 0; }

}  // namespace

void UpdateRankPopup::Scale(engine::GameObject* go, float s) {
  if (go) go->transform().SetLocalScale({s, s, 1});
}

void UpdateRankPopup::OnAwake() { SetToInitialState(); }

void UpdateRankPopup::SetToInitialState() {
  // Parts that pop in later start at scale 0. The unlock point starts at 1 because its lines do
  // their own scaling, and RankUpDisappear shrinks it to 0.
  Scale(_p.medalSlot, 0);
  if (_p.medalSlot)
    if (auto* rt = _p.medalSlot->GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition({0, 0});
  Scale(_p.gauge, 0);
  Scale(_p.expPlusText ? &_p.expPlusText->gameObject() : nullptr, 0);
  Scale(_p.rankUpText, 0);
  Scale(_p.doubleCoinHandler ? &_p.doubleCoinHandler->gameObject() : nullptr, 0);
  Scale(_p.singleCoinObject, 0);
  Scale(_p.unlockTextPoint, 1);
}

RankMedal* UpdateRankPopup::BorrowedMedal() const { return _rankMedal.get(); }

void UpdateRankPopup::OpenImpl(const UIPropertiesPtr& properties) {
  // Copied into members because the sequence outlives this call. The skin queue is a shared
  // pointer, so popping from it also shortens the opener's queue.
  _rankResult = properties ? properties->Get<RemovedBlocksSumResult>("result") : RemovedBlocksSumResult{};
  _itemUnlocked = properties ? properties->Get<UnlockedSkinQueue>("unlocked_skins") : nullptr;
  _coinGet = _rankResult.coinGet;
  Handle().Forget();
}

engine::Task<> UpdateRankPopup::Handle() {
  co_await engine::BindTo(LifetimeToken());
  _running = true;
  _punches = 0;
  const int r0 = _rankResult.prevRank, r1 = _rankResult.currRank;
  engine::GameObject* plus = _p.expPlusText ? &_p.expPlusText->gameObject() : nullptr;

  SetToInitialState();
  // Starts from the state before the game, measured against the old rank's requirement.
  if (_p.filledGauge) _p.filledGauge->SetFillAmount(Ratio(_rankResult.prevBlock, RankManager::GetBlocksRequiredInRank(r0)));
  if (_p.expPlusText) {
    _p.expPlusText->SetArguments({static_cast<int64_t>(_rankResult.blocksGet)});
    _p.expPlusText->Refresh();
  }

  // The header's medal joins the popup for the sequence.
  UIFrame* frame = GetUIFrame();
  UIPanel* header = frame ? frame->GetPanel("header") : nullptr;
  engine::GameObject* medalObject = header ? header->Find("rank_medal") : nullptr;
  // Held as a reference that is asked again after waits, since the medal belongs to the header and
  // may go away meanwhile.
  _rankMedal.Reset(medalObject ? medalObject->GetComponent<RankMedal>() : nullptr);
  if (RankMedal* medal = _rankMedal.get(); medal && _p.medalSlot) {
    medal->OverrideParent(engine::RectTransform::Ensure(*_p.medalSlot));
    // The header shows the rank now; the sequence counts up from the one before.
    medal->SetRankText(r0);
  }

  // Not awaited, so the medal and the gauge grow together; the plus text follows once the gauge is
  // done.
  ScaleTo(_p.medalSlot, 1, 0.3f, engine::Ease::OutBack);
  co_await Done(ScaleTo(_p.gauge, 1, 0.3f, engine::Ease::OutBack));
  co_await Done(ScaleTo(plus, 1, 0.3f, engine::Ease::OutBack));

  // One full gauge per rank gained: from rank 3 to 5 it runs twice, punching the medal to 4 and
  // then 5. With no gain it does not run at all.
  for (int i = 0; i < r1 - r0; ++i) {
    co_await Done(FillTo(_p.filledGauge, 1, 0.5f, engine::kDefaultEase));
    if (RankMedal* medal = _rankMedal.get()) co_await Done(medal->SetRankTextWithPunch(r0 + 1 + i));
    ++_punches;
    // Emptied at once, so the next fill, or the final partial one below, begins from zero.
    if (_p.filledGauge) _p.filledGauge->SetFillAmount(0);
  }
  const uint32_t required =
      _p.rankManager ? _p.rankManager->BlocksRequired() : RankManager::GetBlocksRequiredInRank(r1);
  co_await Done(FillTo(_p.filledGauge, Ratio(_rankResult.currBlock, required), 0.7f, engine::Ease::InOutQuad));

  // No rank gained: the popup closes by itself, with no button to press, no skins and no coin
  // flights.
  if (r0 >= r1) {
    co_await engine::DelaySeconds(0.5);
    ScaleTo(_p.medalSlot, 0, 0.3f, engine::Ease::InBack);
    ScaleTo(plus, 0, 0.3f, engine::Ease::InBack);
    co_await Done(ScaleTo(_p.gauge, 0, 0.3f, engine::Ease::InBack));
    // The medal goes home before the popup closes, as it was moved under this popup's slot.
    if (RankMedal* medal = _rankMedal.get()) medal->ReturnToOriginal();
    _running = false;
    CloseSelf();
    co_return;
  }

  co_await engine::DelaySeconds(0.3);
  EventBroadcaster::Broadcast(PlayAudioEvent::SFX("rank_up", RankUpClip(), &gameObject(), 1));
  // These three run beside the awaited rank-up text: the gauge and plus text leave while the medal
  // grows to 1.5.
  ScaleTo(_p.gauge, 0, 0.3f, engine::Ease::InBack);
  ScaleTo(_p.medalSlot, 1.5f, 0.3f, engine::Ease::OutQuad);
  ScaleTo(plus, 0, 0.3f, engine::Ease::InBack);
  co_await Done(ScaleTo(_p.rankUpText, 1, 0.3f, engine::Ease::OutBack));
  co_await engine::DelaySeconds(0.3);

  const bool footer = _p.inGameConfig && _p.inGameConfig->FooterPanelUnlocked();
  if (footer && _itemUnlocked) {
    engine::Engine* e = engine::Engine::Current();
    // The medal's resting height, read once before it moves; the offsets below are added to it, so
    // they do not pile up.
    float medalStart = 0;
    if (_p.medalSlot)
      if (auto* rt = _p.medalSlot->GetComponent<engine::RectTransform>()) medalStart = rt->anchoredPosition().y;
    while (!_itemUnlocked->empty() && e && _p.unlockTextPoint && _p.unlockedLineTemplate.Valid()) {
      LockInfo info = _itemUnlocked->front();
      _itemUnlocked->pop_front();
      engine::GameObject& line = e->Instantiate(_p.unlockedLineTemplate, &_p.unlockTextPoint->transform());
      line.transform().SetLocalScale({0, 0, 1});
      if (auto* text = line.GetComponent<SkinUnlockedText>(); text && info.skin) text->Fetch(*info.skin);
      // A lock without a skin still gets a line, but adds no thumbnail to the later flights.
      if (info.skin) _skinUnlockedList.push_back(info.skin);
      _skinUnlockedTexts.push_back(&line);
      const int k = static_cast<int>(_skinUnlockedTexts.size());
      // New lines enter at the bottom and push the rest up by 190. With k = 2 the medal goes to
      // medalStart + 380, the first line to 190 and the second to 0.
      MoveY(_p.medalSlot, medalStart + 190.0f * static_cast<float>(k), 0.3f);
      for (int j = 0; j < k; ++j) MoveY(_skinUnlockedTexts[static_cast<size_t>(j)], 190.0f * static_cast<float>(k - 1 - j), 0.3f);
      co_await Done(ScaleTo(&line, 1, 0.3f, engine::kDefaultEase));
    }
  }

  if (DoubleCoinHandler* coins = _p.doubleCoinHandler; footer && coins && _p.coin) {
    coins->SetAdsPlacement(&_p.doubleCoinPlacement, kDoubleCoinActionId);
    coins->Set(*_p.coin, _coinGet);
    // Listening from the moment the offer shows: an ad paid during the pop-in counts.
    engine::Task<int> choice = coins->Handle();
    co_await Done(ScaleTo(&coins->gameObject(), 1, 0.5f, engine::Ease::OutBack));
    // The handler's answer replaces the reward count, so the flights in RankUpDisappear follow the
    // player's choice.
    _coinGet = co_await std::move(choice);
  } else {
    // Also the way taken when the footer is locked, even if a double-coin handler exists.
    if (_p.singleCoinText) _p.singleCoinText->SetText(fmt::format("x{0}", _coinGet));
    co_await Done(ScaleTo(_p.singleCoinObject, 1, 0.5f, engine::Ease::OutBack));
    if (_p.singleCoinButton) co_await _p.singleCoinButton->Wait();
  }
  co_await RankUpDisappear();
}

engine::Task<> UpdateRankPopup::RankUpDisappear() {
  // Must run before the lists are cleared below, because the thumbnails come from
  // _skinUnlockedList.
  if (_p.transportHandler) _p.transportHandler->Handle(GetUIFrame(), _coinGet, _skinUnlockedList);
  ScaleTo(_p.medalSlot, 0, 0.3f, engine::Ease::InBack);
  ScaleTo(_p.rankUpText, 0, 0.3f, engine::Ease::InBack);
  ScaleTo(_p.unlockTextPoint, 0, 0.3f, engine::Ease::InBack);
  if (_p.doubleCoinHandler) ScaleTo(&_p.doubleCoinHandler->gameObject(), 0, 0.3f, engine::Ease::InBack);
  // Awaited even after the double-coin offer: its 0.3 seconds match the other tweens, so the lines
  // are destroyed only after the shrinking.
  co_await Done(ScaleTo(_p.singleCoinObject, 0, 0.3f, engine::Ease::InBack));
  if (engine::Engine* e = engine::Engine::Current())
    for (engine::GameObject* line : _skinUnlockedTexts) e->Destroy(*line);
  // The pointers are dropped with the destroyed lines, so LineCount falls back to zero.
  _skinUnlockedTexts.clear();
  _skinUnlockedList.clear();
  if (RankMedal* medal = _rankMedal.get()) medal->ReturnToOriginal();
  _running = false;
  CloseSelf();
}

}  // namespace zolt
